#include "app/photos/PhotoCommands.h"
#include "app/photos/PhotoImportWindow.h"
#include "app/photos/PhotoRefillDialogs.h"
#include "app/photos/PhotoRefillWindow.h"
#include "app/photos/SelectedPhotoPreviewView.h"

#include "app/frame/ConfirmDialog.h"
#include "app/frame/FileChooser.h"
#include "app/main_window/MainWindow.h"

#include "core/photos/deletion/PhotoDeletion.h"
#include "core/photos/import/ImportJob.h"
#include "core/photos/deletion/PhotoRefill.h"
#include "core/templates/RandomIndex.h"

#include <QApplication>

namespace album {

void AddPhotos(TForm1 &window)
{
    const QStringList files = window.files().openFiles(&window, QStringLiteral("添加相片"),
                                                       fileDialogFilter(QStringLiteral("添加相片文件(JPG)|*.jpg;")));
    ImportPhotoFiles(window, files);
}

void ImportPhotoFiles(TForm1 &window, const QStringList &files)
{
    if (files.isEmpty())
        return;
    PhotoImportWindow importing(window.project(), window.notifier(), files, &window);
    importing.exec();
    window.showAreaTiles(ContentArea::Photos);
    window.refreshAreas();
    importing.tellNotices();
}

namespace {

// After the album lost photos: the areas, the pattern and the columns follow.
void showDeletion(TForm1 &window)
{
    window.state().Edit_xiangpian_down_id = QStringLiteral("wu");
    window.refreshAreas();
}

// Fills the slot of the shared photo of `row` through the refill windows.
void refillAndDelete(TForm1 &window, int row)
{
    Project &project = window.project();
    const RefillRunner refill = [&window, &project, row](RefillMode mode, const QString &file) {
        PhotoRefillWindow refilling(project, window.notifier(), row, mode, file, &window);
        refilling.exec();
        if (refilling.refilled())
            showDeletion(window);
        refilling.tellNotices();
        return refilling.refilled();
    };
    PhotoRefillChoiceDialog choice(project, row, window.files(), window.notifier(), refill, ClockSeededRandom(),
                                   &window);
    choice.exec();
}

}  // namespace

void DeleteSelectedPhoto(TForm1 &window, int row)
{
    Project &project = window.project();
    if (project.PhotoList.isEmpty())
        return;
    if (row < 0 || row >= project.PhotoTable.rowCount()) {
        window.notifier().MessageBox(QStringLiteral("没有选中相片文件！"));
        return;
    }
    if (!confirm(&window, QStringLiteral("删除相片"), QStringLiteral("确定删除此张相片吗？"), QStringLiteral("确定删除"),
                 QStringLiteral("取消")))
        return;
    ResetSelectedPhotoPreview(window);
    switch (DeletePhoto(project, row)) {
    case DeleteResult::Removed:
        showDeletion(window);
        break;
    case DeleteResult::NeedsRefill:
        refillAndDelete(window, row);
        break;
    case DeleteResult::NotDeleted:
        break;
    }
}

void DeleteEveryPhoto(TForm1 &window)
{
    Project &project = window.project();
    if (project.PhotoList.isEmpty())
        return;
    if (!confirm(&window, QStringLiteral("删除相片"), QStringLiteral("确定删除全部相片吗？"), QStringLiteral("确定删除"),
                 QStringLiteral("取消")))
        return;
    ResetSelectedPhotoPreview(window);
    DeleteAllPhotos(project);
    showDeletion(window);
}

}  // namespace album
