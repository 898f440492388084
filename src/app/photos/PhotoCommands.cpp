#include "PhotoCommands.h"
#include "PhotoImportWindow.h"

#include "frame/ConfirmDialog.h"
#include "frame/FileChooser.h"
#include "main_window/MainWindow.h"

#include "photos/deletion/PhotoDeletion.h"
#include "photos/import/ImportJob.h"
#include "templates/PhotoRefill.h"
#include "templates/RandomIndex.h"

#include <QApplication>

namespace album {

void AddPhotos(TForm1 &window)
{
    const QStringList files = window.files().openFiles(&window, QStringLiteral("添加相片"),
                                                       fileDialogFilter(QStringLiteral("添加相片文件(JPG)|*.jpg;")));
    if (files.isEmpty())
        return;
    PhotoImportWindow importing(window.project(), window.notifier(), files, &window);
    importing.exec();
    window.showAreaTiles(ContentArea::Photos);
    window.refreshAreas();
    importing.tellNotices();
}

void DeleteSelectedPhoto(TForm1 &window, int row)
{
    Project &project = window.project();
    if (project.PhotoList.isEmpty())
        return;
    if (row < 0 || row >= project.PhotoTable.rowCount()) {
        window.notifier().MessageBox(QStringLiteral("没有选中相片文件！"));
        return;
    }
    if (!confirm(&window, QStringLiteral("删除相片"), QStringLiteral("确定删除此张相片吗？"), QStringLiteral("确定删除")))
        return;
    if (DeletePhoto(project, row) == DeleteResult::NeedsRefill) {
        // The photo shares its template: another photo of the album, drawn at
        // random, fills its place.
        RandomIndex random = ClockSeededRandom();
        const int other = random(project.PhotoTable.rowCount());
        const QString replacement = project.PhotoTable.cell(other, PhotoCol::Location);
        DeleteSharedPhoto(project, row, RefillMode::RandomExisting, replacement, window.notifier());
    }
    window.state().Edit_xiangpian_down_id = QStringLiteral("wu");
    window.refreshAreas();
}

void DeleteEveryPhoto(TForm1 &window)
{
    Project &project = window.project();
    if (project.PhotoList.isEmpty())
        return;
    if (!confirm(&window, QStringLiteral("删除相片"), QStringLiteral("确定删除全部相片吗？"), QStringLiteral("确定删除")))
        return;
    DeleteAllPhotos(project);
    window.state().Edit_xiangpian_down_id = QStringLiteral("wu");
    window.refreshAreas();
}

}  // namespace album
