#pragma once

#include <QStringList>

namespace album {

class WorkingPaths;

// The folders the orderly exit removes with all their contents, in order.
// The installed template packages are never among them.
QStringList exitCleanupFolders(const WorkingPaths &paths);
// The files it deletes when they exist, in order.
QStringList exitCleanupFiles(const WorkingPaths &paths);

// The exit clean-up: removes the folders, then deletes the files. Whatever
// cannot be removed stays where it is, without a word.
void RunExitCleanup(const WorkingPaths &paths);

}  // namespace album
