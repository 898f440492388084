#include "core/photos/pictures/DecodedPhoto.h"

#include "core/image/AreaResample.h"
#include "core/image/PictureError.h"
#include "core/image/PhotoReader.h"

#include <algorithm>
#include <stdexcept>

namespace album {

namespace {

void requirePositive(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0)
        throw std::invalid_argument("picture size must be positive");
}

}  // namespace

DecodedPhoto::DecodedPhoto(const QString &path, std::initializer_list<QSize> sizes)
{
    QSize wanted(1, 1);
    for (QSize size : sizes) {
        requirePositive(size);
        wanted = wanted.expandedTo(size);
    }
    UprightPhoto decoded = DecodePhotoFile(path, wanted);
    m_picture = std::move(decoded.picture);
    m_incomplete = decoded.incomplete;
}

QImage DecodedPhoto::render(QSize size) const
{
    requirePositive(size);
    return ResamplePicture(m_picture, size.width(), size.height());
}

QImage DecodedPhoto::renderTopLeft(QSize drawn, QSize visible) const
{
    requirePositive(drawn);
    requirePositive(visible);
    visible = visible.boundedTo(drawn);
    if (visible == drawn)
        return render(drawn);

    // The decode's columns and rows that reach the visible part, rounded out
    // to whole pixels, resampled at the scale of the whole drawing.
    const qint64 dw = m_picture.width(), dh = m_picture.height();
    const auto reach = [](qint64 shown, qint64 source, qint64 drawnLength) {
        return std::clamp<qint64>((shown * source + drawnLength - 1) / drawnLength, 1, source);
    };
    const auto scaledBack = [](qint64 part, qint64 source, qint64 drawnLength, int atLeast) {
        return int(std::max<qint64>(atLeast, (part * drawnLength + source / 2) / source));
    };
    const qint64 cropW = reach(visible.width(), dw, drawn.width());
    const qint64 cropH = reach(visible.height(), dh, drawn.height());
    const int outW = std::min(drawn.width(), scaledBack(cropW, dw, drawn.width(), visible.width()));
    const int outH = std::min(drawn.height(), scaledBack(cropH, dh, drawn.height(), visible.height()));
    const QImage part = m_picture.copy(0, 0, int(cropW), int(cropH));
    const QImage resampled = ResamplePicture(part, outW, outH);
    if (resampled.size() == visible)
        return resampled;
    return resampled.copy(0, 0, visible.width(), visible.height());
}

}  // namespace album
