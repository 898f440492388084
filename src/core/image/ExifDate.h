#pragma once

#include <QByteArray>
#include <QDateTime>

namespace album {

// When the photo was taken, from the payload of a JPEG APP1 segment
// ("Exif\0\0" and the TIFF data): DateTimeOriginal (0x9003) of the Exif IFD,
// else DateTime (0x0132) of IFD0, read as local time. Invalid when neither is
// there, the data is damaged or the text is no "YYYY:MM:DD HH:MM:SS".
QDateTime ExifDateTakenFromApp1(const QByteArray &payload);

// The text form Exif keeps a date in, read as above; invalid for anything else.
QDateTime ExifDateFromText(const QByteArray &text);

}  // namespace album
