#pragma once

#include <QString>

#include <optional>

namespace album {

// Whole seconds of a karaoke time text "mm:ss.fff": minutes are characters
// 1-2, seconds characters 4-5; the fraction is ignored. None when those are
// not numbers.
std::optional<int> karaokeTimeSeconds(const QString &timeText);

// The "mm:ss" key of a second: minutes modulo 60, each part padded with one
// "0" below 10. Second -1 gives "00:0-1", which no clock ever shows.
QString karaokeKey(int seconds);

// Album frames (25 per second) of a unit duration in milliseconds:
// ms / 1000 / 0.04 in 80-bit extended arithmetic, rounded to the nearest
// integer with ties to even. 0.04 has no exact binary value, so some exact
// odd multiples of 20 ms land just above the half (180 ms gives 5 frames,
// 660 ms gives 17) while others stay even (20 ms gives 0, 100 ms gives 2).
// A missing, non-numeric or negative duration gives 0 frames.
int karaokeDurationFrames(const QString &milliseconds);

// Pixels per frame by which a unit of `width` pixels is wiped over `frames`
// frames, rounded to the nearest integer with ties to even. A unit of 0
// frames is wiped at once: its step is its whole width.
int karaokeWipeStep(int width, int frames);

}  // namespace album
