#include "PhotoTileView.h"

#include "main_window/MainWindow.h"
#include "main_window/TileListView.h"

namespace album {

AreaTileView *createPhotoTileView(TForm1 &window, QWidget *parent)
{
    const Project &project = window.project();
    return new TileListView(QSize(150, 150), [&project] {
        TileListView::Tiles tiles{{}, project.paths().photoThumbnails(), QStringLiteral("tp_slt_1_")};
        for (int i = 0; i < project.PhotoList.rowCount(); ++i)
            tiles.captions.append(project.PhotoList.cell(i, PhotoListCol::FileName));
        return tiles;
    }, parent);
}

}  // namespace album
