/*
 * Removes rows from the photo table together with the files tied to their positions. The files are
 * handled while the table still has its old rows, because thumbnails and instance folders are
 * looked up by old row. Only then do the rows go, followed by the renumbering of the instances and
 * the rebuilding of the photo list.
 */
#include "core/photos/deletion/PhotoRemoval.h"

#include "core/project/PhotoList.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/platform/FolderOps.h"
#include "core/templates/TemplateFolderCompaction.h"
#include "core/project/Project.h"
#include "core/project/TemplateInstanceCount.h"

#include <QFile>
#include <QSet>

#include <algorithm>

namespace album {

void CloseThumbnailGaps(const Project &project, const QList<int> &removed, int oldCount)
{
    // Going upwards, each target name has already been given up by its old row. With 5 rows and
    // rows 1 and 3 removed, thumbnail 3 becomes 2 and thumbnail 5 becomes 3.
    int next = 0;
    for (int old = 0; old < oldCount; ++old) {
        if (removed.contains(old))
            continue;
        if (next != old) {
            const QString from = GridThumbnailPath(project, old + 1);
            if (QFile::exists(from)) {
                const QString to = GridThumbnailPath(project, next + 1);
                // QFile::rename does not overwrite, so a file left under the target name has to go
                // first.
                QFile::remove(to);
                QFile::rename(from, to);
            }
        }
        ++next;
    }
}

void RemovePhotoRows(Project &project, QList<int> rows)
{
    Table &photos = project.PhotoTable;
    const int oldCount = photos.rowCount();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [oldCount](int r) { return r < 0 || r >= oldCount; }),
               rows.end());
    // std::unique only drops neighbouring duplicates, hence the sort; 3, 1, 3 becomes 1, 3 and no
    // row is removed twice.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return;

    // Instances that keep at least one photo stay.
    QSet<QString> kept;
    for (int r = 0; r < oldCount; ++r) {
        if (!rows.contains(r))
            kept.insert(photos.cell(r, PhotoCol::InstanceFolder));
    }
    QSet<QString> wiped;
    for (int r : rows) {
        const QString instance = photos.cell(r, PhotoCol::InstanceFolder);
        bool numeric = false;
        const int n = instance.toInt(&numeric);
        if (numeric && n > 0 && !kept.contains(instance) && !wiped.contains(instance)) {
            WipeFolder(project.paths().instanceFolder(n));
            wiped.insert(instance);
        }
        DeleteFileIfExists(GridThumbnailPath(project, r + 1));
    }
    CloseThumbnailGaps(project, rows, oldCount);
    // From the last row to the first, so that the indices still to come stay valid.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        photos.removeRow(*it);

    SetTemplateInstanceCount(project.settings, CompactTemplateFolders(project));
    RebuildPhotoList(project);
}

}  // namespace album
