#pragma once

#include <QString>

// A sample opening video for the production benchmark: `seconds` of a moving
// picture at 1280 x 720, 25 per second, every picture different, as an AVI
// (MPEG-4 with a tone as MP3 sound), written by the album encoder. Empty
// when it could not be written.
QString WriteSampleOpening(const QString &folder, int seconds);
