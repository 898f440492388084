#pragma once

#include "TestSupport.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace album::test {

// A picture of `size` filled with `fill` whose top-left block (a quarter of
// each side) is `corner`: after turning, the block shows where the stored
// top-left corner went.
QImage cornerMarkedPicture(int width, int height, QColor fill, QColor corner);

// The bytes of a JPEG of `picture` with an Exif APP1 segment holding
// `orientation`, written right after the start-of-image marker.
QByteArray jpegWithOrientation(const QImage &picture, int orientation, bool bigEndian, int quality = 95);

// True when the colour of `pixel` is within `tolerance` of `expected` in every channel.
bool closeTo(QRgb pixel, QColor expected, int tolerance);

// Writes `bytes` to `path`, failing the test when it cannot.
void writeBytes(const QString &path, const QByteArray &bytes);

// Average colour of a rectangle.
QColor averageColour(const QImage &picture, int x, int y, int width, int height);

}  // namespace album::test
