#pragma once

#include <QRect>
#include <QSize>

namespace album {

// Where a picture of `picture` size shows in an area of `area`: as large as
// the area lets it be, its shape kept, centred; the rest of the area is
// black. Empty when either size is empty.
QRect FittedPictureRect(QSize picture, QSize area);

// The least room the picture is given, across and down, however small the screen.
inline constexpr int kSmallestPictureSide = 64;

// The picture size the preview window opens with: `picture` itself when
// the window (the picture plus `around` for its frame and controls) fits on
// a screen of `screen`, otherwise as much smaller, its shape kept, as makes
// it fit. An empty screen size is taken as large enough.
QSize OpeningPictureSize(QSize picture, QSize around, QSize screen);

}  // namespace album
