/*
 * Lists the working folders and files of one WorkingPaths and removes them, folders first.
 */
#include "core/workspace/ExitCleanup.h"

#include "core/platform/FolderOps.h"
#include "core/workspace/Startup.h"
#include "core/project/WorkingPaths.h"

namespace album {

QStringList exitCleanupFolders(const WorkingPaths &paths)
{
    // Every folder listed here is handed to WipeFolder() on clean-up, so add only paths whose
    // contents can be lost.
    return {
        paths.root() + paths.editionName(QStringLiteral("tp_wj")) + QLatin1Char('/'),
        paths.root() + paths.editionName(QStringLiteral("tp_wjj")) + QLatin1Char('/'),
        paths.parameterScratch(),
        paths.unusedTree(),
        paths.previewRoot(),
        paths.animationScratch(),
    };
}

QStringList exitCleanupFiles(const WorkingPaths &paths)
{
    return workingLeftoverFiles(paths);
}

void RunExitCleanup(const WorkingPaths &paths)
{
    // No result is looked at, so the loop goes on to the next folder.
    for (const QString &folder : exitCleanupFolders(paths))
        WipeFolder(folder);
    for (const QString &file : exitCleanupFiles(paths))
        DeleteFileIfExists(file);
}

}  // namespace album
