/*
 * Draws one tile per table row on a scrolling content panel and turns mouse events into selection,
 * dragging, row exchange and scrolling. reload() brings the tiles in line with the table,
 * arrange() places them for the current size, and placeBar() moves the content and the scroll bar
 * together. Tiles, bar pictures and the area's list view send their events through eventFilter(),
 * which hands them to the tile and bar handlers. The selection is not kept here but in the
 * context's state, shared with the other areas, so it counts only while this grid's area is the
 * current one.
 */
#include "app/music_lyrics/MusicLyricsTileGrid.h"

#include "app/music_lyrics/SelectedTilePreview.h"
#include "app/music_lyrics/TileGridParts.h"

#include "app/frame/SkinStyle.h"
#include "app/common/ContentAreaPanel.h"
#include "app/common/AppContext.h"
#include "app/common/TileInformationWindow.h"
#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/music_lyrics/grid/TileExchange.h"
#include "core/music_lyrics/import/TilePicture.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QTableView>
#include <QWheelEvent>

namespace album {

namespace {

// pictureOf() reads the name through MusicCol for both kinds of table, which is right only while
// the two columns agree.
static_assert(int(MusicCol::FileName) == int(LyricsCol::FileName), "both grids name their tiles from column 1");

// Not a number on purpose: selectedRow() parses the shared field, and the failed conversion gives
// -1.
const QString kNoSelection = QStringLiteral("wu");
// Qt reports wheel turns in eighths of a degree, so 120 is the usual 15 degree step.
constexpr int kWheelNotch = 120;

const QColor kHoverColour(128, 128, 0);   // olive
const QColor kSelectionColour(0, 255, 0);  // lime

}  // namespace

TileGridSide musicGridSide()
{
    return {ContentArea::Music, TileKind::Music, &Project::MusicTable, &MusicTilePicturePath, &ExchangeSongs,
            QStringLiteral("yinyue"), QStringLiteral("Imagemyinyue_")};
}

TileGridSide lyricsGridSide()
{
    return {ContentArea::Lyrics, TileKind::Lyrics, &Project::LyricsTable, &LyricsTilePicturePath, &ExchangeLyrics,
            QStringLiteral("geci"), QStringLiteral("Imagemgeci_")};
}

// The frames take their names from m_side, not from side, which has already been moved from. Both
// are children of m_content, so they scroll with the tiles and share their coordinates.
MusicLyricsTileGrid::MusicLyricsTileGrid(AppContext &context, TileGridSide side, QWidget *parent)
    : AreaTileView(parent),
      m_context(context),
      m_side(std::move(side)),
      m_content(new QWidget(this)),
      m_hover(new TileFrame(kHoverColour, QStringLiteral("Shape_") + m_side.nameSuffix, m_content)),
      m_selection(new TileFrame(kSelectionColour, QStringLiteral("Shape_") + m_side.nameSuffix + QStringLiteral("_xuanzhong"),
                                m_content))
{
    setObjectName(QStringLiteral("TileGrid_") + m_side.nameSuffix);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, SkinColours::mainWindow());
    setPalette(colours);
    m_content->setObjectName(QStringLiteral("Panel_xianshikuang_daxiao_") + m_side.nameSuffix);
    m_content->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_content, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { Q_EMIT menuRequested(m_content->mapToGlobal(pos)); });

    const ScrollBarPart parts[] = {ScrollBarPart::UpperCap, ScrollBarPart::Thumb, ScrollBarPart::LowerCap};
    for (int i = 0; i < 3; ++i) {
        m_bar[i] = new ScrollBarPicture(
            parts[i], QStringLiteral("Image_jindutiao_%1_%2").arg(m_side.nameSuffix).arg(i), this);
        m_bar[i]->installEventFilter(this);
    }

    // The area's list view: a click shows the row's picture in the preview,
    // and showing or hiding it brings the selection frame in line.
    if (auto *panel = qobject_cast<ContentAreaPanel *>(parent)) {
        // Only a grid whose parent is a ContentAreaPanel is tied to a list view; with another
        // parent this wiring is skipped.
        QTableView *list = panel->listView();
        connect(list, &QTableView::clicked, this,
                [this](const QModelIndex &index) { ShowSelectedTilePreview(m_context, m_side.kind, index.row()); });
        list->installEventFilter(this);
    }
    arrange();
}

