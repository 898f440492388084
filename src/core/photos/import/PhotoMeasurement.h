#pragma once

#include "core/image/PictureError.h"

#include <QSize>
#include <QStringList>

namespace album {

// A selected photo as the import records it: its size as shown (the Exif
// orientation applied, so a photo stored 4000 × 3000 that a file browser shows
// upright is 3000 × 4000) and "heng_zhao" (landscape or square) or
// "shu_zhao" (portrait).
struct MeasuredPhoto {
    QSize size;
    QString orientation;
};

// The largest photo the album takes: decoding anything bigger costs seconds
// and hundreds of megabytes for a picture that ends up at screen size.
constexpr qint64 kMaxPhotoPixels = 100'000'000;
constexpr int kMaxPhotoSide = 30000;
bool PhotoTooLarge(QSize storedSize);

// A photo refused because of its size (see kMaxPhotoPixels and kMaxPhotoSide).
class PhotoTooLargeError : public PictureError {
public:
    PhotoTooLargeError(const QString &path, QSize size);
    QSize size() const { return m_size; }

private:
    QSize m_size;
};

// Reads the photo's JPEG header. Throws PictureError naming the file when it
// is missing, unreadable, empty or not a JPEG photo, and PhotoTooLargeError
// when the header states more pixels than the album takes.
MeasuredPhoto MeasurePhoto(const QString &path);

// The import work list row of a measured photo: number, path, the name
// without its last four characters, the extension as selected, width, height,
// orientation; the template and state columns empty.
QStringList ImportRow(int number, const QString &path, const MeasuredPhoto &photo);

}  // namespace album
