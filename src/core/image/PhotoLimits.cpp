/*
 * Applies the photo size limits, as a plain test or as an exception carrying the refused size.
 */
#include "core/image/PhotoLimits.h"

namespace album {

bool PhotoTooLarge(QSize storedSize)
{
    // Exact limits pass; 12000 × 9000 fails on its 108,000,000 pixels although both sides are
    // allowed.
    return storedSize.width() > kMaxPhotoSide || storedSize.height() > kMaxPhotoSide
           || qint64(storedSize.width()) * storedSize.height() > kMaxPhotoPixels;
}

PhotoTooLargeError::PhotoTooLargeError(const QString &path, QSize size)
    : PictureError(path, QStringLiteral("相片太大（%1 × %2）").arg(size.width()).arg(size.height())), m_size(size)
{
}

void RequirePhotoSizeAllowed(const QString &path, QSize storedSize)
{
    if (PhotoTooLarge(storedSize))
        throw PhotoTooLargeError(path, storedSize);
}

}  // namespace album
