#pragma once

#include <QFont>
#include <QString>

namespace album {

// Pixels of a font of `points` points on a 96 dpi screen: points × 96 / 72,
// truncating, at least 1.
int screenPixelsOfPoints(int points);

// A font of `points` points as the labels of a 96 dpi screen show it. The size
// is set in pixels so that measuring and drawing agree on every device; the
// karaoke rows and the LRC lines both draw their text this way.
QFont screenFont(const QString &family, int points);

}  // namespace album
