#pragma once

#include "FuzzSupport.h"

#include "core/image/PictureError.h"
#include "core/photos/import/PhotoMeasurement.h"
#include "core/photos/pictures/DecodedPhoto.h"

#include <stdexcept>

namespace album::fuzz {

// A photo file read as the import reads it: measured, then decoded once for
// its thumbnail and slot picture and resampled to both. Decoding is bounded
// as the import bounds it, and kept small here so that each run is quick.
inline void importPhotoBytes(const QByteArray &bytes, const char *extension)
{
    const QString path = inputFile(bytes, extension);
    try {
        const MeasuredPhoto measured = MeasurePhoto(path);
        if (qint64(measured.size.width()) * measured.size.height() > 4'000'000)
            return;
        const DecodedPhoto photo(path, {QSize(150, 150), QSize(720, 540)});
        photo.render(QSize(150, 112));
        photo.renderTopLeft(QSize(720, 540), QSize(360, 270));
    } catch (const PictureError &) {
    } catch (const std::invalid_argument &) {
    }
}

}  // namespace album::fuzz
