#pragma once

#include <QString>

#include <functional>

namespace album {

// Whether this process may create files in `folder` (an existing folder).
using FolderWritableCheck = std::function<bool(const QString &folder)>;
bool folderWritable(const QString &folder);

// The user's own data folder for this program (the application's local data
// location, e.g. ~/.local/share/<program title>/), ending in "/"; empty when
// the system names none.
QString userDataFolder();

// The folder below which a run keeps its working tree: the program folder
// while it may be written there (a build folder, a copy in the user's home),
// else `userData`. Without a data folder the program folder stays, and
// start-up reports the folder it cannot make.
QString chooseWorkFolder(const QString &programFolder, const QString &userData,
                         const FolderWritableCheck &writable = folderWritable);

}  // namespace album
