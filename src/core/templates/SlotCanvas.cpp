/*
 * Works out in integers how large to draw a photo for a template slot. PlanSlotCanvas sets one
 * side to its limit, derives the other from the photo's ratio, and starts again from the other
 * side when the result breaks the cover or fit rule.
 */
#include "templates/SlotCanvas.h"

#include <algorithm>

namespace album {

namespace {

int scaled(qint64 value, qint64 numerator, qint64 denominator)
{
    // Multiplying in 64 bits before dividing avoids overflow and loses only the final fraction.
    return static_cast<int>(std::max<qint64>(1, value * numerator / denominator));
}

}  // namespace

CanvasPlan PlanSlotCanvas(int photoWidth, int photoHeight, int slotWidth, int slotHeight)
{
    const qint64 w = std::max(1, photoWidth);
    const qint64 h = std::max(1, photoHeight);
    CanvasPlan plan;
    if (slotWidth > 0 && slotHeight > 0) {
        int iw = 0;
        int ih = 0;
        if (w >= h) {
            // A 4000 × 3000 photo in a 1920 × 1080 slot: height 1080 gives width 1440, too narrow,
            // so width 1920 leads and the height becomes 1440.
            ih = slotHeight;
            iw = scaled(w, slotHeight, h);
            if (iw < slotWidth) {
                iw = slotWidth;
                ih = scaled(h, slotWidth, w);
            }
        } else {
            iw = slotWidth;
            ih = scaled(h, slotWidth, w);
            if (ih < slotHeight) {
                ih = slotHeight;
                iw = scaled(w, slotHeight, h);
            }
        }
        plan.canvas = QSize(slotWidth, slotHeight);
        plan.image = QSize(iw, ih);
        return plan;
    }
    int iw = 0;
    int ih = 0;
    if (w >= h) {
        // A 3000 × 2000 photo gets height 1280 from width 1920, which is over 1080, so it ends at
        // 1620 × 1080.
        iw = kFreeSlotWidth;
        ih = scaled(h, kFreeSlotWidth, w);
        if (ih > kFreeSlotHeight) {
            ih = kFreeSlotHeight;
            iw = scaled(w, kFreeSlotHeight, h);
        }
    } else {
        ih = kFreeSlotHeight;
        iw = scaled(w, kFreeSlotHeight, h);
        if (iw > kFreeSlotWidth) {
            iw = kFreeSlotWidth;
            ih = scaled(h, kFreeSlotWidth, w);
        }
    }
    plan.canvas = QSize(iw, ih);
    plan.image = QSize(iw, ih);
    return plan;
}

int SlotSide(const QString &cell)
{
    bool ok = false;
    const int value = cell.trimmed().toInt(&ok);
    return ok && value > 0 && value <= kMaxSlotSide ? value : 0;
}

}  // namespace album