const Table &MusicLyricsTileGrid::rows() const { return m_context.project().*m_side.rows; }

ScrollBarPicture *MusicLyricsTileGrid::scrollBarPicture(ScrollBarPart part) const { return m_bar[int(part)]; }

// With an unchanged row count the tiles, scroll position and selection stay and only the pictures
// are read again. A different count builds new tiles, and arrange() then scrolls to the top and
// drops this area's selection.
void MusicLyricsTileGrid::reload()
{
    const int count = rows().rowCount();
    if (count != tileCount()) {
        rebuildTiles(count);
        arrange();
    }
    loadPictures();
    if (selectedRow() < 0)
        m_selection->hide();
}

void MusicLyricsTileGrid::rebuildTiles(int count)
{
    for (GridTile *tile : std::as_const(m_tiles)) {
        // Deletion waits for the event loop, so the old tile would stay visible beside the new
        // ones until then.
        tile->hide();
        tile->deleteLater();  // it may be the widget whose event is running
    }
    m_tiles.clear();
    // These indexes refer to the tiles just dropped; a release that still arrives then finds no
    // dragged tile and does nothing.
    m_dragging = false;
    m_dragged = -1;
    m_hovered = -1;
    for (int i = 0; i < count; ++i) {
        auto *tile = new GridTile(i, m_side.tilePrefix + QString::number(i), m_content);
        tile->installEventFilter(this);
        connect(tile, &QWidget::customContextMenuRequested, this,
                [this, tile](QPoint pos) { Q_EMIT menuRequested(tile->mapToGlobal(pos)); });
        tile->show();
        m_tiles.append(tile);
    }
    // The new tiles were created after the frames and therefore lie above them, so the frames are
    // brought back to the front.
    m_hover->raise();
    m_selection->raise();
}

QPixmap MusicLyricsTileGrid::pictureOf(int row) const
{
    // Rows count from 0 but the picture numbers from 1: row 0 has picture 1.
    const QString path = m_side.picturePath(m_context.project(), row + 1);
    // Read afresh: an exchanged or renumbered picture keeps its file time and
    // size, so the pixmap cache would give the picture that was there before.
    QPixmap picture;
    if (QFileInfo(path).isFile())
        picture = QPixmap::fromImage(QImage(path));
    if (picture.isNull()) {
        // Rows made by the imports always have their picture; draw one for any other.
        const TileArtwork artwork = m_side.kind == TileKind::Lyrics ? TileArtwork::Lyrics : TileArtwork::Music;
        picture = QPixmap::fromImage(RenderTilePicture(artwork, rows().cell(row, MusicCol::FileName)));
    }
    return picture;
}

void MusicLyricsTileGrid::loadPictures()
{
    for (GridTile *tile : std::as_const(m_tiles))
        tile->setPicture(pictureOf(tile->index()));
}

void MusicLyricsTileGrid::arrange()
{
    // The arrangement comes first, since the content size, the tile places and the bar below are
    // all read from it.
    m_grid = ArrangeTileGrid(size(), tileCount());
    m_hover->hide();
    m_selection->hide();
    m_hovered = -1;
    // The field is shared, so it is reset only when this area is current; otherwise resizing a
    // grid in the background would wipe another area's selection.
    if (m_context.state().area == m_side.area)
        m_context.state().Edit_xiangpian_down_id = kNoSelection;
    m_content->setGeometry(QRect(QPoint(0, 0), m_grid.content));
    for (GridTile *tile : std::as_const(m_tiles))
        tile->move(m_grid.tilePlace(tile->index()));
    placeBar(TileBarAtTop(m_grid));
}

void MusicLyricsTileGrid::placeBar(const TileBarPlace &place)
{
    using namespace TileGridMetrics;
    // Kept as the starting point for the next wheel step or bar drag.
    m_barPlace = place;
    m_content->move(0, place.contentTop);
    const int left = m_grid.barLeft();
    m_bar[0]->setGeometry(left, place.upperTop, kCapWidth, kCapHeight);
    m_bar[1]->setGeometry(left, place.thumbTop, kThumbWidth, m_grid.thumbHeight());
    m_bar[2]->setGeometry(left, place.lowerTop, kCapWidth, kCapHeight);
    for (ScrollBarPicture *picture : m_bar) {
        picture->setVisible(m_grid.scrollBarShown());
        // The bar pictures and the content panel are siblings, and the bar has to lie on top.
        picture->raise();
    }
}

