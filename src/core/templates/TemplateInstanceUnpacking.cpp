/*
 * Writes the animation movies of newly imported photo rows, and of the closing template, by
 * unwrapping template packages into working folders. UnpackTemplateAnimations walks the photo
 * table, after wiping the instance and hand-over folders if a reset is due. Both unpacking
 * functions turn a PackageError into a notice rather than passing it on, so callers learn of
 * damage from the report or the return value.
 */
#include "core/templates/TemplateInstanceUnpacking.h"

#include "core/platform/FolderOps.h"
#include "core/templates/LayeredPackage.h"
#include "core/templates/PackageError.h"
#include "core/templates/TemplateParameters.h"
#include "core/project/InstanceFolderReset.h"
#include "core/project/Project.h"
#include "core/project/TemplateInstanceCount.h"

#include <QSet>

namespace album {

QString InstanceMoviePath(const Project &project, int instance)
{
    return project.paths().instanceFolder(instance) + QStringLiteral("w_j_") + QString::number(instance)
           + project.settings.Edit_kuozhanming_1;
}

QString ClosingMoviePath(const Project &project)
{
    return project.paths().closingFolder() + QStringLiteral("w_j_zuihou") + project.settings.Edit_kuozhanming_1;
}

UnpackReport UnpackTemplateAnimations(Project &project, const std::function<bool()> &goOn)
{
    UnpackReport report;
    const WorkingPaths &paths = project.paths();
    TemplateLibrary &library = project.library;

    if (InstanceFoldersResetDue(library)) {
        WipeFolder(paths.instancesRoot());
        EnsureFolder(paths.instancesRoot());
        WipeFolder(paths.handOverFolder());
        EnsureFolder(paths.handOverFolder());
        // Cleared once the wipe is done, so that the next import keeps the folders this one fills.
        SetInstanceFoldersResetDue(library, false);
    }

    int runCounter = library.Edit_wj_1_jy_leijia.toInt() + 1;
    QSet<QString> damaged;
    const Table &photos = project.PhotoTable;
    for (int r = 0; r < photos.rowCount(); ++r) {
        // Advances for skipped rows too, so each row has a scratch name of its own. With 5 stored,
        // three rows get 7, 8 and 9, and 9 is stored for the next run.
        ++runCounter;
        if (photos.cell(r, PhotoCol::ThumbnailDone) != QLatin1String("jiancai_no"))
            continue;
        if (goOn && !goOn())
            break;
        const QString package = photos.cell(r, PhotoCol::TemplateLocation);
        // Later rows with the same damaged package are passed over here, which keeps it to one
        // entry and one notice.
        if (damaged.contains(package))
            continue;
        bool numeric = false;
        const int instance = photos.cell(r, PhotoCol::InstanceFolder).toInt(&numeric);
        if (!numeric || instance < 1)
            continue;  // a row the matching did not place has no instance
        EnsureFolder(paths.instanceFolder(instance));
        const QString scratchBase =
            paths.animationScratch() + QStringLiteral("wj_1_jy") + QString::number(runCounter);
        try {
            LayeredPackage::UnwrapPackage(package, scratchBase, InstanceMoviePath(project, instance));
            // Counts rows, not instances: three new rows that share an instance add 3, each
            // unwrapping to the same movie path.
            ++report.unwrapped;
        } catch (const PackageError &) {
            damaged.insert(package);
            report.damaged.append(package);
            report.notices.append(DamagedPackageMessage(package));
        }
    }
    library.Edit_wj_1_jy_leijia = QString::number(runCounter);

    // The stored text is a prefix, not a folder: instance folders are named "tp_wjj_" plus their
    // number.
    if (TemplateInstanceCount(project.settings) != 0)
        library.PhotoCopyBase = paths.instancesRoot() + QStringLiteral("tp_wjj_");
    return report;
}

bool UnpackClosingTemplate(Project &project, QStringList &notices)
{
    const WorkingPaths &paths = project.paths();
    // Wiping before the unwrap means that a failure does not leave an earlier closing movie in
    // place.
    WipeFolder(paths.closingFolder());
    EnsureFolder(paths.closingFolder());
    try {
        LayeredPackage::UnwrapPackage(paths.closingPackage(), paths.animationScratch() + QStringLiteral("w_j_zuihou"),
                                      ClosingMoviePath(project));
    } catch (const PackageError &) {
        notices.append(DamagedPackageMessage(paths.closingPackage()));
        return false;
    }
    return true;
}

}  // namespace album
