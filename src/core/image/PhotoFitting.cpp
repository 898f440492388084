/*
 * Works out, in whole pixels, how large a photo is drawn and how large its canvas is. A slot with
 * both sides set is covered, with the overflow left to be cut; otherwise the photo's direction and
 * the settings choose the rule. Square photos count as landscape.
 */
#include "core/image/PhotoFitting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace album {

namespace {

// a × b div c in 64 bits, never below one pixel.
int scaled(qint64 a, qint64 b, qint64 c)
{
    return int(std::clamp<qint64>(a * b / c, 1, std::numeric_limits<int>::max()));
}

void requireArea(QSize photo)
{
    if (photo.width() <= 0 || photo.height() <= 0)
        throw std::invalid_argument("photo size must be positive");
}

}  // namespace

QSize ScaleSize(QSize size, double factor)
{
    if (factor == 1.0)
        return size;
    return QSize(std::max(1, int(std::lround(size.width() * factor))),
                 std::max(1, int(std::lround(size.height() * factor))));
}

QSize FitIntoBox(QSize photo, QSize box)
{
    requireArea(photo);
    const int W = photo.width(), H = photo.height();
    if (W >= H)
        return QSize(std::max(1, box.width()), scaled(H, box.width(), W));
    return QSize(scaled(W, box.height(), H), std::max(1, box.height()));
}

SlotLayout LayoutPhotoForSlot(QSize photo, QSize slot, FitSettings settings)
{
    requireArea(photo);
    const qint64 W = photo.width(), H = photo.height();

    if (slot.width() > 0 && slot.height() > 0) {
        // The photo covers the slot.
        const qint64 sw = slot.width(), sh = slot.height();
        int iw = 0, ih = 0;
        if (W >= H) {
            ih = int(sh);
            iw = scaled(W, sh, H);
            // Matching the height left a gap at the side, so the width decides: a 1000 × 800 photo
            // in a 1920 × 1080 slot first gets width 1350, then becomes 1920 × 1536.
            if (iw < sw) {
                iw = int(sw);
                ih = scaled(H, sw, W);
            }
        } else {
            iw = int(sw);
            ih = scaled(H, sw, W);
            if (ih < sh) {
                ih = int(sh);
                iw = scaled(W, sh, H);
            }
        }
        return {slot, QSize(iw, ih)};
    }

    const qint64 bw = kFreeSlotBox.width(), bh = kFreeSlotBox.height();
    if (W >= H) {
        int iw = int(bw);
        int ih = scaled(H, bw, W);
        // The drawn height may differ from the canvas here: 4000 × 3000 gives 1920 × 1440, of
        // which 1080 rows show.
        if (settings.landscape == LandscapeFit::FullScreen)
            return {kFreeSlotBox, QSize(iw, ih)};
        if (ih > bh) {
            ih = int(bh);
            iw = scaled(W, bh, H);
        }
        return {QSize(iw, ih), QSize(iw, ih)};
    }

    int ih = int(bh);
    int iw = scaled(W, bh, H);
    if (settings.portrait == PortraitFit::TemplateDefault) {
        if (iw > bw) {
            iw = int(bw);
            ih = scaled(H, bw, W);
        }
        return {QSize(iw, ih), QSize(iw, ih)};
    }
    // Enlarged by a third; the canvas keeps the height, so the lower part is cut.
    const int enlargedHeight = ih + ih / 3;
    // Follows the enlarged height to keep the proportions: 3000 × 4000 starts as 810 × 1080 and
    // ends as 1080 × 1440 on a 1080 × 1080 canvas.
    const int enlargedWidth = scaled(iw, enlargedHeight, ih);
    return {QSize(enlargedWidth, int(bh)), QSize(enlargedWidth, enlargedHeight)};
}

int SlotSide(const QString &cell)
{
    bool ok = false;
    // toInt takes whole numbers only, so "640.5" fails and gives 0, while spaces around "640" do
    // no harm.
    const int value = cell.trimmed().toInt(&ok);
    return ok && value > 0 && value <= kMaxSlotSide ? value : 0;
}

}  // namespace album
