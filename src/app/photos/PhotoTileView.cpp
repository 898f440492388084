#include "app/photos/PhotoTileView.h"

#include "app/photos/PhotoGrid.h"
#include "app/photos/SelectedPhotoPreviewView.h"

#include "app/main_window/ContentAreaPanel.h"
#include "app/main_window/MainWindow.h"
#include "app/main_window/ProjectTableModel.h"
#include "app/main_window/TileInformationWindow.h"

#include "core/photos/pictures/GridThumbnail.h"

#include <QFileInfo>
#include <QTableView>

namespace album {

namespace {

// A press on a photo shows it in the small preview once it has a thumbnail.
void previewPressedPhoto(TForm1 &window, int row)
{
    if (row < 0 || !QFileInfo::exists(GridThumbnailPath(window.project(), row + 1)))
        return;
    window.state().Edit_Image_chakanxiangpian_T_or_F = QStringLiteral("True");
    ShowSelectedPhotoPreview(window);
}

}  // namespace

AreaTileView *createPhotoTileView(TForm1 &window, QWidget *parent)
{
    auto *grid = new PhotoGrid(window.project(), parent);
    QObject::connect(grid, &PhotoGrid::hoveredCellChanged, grid, [&window](int cell, QRect globalRect) {
        window.tileInformation(TileKind::Photo)->showTile(window.project().PhotoTable, cell, globalRect);
    });
    QObject::connect(grid, &PhotoGrid::selectionChanged, grid, [&window](int cell) {
        // The selection is shared with the music and lyrics grids: the photo
        // grid clearing its own (when it is arranged again) leaves theirs.
        if (cell < 0 && window.state().area != ContentArea::Photos)
            return;
        window.state().Edit_xiangpian_down_id = cell < 0 ? QStringLiteral("wu") : QString::number(cell);
        previewPressedPhoto(window, cell);
    });

    auto *panel = qobject_cast<ContentAreaPanel *>(parent);
    if (!panel)
        return grid;
    // The list shows the exchanged rows too.
    QObject::connect(grid, &PhotoGrid::photosExchanged, grid, [panel] {
        if (auto *model = qobject_cast<ProjectTableModel *>(panel->listView()->model()))
            model->reload();
    });
    // A click on a row of the list view previews that photo as a press on its cell does.
    QObject::connect(panel->listView(), &QTableView::clicked, grid,
                     [&window](const QModelIndex &index) { previewPressedPhoto(window, index.row()); });
    return grid;
}

}  // namespace album