// Gives -1 when another area is current, when the field holds no number, and when the number has
// no tile, for example 5 with five tiles.
int MusicLyricsTileGrid::selectedRow() const
{
    if (m_context.state().area != m_side.area)
        return -1;
    bool ok = false;
    const int index = m_context.state().Edit_xiangpian_down_id.toInt(&ok);
    return ok && index >= 0 && index < tileCount() ? index : -1;
}

void MusicLyricsTileGrid::setSelected(int index)
{
    m_context.state().Edit_xiangpian_down_id = index < 0 ? kNoSelection : QString::number(index);
    // value() returns null for an index out of range, so -1 takes the branch that hides the frame.
    if (GridTile *tile = m_tiles.value(index))
        coverWith(m_selection, tile);
    else
        m_selection->hide();
}

void MusicLyricsTileGrid::coverWith(TileFrame *frame, GridTile *tile)
{
    frame->setGeometry(tile->geometry());
    frame->show();
    // A dragged tile was raised above its siblings, so the frame must be raised again to be seen.
    frame->raise();
}

// Only m_dragging is cleared. m_dragged keeps its index, which is what lets tileReleased() go on
// to dropTile().
void MusicLyricsTileGrid::endRowDrag()
{
    // The tile stops following the pointer; its release still puts it back.
    m_dragging = false;
}

void MusicLyricsTileGrid::resizeEvent(QResizeEvent *event)
{
    AreaTileView::resizeEvent(event);
    // The number of tiles that fit may change with the size, so everything is placed anew, which
    // also clears the selection and returns to the top.
    arrange();
}

void MusicLyricsTileGrid::showEvent(QShowEvent *event)
{
    AreaTileView::showEvent(event);
    // Switching areas clears the selection.
    if (selectedRow() < 0)
        m_selection->hide();
}

void MusicLyricsTileGrid::wheelEvent(QWheelEvent *event)
{
    if (!m_grid.scrollBarShown()) {
        // Without a bar there is nothing to scroll, and an ignored event goes on to the parent
        // widget.
        event->ignore();
        return;
    }
    // Fine wheels and touchpads send less than a notch at a time, so the rest is carried over.
    // Three turns of 50 give 0, 0 and then 1 notch with 30 left; the division truncates towards
    // zero, so turning back works the same way.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / kWheelNotch;
    m_wheelRemainder -= notches * kWheelNotch;
    if (notches != 0)
        placeBar(ScrollByWheel(m_grid, m_barPlace.contentTop, notches));
    event->accept();
}

// Returning true keeps a tile's mouse events from the tile itself. Leave is only noted and passed
// on. What is neither tile nor bar picture is the list view, of which just showing and hiding
// matter.
bool MusicLyricsTileGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *tile = qobject_cast<GridTile *>(watched)) {
        switch (event->type()) {
        case QEvent::MouseMove:
            tileMoved(tile, static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseButtonPress:
            tilePressed(tile, static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseButtonRelease:
            tileReleased(tile, static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseButtonDblClick:
            tileDoubleClicked(tile);
            return true;
        case QEvent::Leave:
            tileLeft(tile);
            break;
        default:
            break;
        }
        return false;
    }
    if (qobject_cast<ScrollBarPicture *>(watched))
        return barEvent(event);
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && selectedRow() < 0)
        m_selection->hide();  // the list view came or went: the selection was cleared
    return false;
}

void MusicLyricsTileGrid::tileMoved(GridTile *tile, QMouseEvent *event)
{
    // The first movement after a double click ends the state in which presses and releases are
    // ignored.
    m_doubleClickPreview = false;
    if (!m_dragging) {
        // Moves arrive continuously, so the information window is opened once per tile entered and
        // not on each move.
        if (m_hovered != tile->index()) {
            m_hovered = tile->index();
            m_context.areas().tileInformation(m_side.kind)
                ->showTile(rows(), m_hovered, QRect(tile->mapToGlobal(QPoint(0, 0)), tile->size()));
        }
        coverWith(m_hover, tile);
        return;
    }
    m_hover->hide();
    GridTile *dragged = m_tiles.value(m_dragged);
    if (!dragged)
        return;
    // The position is relative to the tile, which itself moves, so it is converted to content
    // coordinates first. With the tile grabbed at (20, 30) and the pointer at (300, 200), the tile
    // goes to (280, 170).
    const QPoint pointer = tile->mapTo(m_content, event->position().toPoint());
    dragged->move(pointer - m_grab);
    dragged->raise();
}

void MusicLyricsTileGrid::tileLeft(GridTile *tile)
{
    // Coming back onto the same tile opens its information again.
    if (!m_dragging && m_hovered == tile->index())
        m_hovered = -1;
}

void MusicLyricsTileGrid::tilePressed(GridTile *tile, QMouseEvent *event)
{
    if (m_doubleClickPreview)
        return;
    const int index = tile->index();
    coverWith(m_hover, tile);
    // The left button selects and prepares a drag, the right button only selects, and others get
    // no further than the hover frame.
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragged = index;
        m_grab = event->position().toPoint();
        m_home = tile->pos();
    } else if (event->button() != Qt::RightButton) {
        return;
    }
    setSelected(index);
    ShowSelectedTilePreview(m_context, m_side.kind, index);
}

