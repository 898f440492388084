/*
 * Closes gaps in the instance numbering, both on disk and in the photo table. Live folders first
 * move to staged names, then each takes its new number. Staging must come first because a new
 * number can equal an old one: with instances 3 and 1 in table order, 3 becomes 1 while folder 1
 * is still waiting for its turn.
 */
#include "core/templates/TemplateFolderCompaction.h"

#include "core/project/Project.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace album {

namespace {

QString stagedFolder(const WorkingPaths &paths, const QString &n)
{
    return paths.instancesRoot() + n + QStringLiteral("_tp_wjj_") + n;
}

QString liveFolder(const WorkingPaths &paths, const QString &n)
{
    return paths.instancesRoot() + QStringLiteral("tp_wjj_") + n;
}

}  // namespace

void StageInstanceFolder(const WorkingPaths &paths, const QString &n)
{
    const QString from = liveFolder(paths, n);
    // Rows that share an instance call this repeatedly; after the first rename the live folder is
    // gone and later calls do nothing.
    if (QFileInfo(from).isDir())
        QDir().rename(from, stagedFolder(paths, n));
}

int RenumberStagedInstances(Project &project)
{
    const WorkingPaths &paths = project.paths();
    const QString movieExtension = project.settings.Edit_kuozhanming_1;
    Table &photos = project.PhotoTable;
    // Tells new numbers from old ones: rows 3, 1, 3 read 1, 1, 1 after the first round, and only
    // the middle one still awaits its number.
    std::vector<bool> done(static_cast<size_t>(photos.rowCount()), false);
    int next = 0;
    for (int r = 0; r < photos.rowCount(); ++r) {
        if (done[r])
            continue;
        const QString old = photos.cell(r, PhotoCol::InstanceFolder);
        ++next;
        const QString number = QString::number(next);
        const QString staged = stagedFolder(paths, old);
        // Without a staged folder the number is still used up and the rows are still rewritten.
        if (QFileInfo(staged).isDir()) {
            QDir folder(staged);
            folder.rename(QStringLiteral("w_j_") + old + movieExtension, QStringLiteral("w_j_") + number + movieExtension);
            QDir().rename(staged, liveFolder(paths, number));
        }
        for (int q = r; q < photos.rowCount(); ++q) {
            if (!done[q] && photos.cell(q, PhotoCol::InstanceFolder) == old) {
                photos.setCell(q, PhotoCol::InstanceFolder, number);
                done[q] = true;
            }
        }
    }
    return next;
}

int CompactTemplateFolders(Project &project)
{
    const Table &photos = project.PhotoTable;
    for (int r = 0; r < photos.rowCount(); ++r)
        StageInstanceFolder(project.paths(), photos.cell(r, PhotoCol::InstanceFolder));
    return RenumberStagedInstances(project);
}

}  // namespace album
