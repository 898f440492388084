/*
 * Computes where the cells of the photo grid stand and how large its scroll bar parts are, from
 * sizes alone and without keeping state.
 */
#include "core/photos/grid/GridArrangement.h"

#include <algorithm>

namespace album {

int ScrollThumbHeight(int viewportHeight, int contentHeight)
{
    // Until the minimum applies, the thumb is the viewport height less the scroll range, so it
    // shrinks one pixel for each pixel of overflow.
    return std::max(kScrollThumbMinHeight, 2 * viewportHeight - contentHeight);
}

GridArrangement ArrangeGridCells(QSize viewport, int count, QSize cell)
{
    GridArrangement arrangement;
    // The bar's width is set aside even when no bar is shown, so the column count does not depend
    // on the content's height.
    const int contentWidth = std::max(0, viewport.width() - kScrollThumbWidth);
    arrangement.columns = std::max(1, contentWidth / (cell.width() + kGridCellGap));
    int height = viewport.height();
    arrangement.cells.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int row = i / arrangement.columns;
        const int column = i % arrangement.columns;
        const QPoint topLeft(kGridMargin + column * (cell.width() + kGridCellGap),
                             kGridMargin + row * (cell.height() + kGridCellGap));
        arrangement.cells.append(topLeft);
        height = std::max(height, topLeft.y() + cell.height() + kGridMargin);
    }
    arrangement.content = QSize(contentWidth, height);
    arrangement.scrollRange = height - viewport.height();
    arrangement.scrollBarShown = height > viewport.height();
    arrangement.thumbHeight = ScrollThumbHeight(viewport.height(), height);
    // At the top the upper cap starts at 0 and the lower cap ends below the thumb.
    const int lowerCapTop = kScrollCapSize.height() + arrangement.thumbHeight;
    // Viewport 1000 × 600 with 23 cells of 200 × 150: 4 columns, height 1020, range 420, thumb
    // 180, travel 386. Travel is negative when caps and thumb together exceed the viewport.
    arrangement.thumbTravel = viewport.height() - lowerCapTop - kScrollCapSize.height();
    return arrangement;
}

}  // namespace album
