/*
 * Decodes a photo file once and resamples that one picture for every size asked of it. The
 * constructor fixes the decode's scale from the sizes announced to it; the render methods then
 * only read the decode. Drawing a part resamples just the pixels it needs, yet at the scale of the
 * whole drawing. Sizes that are not positive throw std::invalid_argument.
 */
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
    // Width and height grow separately: 200 × 100 and 100 × 300 ask for 200 × 300. An empty list
    // asks for 1 × 1.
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
    requirePositive(visible);
    return renderPart(drawn, QRect(QPoint(0, 0), visible));
}

QImage DecodedPhoto::renderPart(QSize drawn, QRect shown) const
{
    requirePositive(drawn);
    requirePositive(shown.size());
    // A part reaching over the drawing's edge is clipped, so the result can be smaller than asked.
    shown = shown & QRect(QPoint(0, 0), drawn);
    if (shown.isEmpty())
        throw std::invalid_argument("the part shown must lie in the drawing");
    if (shown.size() == drawn)
        return render(drawn);

    // The decode's columns and rows that reach the shown part, rounded out
    // to whole pixels, resampled at the scale of the whole drawing.
    const qint64 dw = m_picture.width(), dh = m_picture.height();
    // For a decode 100 wide drawn 300 wide, showing 50 columns from 100: the crop starts at 100 ×
    // 100 / 300 = 33, rounded down.
    const auto first = [](qint64 at, qint64 source, qint64 drawnLength) {
        return std::clamp<qint64>(at * source / drawnLength, 0, source - 1);
    };
    // The end rounds up, 150 giving 50, so the crop is 17 columns; at least one is kept.
    const auto reach = [](qint64 end, qint64 start, qint64 source, qint64 drawnLength) {
        return std::clamp<qint64>((end * source + drawnLength - 1) / drawnLength - start, 1, source - start);
    };
    const auto scaledBack = [](qint64 part, qint64 source, qint64 drawnLength, int atLeast) {
        return int(std::max<qint64>(atLeast, (part * drawnLength + source / 2) / source));
    };
    // Where the shown part starts in the resampled columns and rows.
    const auto offset = [](qint64 at, qint64 start, qint64 source, qint64 drawnLength) {
        // Column 33 lands at 99 in the drawing, so the shown part starts 1 column into the
        // resampled crop.
        return int(std::max<qint64>(0, at - (start * drawnLength + source / 2) / source));
    };
    const qint64 left = first(shown.x(), dw, drawn.width()), top = first(shown.y(), dh, drawn.height());
    const qint64 cropW = reach(qint64(shown.x()) + shown.width(), left, dw, drawn.width());
    const qint64 cropH = reach(qint64(shown.y()) + shown.height(), top, dh, drawn.height());
    const int offX = offset(shown.x(), left, dw, drawn.width());
    const int offY = offset(shown.y(), top, dh, drawn.height());
    // Here 17 columns become 51, enough for the offset and the 50 shown; the drawing's own edge is
    // the upper limit.
    const int outW = std::min(drawn.width() - (shown.x() - offX),
                              scaledBack(cropW, dw, drawn.width(), offX + shown.width()));
    const int outH = std::min(drawn.height() - (shown.y() - offY),
                              scaledBack(cropH, dh, drawn.height(), offY + shown.height()));
    const QImage part = m_picture.copy(int(left), int(top), int(cropW), int(cropH));
    const QImage resampled = ResamplePicture(part, outW, outH);
    // Equal sizes imply both offsets are 0, as the output holds at least offset plus shown length.
    if (resampled.size() == shown.size())
        return resampled;
    return resampled.copy(offX, offY, shown.width(), shown.height());
}

}  // namespace album
