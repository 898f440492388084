#pragma once

#include "core/image/PhotoFileFormat.h"

#include <QDateTime>
#include <QImage>
#include <QSize>

namespace album {

// What a photo file's header says about it, in any format.
struct PhotoInfo {
    PhotoFileFormat format = PhotoFileFormat::Jpeg;
    QSize storedSize;     // width and height of the pixels as the reader gives them
    int orientation = 1;  // Exif orientation 1..8 still to apply to them (1: upright)
    QDateTime taken;      // when the photo was taken, from its Exif data; invalid when none

    // Orientations 5 to 8 turn the picture by a quarter: a file browser shows it
    // with width and height exchanged.
    bool quarterTurned() const { return orientation >= 5; }
    QSize displayedSize() const { return quarterTurned() ? storedSize.transposed() : storedSize; }
};

// A photo's pixels as its reader gives them, before the orientation is
// applied: RGB888, transparent parts laid on white.
struct StoredPicture {
    PhotoInfo info;
    QImage pixels;
};

}  // namespace album
