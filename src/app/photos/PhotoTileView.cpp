#include "app/photos/PhotoTileView.h"

#include "app/photos/PhotoGrid.h"
#include "app/photos/SelectedPhotoPreviewView.h"

#include "app/common/ContentAreaPanel.h"
#include "app/common/AppContext.h"
#include "app/common/ProjectTableModel.h"
#include "app/common/TileInformationWindow.h"

#include "core/photos/pictures/GridThumbnail.h"

#include <QFileInfo>
#include <QTableView>

namespace album {

namespace {

// A press on a photo shows it in the small preview once it has a thumbnail.
void previewPressedPhoto(AppContext &context, int row)
{
    if (row < 0 || !QFileInfo::exists(GridThumbnailPath(context.project(), row + 1)))
        return;
    context.state().Edit_Image_chakanxiangpian_T_or_F = QStringLiteral("True");
    ShowSelectedPhotoPreview(context);
}

}  // namespace

AreaTileView *createPhotoTileView(AppContext &context, QWidget *parent)
{
    auto *grid = new PhotoGrid(context.project(), parent);
    QObject::connect(grid, &PhotoGrid::hoveredCellChanged, grid, [&context](int cell, QRect globalRect) {
        context.areas().tileInformation(TileKind::Photo)->showTile(context.project().PhotoTable, cell, globalRect);
    });
    QObject::connect(grid, &PhotoGrid::selectionChanged, grid, [&context](int cell) {
        // The selection is shared with the music and lyrics grids: the photo
        // grid clearing its own (when it is arranged again) leaves theirs.
        if (cell < 0 && context.state().area != ContentArea::Photos)
            return;
        context.state().Edit_xiangpian_down_id = cell < 0 ? QStringLiteral("wu") : QString::number(cell);
        previewPressedPhoto(context, cell);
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
                     [&context](const QModelIndex &index) { previewPressedPhoto(context, index.row()); });
    return grid;
}

}  // namespace album
