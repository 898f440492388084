#pragma once

#include <QString>

namespace album {

// Album time runs at 25 frames per second whatever the television system.
inline constexpr int kAlbumFramesPerSecond = 25;

// "mm:ss" of a frame count: seconds = frames × 0.04 truncated toward zero
// (0 for -24 .. -1), minutes taken modulo 60, both with two digits.
QString FramesToClock(long long frames);

}  // namespace album
