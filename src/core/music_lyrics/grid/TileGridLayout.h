#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

namespace album {

// The layout numbers of the music and lyrics tile grids: the photo grid's
// rules (photos/grid/) with 150-pixel tiles, so a pitch of 170 with a margin
// of 10, the same three-picture scroll bar at the right edge of the
// viewport, and the same drop rule.
namespace TileGridMetrics {
inline constexpr int kTileSide = 150;
inline constexpr int kPitch = 170;  // tile and gap of 20
inline constexpr int kMargin = 10;
inline constexpr int kThumbWidth = 17;
inline constexpr int kCapWidth = 14;
inline constexpr int kCapHeight = 17;
}  // namespace TileGridMetrics

// Where everything of a grid of `tileCount` tiles in a viewport of
// `viewport` goes, with its content at the top.
struct TileGridArrangement {
    QSize viewport;
    int tileCount = 0;
    int columns = 1;
    // The content panel that carries the tiles: the viewport less the
    // thumb's width, as high as the tiles need but at least the viewport.
    QSize content;

    // Top left of tile `index` on the content panel.
    QPoint tilePlace(int index) const;
    QRect tileRect(int index) const;

    // The bar shows while the content is taller than the viewport.
    bool scrollBarShown() const { return content.height() > viewport.height(); }
    // 2 × viewport height − content height, but 17 when that is 17 or less.
    int thumbHeight() const;
    // The scroll range R: how far the content can move up.
    int range() const { return content.height() - viewport.height(); }
    // The free travel T of the bar: the room below the lower cap with the
    // bar at the top. It is 0 or less when the bar fills the viewport.
    int travel() const;
    // Left edge of the three bar pictures.
    int barLeft() const { return viewport.width() - TileGridMetrics::kCapWidth; }
};

TileGridArrangement ArrangeTileGrid(QSize viewport, int tileCount);

// The tops of the three bar pictures and the content's top that goes with them.
struct TileBarPlace {
    int upperTop = 0;
    int thumbTop = TileGridMetrics::kCapHeight;
    int lowerTop = TileGridMetrics::kCapHeight;
    int contentTop = 0;

    bool operator==(const TileBarPlace &) const = default;
};

// The bar at the top with the content at its top.
TileBarPlace TileBarAtTop(const TileGridArrangement &grid);

// The thumb dragged so that its top would be at `thumbTop`: the bar is held
// inside the viewport (top first, then bottom) and the content follows,
// (viewport height − lower cap bottom) × R div T − R, so it is at its top with
// the bar at the top and scrolled up by R with the bar at the bottom. A bar
// without travel (T ≤ 0) cannot move inside the viewport: moving it shows
// the end of the content.
TileBarPlace DragScrollBar(const TileGridArrangement &grid, int thumbTop);

// The content moved by `notches` of the mouse wheel (positive: towards its
// start), three rows a notch, held within 0 .. −R; the bar follows.
TileBarPlace ScrollByWheel(const TileGridArrangement &grid, int contentTop, int notches);

// The tile that tile `dragged` was dropped onto when its top left is at
// `droppedAt`: the first other tile (in index order) whose place lies less
// than 50 pixels away on both axes; -1 for none.
int TileDropPartner(const QVector<QPoint> &tilePlaces, int dragged, QPoint droppedAt);

}  // namespace album
