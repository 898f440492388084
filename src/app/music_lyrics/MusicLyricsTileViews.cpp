/*
 * Creates the same grid class for both areas; the side record passed in alone decides which table
 * and pictures it shows.
 */
#include "app/music_lyrics/MusicLyricsTileViews.h"

#include "app/music_lyrics/MusicLyricsTileGrid.h"

namespace album {

AreaTileView *createMusicTileView(AppContext &context, QWidget *parent)
{
    return new MusicLyricsTileGrid(context, musicGridSide(), parent);
}

AreaTileView *createLyricsTileView(AppContext &context, QWidget *parent)
{
    return new MusicLyricsTileGrid(context, lyricsGridSide(), parent);
}

}  // namespace album
