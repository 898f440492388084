#include "music_lyrics/grid/TileGridLayout.h"

#include <algorithm>

namespace album {

using namespace TileGridMetrics;

QPoint TileGridArrangement::tilePlace(int index) const
{
    const int row = index / columns;
    const int column = index % columns;
    return {kMargin + column * kPitch, kMargin + row * kPitch};
}

QRect TileGridArrangement::tileRect(int index) const { return {tilePlace(index), QSize(kTileSide, kTileSide)}; }

int TileGridArrangement::thumbHeight() const
{
    const int height = 2 * viewport.height() - content.height();
    return height <= kCapHeight ? kCapHeight : height;
}

int TileGridArrangement::travel() const
{
    const int lowerTop = kCapHeight + thumbHeight();
    return viewport.height() - lowerTop - kCapHeight;
}

TileGridArrangement ArrangeTileGrid(QSize viewport, int tileCount)
{
    TileGridArrangement grid;
    grid.viewport = viewport;
    grid.tileCount = std::max(0, tileCount);
    const int contentWidth = std::max(0, viewport.width() - kThumbWidth);
    // A viewport narrower than one column still shows its tiles, one a row.
    grid.columns = std::max(1, contentWidth / kPitch);
    int contentHeight = 0;
    if (grid.tileCount > 0)
        contentHeight = grid.tilePlace(grid.tileCount - 1).y() + kTileSide + kMargin;
    grid.content = QSize(contentWidth, std::max(contentHeight, viewport.height()));
    return grid;
}

namespace {

ScrollBarPlace barWithThumbAt(const TileGridArrangement &grid, int thumbTop)
{
    ScrollBarPlace place;
    place.thumbTop = thumbTop;
    place.upperTop = thumbTop - kCapHeight;
    place.lowerTop = thumbTop + grid.thumbHeight();
    return place;
}

}  // namespace

ScrollBarPlace ScrollBarAtTop(const TileGridArrangement &grid) { return barWithThumbAt(grid, kCapHeight); }

ScrollBarPlace DragScrollBar(const TileGridArrangement &grid, int thumbTop)
{
    ScrollBarPlace place = barWithThumbAt(grid, thumbTop);
    if (place.upperTop <= 0)
        place = ScrollBarAtTop(grid);
    const int viewportHeight = grid.viewport.height();
    if (place.lowerTop + kCapHeight >= viewportHeight)
        place = barWithThumbAt(grid, viewportHeight - kCapHeight - grid.thumbHeight());

    const int range = grid.range();
    const int travel = grid.travel();
    if (range <= 0)
        place.contentTop = 0;
    else if (travel <= 0)
        place.contentTop = -range;
    else
        place.contentTop = (viewportHeight - place.lowerTop - kCapHeight) * range / travel - range;
    return place;
}

ScrollBarPlace ScrollByWheel(const TileGridArrangement &grid, int contentTop, int notches)
{
    const int range = std::max(0, grid.range());
    const int top = std::clamp(contentTop + notches * kWheelRows * kPitch, -range, 0);
    if (range == 0)
        return ScrollBarAtTop(grid);
    // The inverse of the drag: the room below the bar shrinks as the content moves up.
    const int roomBelow = (top + range) * grid.travel() / range;
    const int lowerTop = grid.viewport.height() - kCapHeight - roomBelow;
    ScrollBarPlace place = barWithThumbAt(grid, lowerTop - grid.thumbHeight());
    place.contentTop = top;
    return place;
}

int DropPartner(const QVector<QPoint> &tilePlaces, int dragged, QPoint droppedAt)
{
    for (int j = 0; j < tilePlaces.size(); ++j) {
        if (j == dragged)
            continue;
        const QPoint offset = droppedAt - tilePlaces[j];
        if (std::abs(offset.x()) < kDropReach && std::abs(offset.y()) < kDropReach)
            return j;
    }
    return -1;
}

}  // namespace album
