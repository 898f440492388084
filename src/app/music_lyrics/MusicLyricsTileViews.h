#pragma once

class QWidget;

namespace album {

class AreaTileView;
class AppContext;

// The tile views of the music and the lyrics area.
AreaTileView *createMusicTileView(AppContext &context, QWidget *parent);
AreaTileView *createLyricsTileView(AppContext &context, QWidget *parent);

}  // namespace album
