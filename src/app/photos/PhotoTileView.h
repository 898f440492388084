#pragma once

class QWidget;

namespace album {

class AreaTileView;
class AppContext;

// The tile view of the photo area.
AreaTileView *createPhotoTileView(AppContext &context, QWidget *parent);

}  // namespace album
