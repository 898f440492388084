/*
 * Deletes one photo or all photos from the project. A single deletion is decided first: a row
 * whose template instance is also used by other rows is left untouched and reported as needing a
 * refill, which the shared deletion carries out in a chosen mode. Deleting everything skips these
 * checks and clears the tables, the work lists and the folders together.
 */
#include "core/photos/deletion/PhotoDeletion.h"

#include "core/project/PhotoList.h"
#include "core/photos/deletion/PhotoRemoval.h"
#include "core/image/PhotoFitting.h"
#include "core/image/PictureError.h"
#include "core/photos/pictures/DecodedPhoto.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/project/InstanceFolderReset.h"
#include "core/project/Project.h"
#include "core/project/TemplateInstanceCount.h"

namespace album {

namespace {

bool sharesInstance(const Table &photos, int row)
{
    // Folders are compared as stored text, so two rows with empty cells count as sharing.
    const QString instance = photos.cell(row, PhotoCol::InstanceFolder);
    for (int r = 0; r < photos.rowCount(); ++r) {
        if (r != row && photos.cell(r, PhotoCol::InstanceFolder) == instance)
            return true;
    }
    return false;
}

}  // namespace

DeleteResult DeletePhoto(Project &project, int row)
{
    const Table &photos = project.PhotoTable;
    if (row < 0 || row >= photos.rowCount())
        return DeleteResult::NotDeleted;
    bool numeric = false;
    const int photoCount = photos.cell(row, PhotoCol::TemplatePhotoCount).toInt(&numeric);
    if (!numeric || photoCount < 1)
        return DeleteResult::NotDeleted;
    // Both conditions are needed: with a photo count of 3 but no other row in the same folder, no
    // other photo depends on the instance and the row is simply removed.
    if (photoCount > 1 && sharesInstance(photos, row))
        return DeleteResult::NeedsRefill;
    RemovePhotoRows(project, {row});
    return DeleteResult::Removed;
}

bool DeleteSharedPhoto(Project &project, int row, RefillMode mode, const QString &replacement, Notifier &notifier)
{
    // The count is taken before the refill, which can add a row, because closing the thumbnail
    // gaps needs the old count.
    const int oldCount = project.PhotoTable.rowCount();
    if (!RefillPhoto(project, row, mode, replacement, notifier))
        return false;
    // Thumbnail numbers are one above the row index: row 2 owns number 3, whose file is deleted
    // before the gaps are closed.
    DeleteFileIfExists(GridThumbnailPath(project, row + 1));
    CloseThumbnailGaps(project, {row}, oldCount);
    if (mode == RefillMode::NewFile) {
        // The new photo is the last row; it gets its thumbnail like an imported one.
        const int last = project.PhotoTable.rowCount() - 1;
        const QStringList added = project.PhotoTable.row(last);
        const QSize size(added[PhotoCol::Width].toInt(), added[PhotoCol::Height].toInt());
        // A thumbnail that cannot be made is only reported; the deletion stands and the function
        // still returns true.
        try {
            const DecodedPhoto photo(replacement, {FitIntoBox(size, GridThumbnailBox(project))});
            WriteGridThumbnail(project, last + 1, size, photo);
        } catch (const PictureError &error) {
            notifier.MessageBox(QString::fromStdString(error.what()));
        }
    }
    RebuildPhotoList(project);
    return true;
}

void DeleteAllPhotos(Project &project)
{
    SetTemplateInstanceCount(project.settings, 0);
    project.PhotoList.clear();
    project.PhotoTable.clear();
    TemplateLibrary &library = project.library;
    library.ImportWorkList.clear();
    library.ListView_hengzhaopian_suijishu.clear();
    library.ListView_hengzhaopian_suijishu_wei_1.clear();
    library.ListView_shuzhaopian_suijishu.clear();
    library.ListView_shuzhaopian_suijishu_wei_1.clear();
    SetInstanceFoldersResetDue(library, true);
    // Ensuring each folder after its wipe leaves both in place for later photos.
    for (const QString &folder : {project.paths().photoThumbnails(), project.paths().instancesRoot()}) {
        WipeFolder(folder);
        EnsureFolder(folder);
    }
}

}  // namespace album
