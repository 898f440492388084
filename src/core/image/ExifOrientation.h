#pragma once

#include <QByteArray>

namespace album {

// The orientation tag (0x0112) of IFD0 in the payload of a JPEG APP1 segment
// (the bytes after the marker length, starting with "Exif\0\0"). Both TIFF byte
// orders are read. Returns 1 (as stored) for anything that is not an Exif
// segment, is damaged, or holds a value outside 1..8.
int ExifOrientationFromApp1(const QByteArray &payload);

// Builds an APP1 payload holding only an IFD0 with the orientation tag, in
// little-endian ("II") or big-endian ("MM") order. Used to write photos that a
// camera would have tagged.
QByteArray MakeExifOrientationApp1(int orientation, bool bigEndian);

}  // namespace album
