#include "app/music_lyrics/MusicLyricsTileViews.h"

#include "app/music_lyrics/MusicLyricsTileGrid.h"

namespace album {

AreaTileView *createMusicTileView(TForm1 &window, QWidget *parent)
{
    return new MusicLyricsTileGrid(window, musicGridSide(), parent);
}

AreaTileView *createLyricsTileView(TForm1 &window, QWidget *parent)
{
    return new MusicLyricsTileGrid(window, lyricsGridSide(), parent);
}

}  // namespace album
