#pragma once

#include "core/image/PictureError.h"

#include <QSize>

namespace album {

// The largest photo the album takes: decoding anything bigger costs seconds
// and hundreds of megabytes for a picture that ends up at screen size. Every
// photo reader checks the size its file states before it allocates pixels.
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

// Throws PhotoTooLargeError for a stored size beyond the limits.
void RequirePhotoSizeAllowed(const QString &path, QSize storedSize);

}  // namespace album
