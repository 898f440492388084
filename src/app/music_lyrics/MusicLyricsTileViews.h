#pragma once

class QWidget;

namespace album {

class AreaTileView;
class TForm1;

// The tile views of the music and the lyrics area.
AreaTileView *createMusicTileView(TForm1 &window, QWidget *parent);
AreaTileView *createLyricsTileView(TForm1 &window, QWidget *parent);

}  // namespace album
