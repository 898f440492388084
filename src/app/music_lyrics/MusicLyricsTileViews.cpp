#include "MusicLyricsTileViews.h"

#include "main_window/MainWindow.h"
#include "main_window/TileListView.h"

namespace album {

AreaTileView *createMusicTileView(TForm1 &window, QWidget *parent)
{
    const Project &project = window.project();
    return new TileListView(QSize(163, 144), [&project] {
        TileListView::Tiles tiles{{}, project.paths().musicTiles(), QStringLiteral("tp_slt_2_")};
        for (int i = 0; i < project.MusicTable.rowCount(); ++i)
            tiles.captions.append(project.MusicTable.cell(i, MusicCol::FileName));
        return tiles;
    }, parent);
}

AreaTileView *createLyricsTileView(TForm1 &window, QWidget *parent)
{
    const Project &project = window.project();
    return new TileListView(QSize(163, 144), [&project] {
        TileListView::Tiles tiles{{}, project.paths().lyricsTiles(), QStringLiteral("tp_slt_3_")};
        for (int i = 0; i < project.LyricsTable.rowCount(); ++i)
            tiles.captions.append(project.LyricsTable.cell(i, LyricsCol::FileName));
        return tiles;
    }, parent);
}

}  // namespace album
