// JPEG photos: the header, the Exif orientation and a small decode, as the
// import reads them.
#include "FuzzSupport.h"

#include "core/image/ExifOrientation.h"
#include "core/image/JpegReader.h"
#include "core/image/PictureError.h"
#include "core/photos/import/PhotoMeasurement.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = album::fuzz::bytesOf(data, size);
    album::ExifOrientationFromApp1(bytes);
    const QString path = album::fuzz::inputFile(bytes, ".jpg");
    try {
        album::MeasurePhoto(path);
        album::JpegReader reader(path);
        // Decoding is bounded as the import bounds it, and kept small here.
        const QSize decoded = album::ScaledDecodeSize(reader.info().storedSize, 1);
        if (qint64(decoded.width()) * decoded.height() <= 4'000'000)
            reader.decode(1);
    } catch (const album::PictureError &) {
    }
    return 0;
}
