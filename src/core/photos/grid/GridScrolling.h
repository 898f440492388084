#pragma once

namespace album {

// Where the three scroll bar pictures stand, as tops in the viewport: the
// upper cap, the thumb directly below it and the lower cap below the thumb.
struct ScrollBarPlace {
    int upperCapTop = 0;
    int thumbTop = 0;
    int lowerCapTop = 0;
    bool operator==(const ScrollBarPlace &) const = default;
};

// What the scroll bar's numbers depend on (see GridArrangement).
struct ScrollGeometry {
    int viewportHeight = 0;
    int thumbHeight = 0;
    int range = 0;   // content height - viewport height
    int travel = 0;  // viewport height - bottom of the lower cap at the top
};

// The scroll bar with the content at its top: the upper cap at 0.
ScrollBarPlace ScrollBarAtTop(const ScrollGeometry &geometry);

// The scroll bar while its thumb is dragged to `thumbTop`: the caps follow
// directly above and below; the upper cap stops at 0 and the lower cap at the
// viewport's bottom, the others following it.
ScrollBarPlace DragScrollThumb(int thumbTop, const ScrollGeometry &geometry);

// The content top for a scroll bar place: (viewport - lower cap bottom) ×
// range div travel - range, so 0 with the bar at the top and -range at the
// bottom. A scroll bar without free travel leaves the content at the top
// unless it was pushed up from there.
int ContentTopForScrollBar(const ScrollBarPlace &place, const ScrollGeometry &geometry);

// The scroll bar place that shows `contentTop` (0 .. -range), the inverse of
// ContentTopForScrollBar; used when the content moves by other means.
ScrollBarPlace ScrollBarForContentTop(int contentTop, const ScrollGeometry &geometry);

// Rows a notch of the mouse wheel scrolls.
inline constexpr int kWheelRowsPerNotch = 3;

// The content top after a turn of the wheel by `angleDelta` eighths of a
// degree (120 a notch, positive away from the user: towards the top), with
// rows `rowHeight` apart, kept within 0 .. -range.
int WheelContentTop(int contentTop, int angleDelta, int rowHeight, int range);

}  // namespace album
