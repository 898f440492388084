#pragma once

#include <QPoint>
#include <QSize>

namespace album {

// Where the fading hint window of `window` size goes for the pointer at
// `pointer` on a screen of `screen` size: 20 pixels left of and 10 below the
// pointer; 8 from the edge when that is off the left or top; pulled in to end
// 5 pixels before the right edge; above the pointer near the bottom.
QPoint fadingHintPosition(QPoint pointer, QSize window, QSize screen);

// Where a tile information window goes: at the same offset, never corrected.
QPoint tileInformationPosition(QPoint pointer);

// The opacity counter of a fading window: up by 10 a step while fading in,
// held at 255 once it exceeds 254, down by 10 a step while fading out and
// closed once below 0.
namespace FadeStep {
inline constexpr int kStep = 10;
inline constexpr int kFull = 255;
}  // namespace FadeStep

}  // namespace album
