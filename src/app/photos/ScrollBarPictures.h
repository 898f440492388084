#pragma once

#include <QPixmap>

namespace album {

// The three pictures of the photo grid's scroll bar, drawn in the skin's
// colours: a cap (14 × 17) with an arrow up or down, and the thumb (17
// pixels wide, as high as asked, its bar in the left 14 pixels, which is what
// the viewport's edge leaves showing).
QPixmap scrollCapPicture(bool up);
QPixmap scrollThumbPicture(int height);

}  // namespace album
