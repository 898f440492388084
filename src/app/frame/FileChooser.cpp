#include "app/frame/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

namespace album {

namespace {

// The type column of Qt's dialog. Qt's catalogue still has the name of a
// folder under the file dialog's context only.
class FileTypeNames : public QFileIconProvider {
public:
    QString type(const QFileInfo &info) const override
    {
        return info.isDir() ? QFileDialog::tr("Folder") : QFileIconProvider::type(info);
    }
};

// Qt's own dialog, where the desktop has none: room for long Chinese names,
// the size, type and date columns as wide as what they show, the type of a
// folder in Chinese.
void fitWidgetDialog(QFileDialog &dialog, FileTypeNames &types)
{
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = details ? qobject_cast<QFileSystemModel *>(details->model()) : nullptr;
    if (!model)
        return;
    dialog.setIconProvider(&types);
    // A filter names its patterns already ("相片文件(*.jpg;*.jpeg;…)"); the
    // patterns Qt would add for both letter cases would run out of the box.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.resize(dialog.sizeHint().expandedTo(QSize(800, 480)));
    details->header()->setStretchLastSection(true);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, details, [details] {
        for (int column = 1; column < details->model()->columnCount(); ++column)
            details->resizeColumnToContents(column);
    });
}

}  // namespace

FileChooser::FileChooser() : m_user(SystemUserFolders()) {}

FileChooser::FileChooser(const QString &settingsFile, UserFolders user)
    : m_memory(settingsFile), m_user(std::move(user))
{
}

QString FileChooser::startFolder(FileKind kind, const AlbumFolders &album) const
{
    return StartFolder(kind, m_memory.folders(), album, m_user);
}

QStringList FileChooser::openFiles(QWidget *parent, FileKind kind, const QString &caption, const QString &filter,
                                   const QStringList &preselect, const AlbumFolders &album)
{
    QStringList existing;
    for (const QString &file : preselect) {
        if (QFileInfo(file).isFile())
            existing.append(QFileInfo(file).absoluteFilePath());
    }
    const QStringList chosen = askOpenFiles(parent, caption, filter, startFolder(kind, album), existing);
    m_memory.remember(kind, FolderOfChoice(chosen, existing));
    return chosen;
}

QString FileChooser::saveFile(QWidget *parent, FileKind kind, const QString &caption, const QString &filter,
                              const QString &suggested, const AlbumFolders &album)
{
    const QString chosen = askSaveFile(parent, caption, filter, startFolder(kind, album), suggested);
    if (!chosen.isEmpty())
        m_memory.remember(kind, FolderOfChoice({chosen}));
    return chosen;
}

QString FileChooser::openFolder(QWidget *parent, FileKind kind, const QString &caption)
{
    const QString chosen = askFolder(parent, caption, startFolder(kind));
    if (!chosen.isEmpty())
        m_memory.remember(kind, QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()));
    return chosen;
}

QStringList FileChooser::askOpenFiles(QWidget *parent, const QString &caption, const QString &filter,
                                      const QString &start, const QStringList &preselect)
{
    FileTypeNames types;
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    fitWidgetDialog(dialog, types);
    if (!preselect.isEmpty()) {
        const QString preselectFolder = QFileInfo(preselect.first()).absolutePath();
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (start.isEmpty() || QDir(preselectFolder) == QDir(start) || !name) {
            // The files are selected where they are.
            dialog.setDirectory(preselectFolder);
            for (const QString &file : preselect)
                dialog.selectFile(QFileInfo(file).fileName());
        } else {
            // Qt's own dialog shows the start folder and offers the files of
            // another folder by their full paths: "打开" takes them as they are.
            QStringList quoted;
            for (const QString &file : preselect)
                quoted.append(QLatin1Char('"') + file + QLatin1Char('"'));
            name->setText(preselect.size() == 1 ? preselect.first() : quoted.join(QLatin1Char(' ')));
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString FileChooser::askSaveFile(QWidget *parent, const QString &caption, const QString &filter, const QString &start,
                                 const QString &suggested)
{
    FileTypeNames types;
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    fitWidgetDialog(dialog, types);
    // A folder to start in, or a name (with its folder) to offer.
    if (QFileInfo(suggested).isDir())
        dialog.setDirectory(suggested);
    else if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString FileChooser::askFolder(QWidget *parent, const QString &caption, const QString &start)
{
    FileTypeNames types;
    QFileDialog dialog(parent, caption, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    fitWidgetDialog(dialog, types);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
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
