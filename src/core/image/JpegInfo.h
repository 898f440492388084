#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

namespace album {

// What a JPEG photo's header says about it.
struct JpegInfo {
    QSize storedSize;     // width and height as the pixels are stored
    int orientation = 1;  // Exif orientation 1..8 (1 when the photo has none)
    QDateTime taken;      // Exif DateTimeOriginal (else DateTime); invalid when none

    // Orientations 5 to 8 turn the picture by a quarter: a file browser shows it
    // with width and height exchanged.
    bool quarterTurned() const { return orientation >= 5; }
    QSize displayedSize() const { return quarterTurned() ? storedSize.transposed() : storedSize; }
};

// Reads the stored size and Exif orientation of a JPEG file without decoding
// its pixels. Throws PictureError naming the file when it is missing,
// unreadable, empty, not a JPEG or its header is cut short.
JpegInfo ReadJpegInfo(const QString &path);

}  // namespace album