void MusicLyricsTileGrid::tileReleased(GridTile *tile, QMouseEvent *event)
{
    if (m_doubleClickPreview)
        return;
    if (event->button() == Qt::RightButton) {
        setSelected(tile->index());
        return;
    }
    if (event->button() != Qt::LeftButton || m_dragged < 0)
        return;
    const int dragged = m_dragged;
    // The drag is ended before dropTile(), which may refresh the areas and so should not find a
    // drag still running.
    m_dragging = false;
    m_dragged = -1;
    dropTile(dragged);
}

void MusicLyricsTileGrid::dropTile(int dragged)
{
    GridTile *tile = m_tiles.value(dragged);
    if (!tile)
        return;
    QVector<QPoint> places;
    for (int i = 0; i < tileCount(); ++i)
        places.append(m_grid.tilePlace(i));
    // The partner is looked for among the laid-out places, not the widgets' positions, because the
    // dragged tile has left its own. A negative result means there is none.
    const int partner = TileDropPartner(places, dragged, tile->pos());
    // Tiles never trade places. The dragged one goes home, the exchange works on the two rows, and
    // both tiles then load their new pictures.
    tile->move(m_home);
    if (partner >= 0 && m_side.exchange(m_context.project(), dragged, partner)) {
        tile->setPicture(pictureOf(dragged));
        m_tiles[partner]->setPicture(pictureOf(partner));
        m_context.refreshAreas();  // the list view follows
    }
    // The drag hid the hover frame; it returns on the selected tile, which is the one that was
    // pressed.
    if (m_selection->isVisible()) {
        m_hover->setGeometry(m_selection->geometry());
        m_hover->show();
        m_hover->raise();
    }
}

void MusicLyricsTileGrid::tileDoubleClicked(GridTile *tile)
{
    m_context.areas().tileInformation(m_side.kind)->hideTile();
    // The press and release that end the double click are not a drag.
    m_doubleClickPreview = true;
    if (GridTile *dragged = m_tiles.value(m_dragged))
        dragged->move(m_home);
    m_dragging = false;
    m_dragged = -1;
    // Emitted last, when the drag state is settled, because a directly connected slot runs inside
    // this call.
    Q_EMIT rowActivated(tile->index());
}

bool MusicLyricsTileGrid::barEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    // The cast relies on the switch above, which lets only mouse events through.
    auto *mouse = static_cast<QMouseEvent *>(event);
    // Pointer y in the viewport.
    const int y = mapFromGlobal(mouse->globalPosition().toPoint()).y();
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_barPressed = true;
        // The distance from the thumb's top to the pointer is held during the drag. A press at y
        // 55 with the thumb at 40 stores 15, so moving to y 95 asks for a thumb top of 80.
        // Viewport coordinates are needed because the pictures move under the pointer.
        m_barGrab = y - m_barPlace.thumbTop;
    } else if (event->type() == QEvent::MouseMove && m_barPressed) {
        placeBar(DragScrollBar(m_grid, y - m_barGrab));
    } else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        m_barPressed = false;
    }
    return true;
}

}  // namespace album
