#pragma once

#include <QPoint>
#include <QSize>
#include <QVector>

namespace album {

// The pictures of the photo grid's scroll bar: a cap, the thumb and a second
// cap stacked at the right edge of the viewport.
inline constexpr QSize kScrollCapSize(14, 17);
inline constexpr int kScrollThumbWidth = 17;
inline constexpr int kScrollThumbMinHeight = 17;
// Space between grid cells, and the margin before the first.
inline constexpr int kGridCellGap = 20;
inline constexpr int kGridMargin = 10;

// Where the cells of the photo grid go in a viewport.
struct GridArrangement {
    int columns = 0;        // cells per row: content width div (cell width + 20)
    QSize content;          // the content panel: viewport width less the thumb, and tall enough for every cell
    QVector<QPoint> cells;  // top left of cell i in the content panel
    int scrollRange = 0;    // how far the content scrolls: content height - viewport height
    int thumbHeight = 0;    // the scroll thumb's height
    int thumbTravel = 0;    // free travel of the scroll bar at the top: viewport - lower cap bottom
    bool scrollBarShown = false;  // the content is taller than the viewport
};

// Lays out `count` cells of `cell` size in `viewport`: row r = i div c,
// column k = i mod c, at (10 + k × (cell width + 20), 10 + r × (cell height
// + 20)); the content is as high as the last cell's bottom + 10 but at least
// the viewport. At least one column, however narrow the viewport.
GridArrangement ArrangeGridCells(QSize viewport, int count, QSize cell);

// The scroll thumb's height for `contentHeight` in a viewport of
// `viewportHeight`: 2 × viewport - content, at least 17.
int ScrollThumbHeight(int viewportHeight, int contentHeight);

}  // namespace album
