/*
 * Picks the folder a run works below: the program folder if it is an existing writable directory,
 * otherwise the user's data folder.
 */
#include "core/workspace/WorkFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace album {

bool folderWritable(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString userDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
        return {};
    // $XDG_DATA_HOME may end in "/" itself.
    return QDir::cleanPath(folder) + QLatin1Char('/');
}

QString chooseWorkFolder(const QString &programFolder, const QString &userData, const FolderWritableCheck &writable)
{
    // With no data folder the program folder is returned without calling `writable`.
    if (userData.isEmpty() || writable(programFolder))
        return programFolder;
    return userData;
}

}  // namespace album
