/*
 * Converts between the place of the scroll bar and the top of the grid's content, in both
 * directions, and applies wheel turns. A drag goes through DragScrollThumb and then
 * ContentTopForScrollBar; a move by other means goes through ScrollBarForContentTop. No state is
 * kept here.
 */
#include "core/photos/grid/GridScrolling.h"

#include "core/photos/grid/GridArrangement.h"

#include <algorithm>

namespace album {

namespace {

constexpr int kCap = kScrollCapSize.height();

ScrollBarPlace placeFromThumb(int thumbTop, int thumbHeight)
{
    return {thumbTop - kCap, thumbTop, thumbTop + thumbHeight};
}

}  // namespace

ScrollBarPlace ScrollBarAtTop(const ScrollGeometry &geometry) { return placeFromThumb(kCap, geometry.thumbHeight); }

ScrollBarPlace DragScrollThumb(int thumbTop, const ScrollGeometry &geometry)
{
    ScrollBarPlace place = placeFromThumb(thumbTop, geometry.thumbHeight);
    if (place.upperCapTop <= 0)
        place = placeFromThumb(kCap, geometry.thumbHeight);
    // This limit comes last, so it wins when the bar is taller than the viewport. Viewport 600
    // with thumb 580 puts the upper cap at -14, which ContentTopForScrollBar reads as pushed up.
    if (place.lowerCapTop + kCap >= geometry.viewportHeight)
        place = placeFromThumb(geometry.viewportHeight - kCap - geometry.thumbHeight, geometry.thumbHeight);
    return place;
}

int ContentTopForScrollBar(const ScrollBarPlace &place, const ScrollGeometry &geometry)
{
    if (geometry.range <= 0)
        return 0;
    if (geometry.travel <= 0)
        return place.upperCapTop < 0 ? -geometry.range : 0;
    const int free = geometry.viewportHeight - place.lowerCapTop - kCap;
    // Viewport 600, range 420, travel 386, lower cap at 390: free is 193, and 193 × 420 / 386 -
    // 420 = -210.
    return free * geometry.range / geometry.travel - geometry.range;
}

ScrollBarPlace ScrollBarForContentTop(int contentTop, const ScrollGeometry &geometry)
{
    if (geometry.range <= 0 || geometry.travel <= 0 || contentTop >= 0)
        return ScrollBarAtTop(geometry);
    const int scrolled = std::clamp(-contentTop, 0, geometry.range);
    // Integer division makes the round trip approximate: with range 420 and travel 386, a content
    // top of -1 comes back as -2.
    const int free = (geometry.range - scrolled) * geometry.travel / geometry.range;
    const int lowerCapTop = geometry.viewportHeight - kCap - free;
    return placeFromThumb(lowerCapTop - geometry.thumbHeight, geometry.thumbHeight);
}

int WheelContentTop(int contentTop, int angleDelta, int rowHeight, int range)
{
    // Multiplying before dividing keeps partial notches: a delta of 30 with rows 170 apart moves
    // 127 pixels.
    const long long moved = static_cast<long long>(angleDelta) * kWheelRowsPerNotch * rowHeight / 120;
    const long long top = contentTop + moved;
    return static_cast<int>(std::clamp<long long>(top, -std::max(0, range), 0));
}

}  // namespace album
