/*
 * Computes the fitted size before decoding, so that DecodedPhoto knows the size render will ask
 * for.
 */
#include "core/photos/crop/CropPreview.h"

#include "core/image/PhotoReader.h"
#include "core/photos/pictures/DecodedPhoto.h"

namespace album {

QImage PhotoFittedInBox(const QString &path, QSize box)
{
    const QSize displayed = ReadPhotoInfo(path).displayedSize();
    // The outer minimum stops extremely narrow photos from rounding to zero.
    const QSize fitted = displayed.scaled(box.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const DecodedPhoto photo(path, {fitted});
    return photo.render(fitted);
}

}  // namespace album
