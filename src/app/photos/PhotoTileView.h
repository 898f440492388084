#pragma once

class QWidget;

namespace album {

class AreaTileView;
class TForm1;

// The tile view of the photo area.
AreaTileView *createPhotoTileView(TForm1 &window, QWidget *parent);

}  // namespace album
