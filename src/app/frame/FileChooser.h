#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace album {

// How windows ask the user for files. The program uses Qt's file dialog
// (the desktop's own where there is one); tests answer through a subclass.
class FileChooser {
public:
    virtual ~FileChooser() = default;

    // Several existing files; `preselect` names files to select at the start
    // (files that do not exist are left out). Empty when cancelled.
    virtual QStringList openFiles(QWidget *parent, const QString &caption, const QString &filter,
                                  const QStringList &preselect = {});
    // One file name to write; `suggested` fills the name field, or names the
    // folder the dialog starts in. Empty when cancelled.
    virtual QString saveFile(QWidget *parent, const QString &caption, const QString &filter,
                             const QString &suggested = {});
    // One existing folder. Empty when cancelled.
    virtual QString openFolder(QWidget *parent, const QString &caption);
};

// A Qt file dialog filter for a filter written as "添加相片文件(JPG)|*.jpg;":
// "添加相片文件(JPG) (*.jpg *.JPG)". Every pattern is offered in both letter
// cases, since Linux file names keep theirs.
QString fileDialogFilter(const QString &windowsFilter);

}  // namespace album
