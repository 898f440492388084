/*
 * Brings the working folders to a known state before the program is used. RunStartup loads the
 * template library first and, unless that load ends start-up, hands the project's paths to
 * ResetWorkingFolders. The reset remakes the needed folders, removes the unneeded ones and deletes
 * leftover files, taking its targets from the list functions here. The returned report tells the
 * caller whether to go on.
 */
#include "core/workspace/Startup.h"

#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/templates/TemplateLibraryLoader.h"
#include "core/project/Project.h"

namespace album {

QStringList startupReadyFolders(const WorkingPaths &paths)
{
    return {paths.photoThumbnails(), paths.musicTiles(), paths.lyricsTiles(), paths.animationScratch()};
}

QStringList startupRemovedFolders(const WorkingPaths &paths)
{
    return {paths.instancesRoot(), paths.handOverFolder(), paths.unusedTree(), paths.previewRoot()};
}

QStringList workingLeftoverFiles(const WorkingPaths &paths)
{
    // File names are appended without a separator, so these folder strings have to end with one.
    const QString root = paths.root();
    const QString load = paths.frameFolder();
    QStringList files = {
        root + QStringLiteral("tp_slt_tp_0_1.png"),
        load + QStringLiteral("tp_load_1.bmp"),
        load + QStringLiteral("tp_load_1_1.bmp"),
        load + QStringLiteral("tp_load_1.jpg"),
        load + QStringLiteral("tp_load_1_2_1.bmp"),
        load + QStringLiteral("tp_load_1_2_1.jpg"),
        root + QStringLiteral("wj_0_or_1/wj_1_jy.rar"),
        load + QStringLiteral("tp_load_0.rar"),
    };
    static const char *const previewNames[] = {
        "tp_slt_0_02.rar", "tp_slt_0_12.rar", "tp_slt_0_0.png",     "tp_slt_0_1.png",
        "tp_slt_1_02.rar", "tp_slt_1_12.rar", "tp_slt_1_0.png",     "tp_slt_1_1.png",
        "tp_slt_tp_02.rar", "tp_slt_tp_0.png", "tp_slt_tp_0_12.rar", "tp_slt_tp_0_1.png",
    };
    for (const char *name : previewNames)
        files.append(paths.previewScratch() + QLatin1String(name));
    return files;
}

QStringList startupDeletedFiles(const WorkingPaths &paths)
{
    QStringList files = workingLeftoverFiles(paths);
    // Added only here, so the shared leftover list stays the same for both editions.
    if (paths.edition() == Edition::Lite)
        files.append(paths.transcodeBatchFile());
    return files;
}

QString folderFailureMessage(const QString &folder)
{
    return QStringLiteral("无法创建工作文件夹：") + folder;
}

StartupReport ResetWorkingFolders(const WorkingPaths &paths, Notifier &notifier, const std::function<void()> &pump,
                                  int folderAttempts)
{
    StartupReport report;
    for (const QString &folder : startupReadyFolders(paths)) {
        // Wiping comes before creating, so files from an earlier run do not remain in a folder
        // that is made ready.
        WipeFolder(folder);
        if (!EnsureFolder(folder, pump, folderAttempts).ok) {
            notifier.MessageBox(folderFailureMessage(folder));
            report.outcome = StartupOutcome::FolderMissing;
            report.folder = folder;
            // The first failure ends the reset: later folders are not prepared, and the removals
            // and file deletions below do not run.
            return report;
        }
    }
    // From here on nothing changes the report, so a folder or file that stays behind still leaves
    // the outcome at Ready.
    for (const QString &folder : startupRemovedFolders(paths))
        WipeFolder(folder);
    for (const QString &file : startupDeletedFiles(paths))
        DeleteFileIfExists(file);
    return report;
}

StartupReport RunStartup(Project &project, Notifier &notifier, const std::function<void()> &pump,
                         int folderAttempts)
{
    // Only ForeignMarker stops start-up, and it does so before the reset touches any working
    // folder or file; every other load outcome continues.
    if (LoadTemplateLibrary(project, notifier) == LibraryLoadOutcome::ForeignMarker) {
        StartupReport report;
        report.outcome = StartupOutcome::Quit;
        return report;
    }
    return ResetWorkingFolders(project.paths(), notifier, pump, folderAttempts);
}

}  // namespace album
