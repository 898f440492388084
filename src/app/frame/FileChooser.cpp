/*
 * Asks for files and folders through modal Qt dialogs and reports cancelling as an empty result.
 * The filter is passed to Qt as given, so text in the "description|patterns" form has to go
 * through fileDialogFilter() first.
 */
#include "app/frame/FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace album {

QStringList FileChooser::openFiles(QWidget *parent, const QString &caption, const QString &filter,
                                   const QStringList &preselect)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList existing;
    for (const QString &file : preselect) {
        if (QFileInfo(file).isFile())
            existing.append(file);
    }
    if (!existing.isEmpty()) {
        // The first file that exists decides the starting folder, and the files are then selected
        // by bare name. With /a/1.jpg gone and /b/2.jpg present, the dialog starts in /b with
        // 2.jpg selected.
        dialog.setDirectory(QFileInfo(existing.first()).absolutePath());
        for (const QString &file : existing)
            dialog.selectFile(QFileInfo(file).fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString FileChooser::saveFile(QWidget *parent, const QString &caption, const QString &filter, const QString &suggested)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    // AnyFile lets the user name a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A folder to start in, or a name (with its folder) to offer.
    if (QFileInfo(suggested).isDir())
        dialog.setDirectory(suggested);
    else if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString FileChooser::openFolder(QWidget *parent, const QString &caption)
{
    return QFileDialog::getExistingDirectory(parent, caption);
}

QString fileDialogFilter(const QString &windowsFilter)
{
    const int bar = windowsFilter.indexOf(QLatin1Char('|'));
    // Text without a bar is returned unchanged.
    if (bar < 0)
        return windowsFilter;
    const QString description = windowsFilter.left(bar).trimmed();
    QStringList patterns;
    // Skipping empty parts drops the one after a closing semicolon, as in "*.jpg;".
    for (const QString &pattern : windowsFilter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        for (const QString &variant : {trimmed.toLower(), trimmed.toUpper()}) {
            // Duplicates are dropped: "*.jpg;*.JPG" gives two patterns, not four, and "*.*" is
            // listed once because both its cases are equal.
            if (!patterns.contains(variant))
                patterns.append(variant);
        }
    }
    return description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace album
