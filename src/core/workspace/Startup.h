#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace album {

class Project;
class Notifier;
class WorkingPaths;

enum class StartupOutcome {
    Ready,          // the project is ready to use
    Quit,           // the program ends at once with exit code 0
    FolderMissing,  // a working folder could not be created; reported already
};

struct StartupReport {
    StartupOutcome outcome = StartupOutcome::Ready;
    QString folder;  // with FolderMissing: the folder that could not be created
};

// The folders start-up makes ready (wiped, then created empty), in order.
QStringList startupReadyFolders(const WorkingPaths &paths);
// The folders start-up removes and leaves absent, in order.
QStringList startupRemovedFolders(const WorkingPaths &paths);
// The working files a run leaves behind, in the order start-up and the exit
// clean-up delete them.
QStringList workingLeftoverFiles(const WorkingPaths &paths);
// The leftover files start-up deletes, in order (the Lite edition also
// deletes the transcoding batch file).
QStringList startupDeletedFiles(const WorkingPaths &paths);

// The headless part of the main window's start-up: loads the template library,
// then resets the working folders and deletes leftover working files. `pump`
// runs between attempts to create a folder. A folder that cannot be created is
// reported through `notifier` and ends start-up.
StartupReport RunStartup(Project &project, Notifier &notifier, const std::function<void()> &pump = {},
                         int folderAttempts = 50);

// The working folders and files as start-up leaves them: the folders of
// startupReadyFolders() wiped and made anew, those of
// startupRemovedFolders() removed, the leftover files deleted. A folder that
// cannot be created is reported through `notifier` (FolderMissing).
StartupReport ResetWorkingFolders(const WorkingPaths &paths, Notifier &notifier,
                                  const std::function<void()> &pump = {}, int folderAttempts = 50);

// The message that names a working folder that cannot be created.
QString folderFailureMessage(const QString &folder);

}  // namespace album
