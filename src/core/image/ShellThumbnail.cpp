/*
 * Produces a thumbnail of exactly the requested size, with JPEGs taking a cheaper path that
 * decodes at reduced scale and turns only the small result.
 */
#include "core/image/ShellThumbnail.h"

#include "core/image/AreaResample.h"
#include "core/image/JpegReader.h"
#include "core/image/PictureError.h"
#include "core/image/PictureOrientation.h"
#include "core/image/PhotoFileFormat.h"
#include "core/image/PhotoReader.h"

#include <stdexcept>

namespace album {

QImage ShellThumbnail(const QString &path, int width, int height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("thumbnail size must be positive");
    if (DetectPhotoFileFormat(path) != PhotoFileFormat::Jpeg)
        return ResamplePicture(DecodePhotoFile(path, QSize(width, height)).picture, width, height);
    JpegReader reader(path);
    const JpegInfo &info = reader.info();
    // Scale and resample in stored orientation, then turn the small result.
    const QSize wanted = info.quarterTurned() ? QSize(height, width) : QSize(width, height);
    // A photo stored 4000×3000 with a quarter turn and wanted at 150×200 is scaled to 200×150
    // here; OrientPicture then makes it 150×200.
    const QImage decoded = reader.decode(ChooseDctScale(info.storedSize, wanted));
    const QImage scaled = ResamplePicture(decoded, wanted.width(), wanted.height());
    // A null result becomes an exception, so this path never returns an empty picture.
    QImage shown = OrientPicture(scaled, info.orientation);
    if (shown.isNull())
        throw PictureError(path, QStringLiteral("图片太大，无法显示"));
    return shown;
}

}  // namespace album
