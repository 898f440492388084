/*
 * Carries out the commands that add photos to the album and delete them. Importing runs in a modal
 * window, after which the photo area is shown and refreshed. Deleting asks first, then resets the
 * selected photo's preview, changes the project and finally drops the stored selection and
 * refreshes the areas. A deletion by rows can call back into the refill windows, which replace a
 * shared photo in its slot.
 */
#include "app/photos/PhotoCommands.h"
#include "app/photos/PhotoImportWindow.h"
#include "app/photos/PhotoRefillDialogs.h"
#include "app/photos/PhotoRefillWindow.h"
#include "app/photos/SelectedPhotoPreviewView.h"

#include "app/frame/ConfirmDialog.h"
#include "app/frame/FileChooser.h"
#include "app/frame/PhotoFileFilter.h"
#include "app/common/AppContext.h"

#include "core/photos/deletion/PhotoDeletion.h"
#include "core/photos/deletion/PhotoRowsDeletion.h"
#include "core/photos/import/ImportJob.h"
#include "core/photos/deletion/PhotoRefill.h"
#include "core/templates/RandomIndex.h"

#include <QApplication>

namespace album {

void AddPhotos(AppContext &context)
{
    const QStringList files = context.files().openFiles(&context.window(), FileKind::Photos, QStringLiteral("添加相片"),
                                                       photoFileDialogFilter());
    ImportPhotoFiles(context, files);
}

void ImportPhotoFiles(AppContext &context, const QStringList &files)
{
    // A cancelled file dialog also ends here, as an empty list.
    if (files.isEmpty())
        return;
    PhotoImportWindow importing(context.project(), context.notifier(), files, &context.window());
    importing.exec();
    context.areas().showAreaTiles(ContentArea::Photos);
    context.refreshAreas();
    // The notices wait until the areas already show the result of the import.
    importing.tellNotices();
}

namespace {

// After the album lost photos: the areas, the pattern and the columns follow.
void showDeletion(AppContext &context)
{
    // Row numbers shift after a deletion, so the old selection could name another photo. This text
    // is not a number, and a reader that converts it with toInt() finds no selection.
    context.state().Edit_xiangpian_down_id = QStringLiteral("wu");
    context.refreshAreas();
}

// Fills the slot of the shared photo of `row` through the refill windows;
// true when the photo was replaced and is gone.
bool refillAndDelete(AppContext &context, int row)
{
    Project &project = context.project();
    bool gone = false;
    // The choice dialog receives this runner. Capturing locals by reference holds because exec()
    // returns before they go out of scope.
    const RefillRunner refill = [&context, &project, row, &gone](RefillMode mode, const QString &file) {
        PhotoRefillWindow refilling(project, context.notifier(), row, mode, file, &context.window());
        refilling.exec();
        if (refilling.refilled()) {
            gone = true;
            // The areas are refreshed before the notices appear, while the choice dialog is still
            // open.
            showDeletion(context);
        }
        refilling.tellNotices();
        return refilling.refilled();
    };
    PhotoRefillChoiceDialog choice(project, row, context.files(), context.notifier(), refill, ClockSeededRandom(),
                                   &context.window());
    choice.exec();
    // Stays false when the dialog closes without a completed refill.
    return gone;
}

}  // namespace

void DeleteSelectedPhoto(AppContext &context, int row) { DeleteSelectedPhotos(context, {row}); }

void DeleteSelectedPhotos(AppContext &context, const QList<int> &rows)
{
    Project &project = context.project();
    if (project.PhotoList.isEmpty())
        return;
    // Just the emptiness of this result matters here; DeletePhotoRows() gets the rows as they were
    // passed in.
    if (PhotoRowsLastFirst(rows, project.PhotoTable.rowCount()).isEmpty()) {
        context.notifier().MessageBox(QStringLiteral("没有选中相片文件！"));
        return;
    }
    if (!confirm(&context.window(), QStringLiteral("删除相片"), QStringLiteral("确定删除此张相片吗？"), QStringLiteral("确定删除"),
                 QStringLiteral("取消")))
        return;
    // Done after the confirmation, so cancelling keeps the preview, and before the rows it may
    // refer to change.
    ResetSelectedPhotoPreview(context);
    const PhotoRowsDeletion outcome =
        DeletePhotoRows(project, rows, [&context](int row) { return refillAndDelete(context, row); });
    // A refill has already refreshed the areas by itself; this covers the outcome of the whole
    // run.
    if (outcome.removed > 0)
        showDeletion(context);
}

void DeleteEveryPhoto(AppContext &context)
{
    Project &project = context.project();
    if (project.PhotoList.isEmpty())
        return;
    if (!confirm(&context.window(), QStringLiteral("删除相片"), QStringLiteral("确定删除全部相片吗？"), QStringLiteral("确定删除"),
                 QStringLiteral("取消")))
        return;
    ResetSelectedPhotoPreview(context);
    DeleteAllPhotos(project);
    showDeletion(context);
}

}  // namespace album
