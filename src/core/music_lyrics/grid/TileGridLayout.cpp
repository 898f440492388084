/*
 * Computes where tiles and scroll bar go, as plain numbers without any widget. ArrangeTileGrid
 * makes the arrangement that the bar functions start from; they pack its sizes into a
 * ScrollGeometry, let the photo grid's scrolling rules work on it and convert the result back. The
 * content's top runs from 0 down to minus the range, so scrolling down makes it more negative.
 */
#include "core/music_lyrics/grid/TileGridLayout.h"

#include "core/photos/grid/GridArrangement.h"
#include "core/photos/grid/GridDrop.h"
#include "core/photos/grid/GridScrolling.h"

#include <algorithm>

namespace album {

using namespace TileGridMetrics;

QPoint TileGridArrangement::tilePlace(int index) const
{
    // Tiles fill row by row. Index 5 with 3 columns is row 1, column 2, at (350, 180).
    const int row = index / columns;
    const int column = index % columns;
    return {kMargin + column * kPitch, kMargin + row * kPitch};
}

QRect TileGridArrangement::tileRect(int index) const { return {tilePlace(index), QSize(kTileSide, kTileSide)}; }

int TileGridArrangement::thumbHeight() const { return ScrollThumbHeight(viewport.height(), content.height()); }

int TileGridArrangement::travel() const
{
    // With the bar at the top, the lower cap starts below upper cap and thumb. Viewport 600 and
    // content 800 give a thumb of 400 and a travel of 600 - 417 - 17 = 166.
    const int lowerTop = kCapHeight + thumbHeight();
    return viewport.height() - lowerTop - kCapHeight;
}

TileGridArrangement ArrangeTileGrid(QSize viewport, int tileCount)
{
    const GridArrangement cells = ArrangeGridCells(viewport, std::max(0, tileCount), QSize(kTileSide, kTileSide));
    TileGridArrangement grid;
    grid.viewport = viewport;
    grid.tileCount = std::max(0, tileCount);
    // tilePlace divides by the columns, so even a very narrow viewport must keep one.
    grid.columns = std::max(1, cells.columns);
    grid.content = cells.content;
    return grid;
}

namespace {

ScrollGeometry geometryOf(const TileGridArrangement &grid)
{
    return {grid.viewport.height(), grid.thumbHeight(), grid.range(), grid.travel()};
}

TileBarPlace tilePlace(const ScrollBarPlace &place, int contentTop)
{
    TileBarPlace tile;
    tile.upperTop = place.upperCapTop;
    tile.thumbTop = place.thumbTop;
    tile.lowerTop = place.lowerCapTop;
    tile.contentTop = contentTop;
    return tile;
}

}  // namespace

TileBarPlace TileBarAtTop(const TileGridArrangement &grid)
{
    return tilePlace(ScrollBarAtTop(geometryOf(grid)), 0);
}

TileBarPlace DragScrollBar(const TileGridArrangement &grid, int thumbTop)
{
    const ScrollGeometry geometry = geometryOf(grid);
    const ScrollBarPlace place = DragScrollThumb(thumbTop, geometry);
    // A bar without travel cannot move inside the viewport: moving it at
    // all shows the end of the content.
    int contentTop = ContentTopForScrollBar(place, geometry);
    if (geometry.range > 0 && geometry.travel <= 0)
        contentTop = -geometry.range;
    return tilePlace(place, contentTop);
}

TileBarPlace ScrollByWheel(const TileGridArrangement &grid, int contentTop, int notches)
{
    const ScrollGeometry geometry = geometryOf(grid);
    // Qt reports one wheel notch as 120 units, the form passed on here.
    const int top = WheelContentTop(contentTop, notches * 120, kPitch, geometry.range);
    return tilePlace(ScrollBarForContentTop(top, geometry), top);
}

int TileDropPartner(const QVector<QPoint> &tilePlaces, int dragged, QPoint droppedAt)
{
    return DropPartner(droppedAt, tilePlaces, dragged);
}

}  // namespace album
