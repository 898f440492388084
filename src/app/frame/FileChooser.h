#pragma once

#include "core/workspace/RememberedFolders.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace album {

// How windows ask the user for files. Each dialog asks for a kind of file
// and starts in the folder last used for that kind (StartFolder); the folder
// of what the user picks is remembered for the next dialog of the kind and
// the next run. The program uses Qt's file dialog (the desktop's own where
// there is one, Qt's widget dialog elsewhere); tests answer through a
// subclass overriding the ask… functions.
class FileChooser {
public:
    // Folders remembered for the life of this chooser only, the user's own
    // folders of the system.
    FileChooser();
    // Folders remembered in `settingsFile` (FolderMemory), below `user`.
    explicit FileChooser(const QString &settingsFile, UserFolders user = SystemUserFolders());
    virtual ~FileChooser() = default;

    // Several existing files; `preselect` names files to select at the start
    // (files that do not exist are left out). Empty when cancelled.
    QStringList openFiles(QWidget *parent, FileKind kind, const QString &caption, const QString &filter,
                          const QStringList &preselect = {}, const AlbumFolders &album = {});
    // One file name to write; `suggested` fills the name field (a bare name
    // goes into the start folder), or names the folder the dialog starts in.
    // Empty when cancelled.
    QString saveFile(QWidget *parent, FileKind kind, const QString &caption, const QString &filter,
                     const QString &suggested = {}, const AlbumFolders &album = {});
    // One existing folder. Empty when cancelled.
    QString openFolder(QWidget *parent, FileKind kind, const QString &caption);

    // The folder the next dialog of `kind` starts in.
    QString startFolder(FileKind kind, const AlbumFolders &album = {}) const;
    FolderMemory &memory() { return m_memory; }
    const UserFolders &userFolders() const { return m_user; }

protected:
    // The dialogs themselves; `start` is the folder to open in (empty: Qt's choice).
    virtual QStringList askOpenFiles(QWidget *parent, const QString &caption, const QString &filter,
                                     const QString &start, const QStringList &preselect);
    virtual QString askSaveFile(QWidget *parent, const QString &caption, const QString &filter, const QString &start,
                                const QString &suggested);
    virtual QString askFolder(QWidget *parent, const QString &caption, const QString &start);

private:
    FolderMemory m_memory;
    UserFolders m_user;
};

// A Qt file dialog filter for a filter written as "添加相片文件(JPG)|*.jpg;":
// "添加相片文件(JPG) (*.jpg *.JPG)". Every pattern is offered in both letter
// cases, since Linux file names keep theirs.
QString fileDialogFilter(const QString &windowsFilter);

}  // namespace album
