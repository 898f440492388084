/*
 * Shows the photos as a scrolling grid of cells in which one photo can be dragged onto another to
 * exchange them. reload() reads pictures and captions, and layOut() places the cells and the
 * scroll bar for the current size. Cell positions and pointer positions are in content
 * coordinates; scrolling only moves the content widget, with m_contentTop at zero or below. A left
 * press starts a drag, moves update m_dragged, and the release ends in drop(), which exchanges the
 * photos and puts the cell back on its home position.
 */
#include "app/photos/PhotoGrid.h"

#include "app/photos/PhotoGridContent.h"
#include "app/photos/PhotoGridScrollBar.h"

#include "core/photos/grid/GridDrop.h"
#include "core/photos/grid/PhotoExchange.h"
#include "core/photos/grid/GridThumbnails.h"
#include "core/project/Project.h"

#include <QWheelEvent>

#include <algorithm>

namespace album {

PhotoGrid::PhotoGrid(Project &project, QWidget *parent)
    : AreaTileView(parent), m_project(project), m_content(new PhotoGridContent(*this)),
      m_scrollBar(new PhotoGridScrollBar(this))
{
    setObjectName(QStringLiteral("PhotoGrid"));
    m_scrollBar->hide();
    // Does not go through scrollContentTo(), which would work out the thumb's place again from the
    // content; here the thumb leads and the content follows.
    connect(m_scrollBar, &PhotoGridScrollBar::thumbDragged, this, [this](int thumbTop) {
        const ScrollGeometry geometry = scrollGeometry();
        const ScrollBarPlace place = DragScrollThumb(thumbTop, geometry);
        m_scrollBar->setPlace(place);
        m_contentTop = ContentTopForScrollBar(place, geometry);
        m_content->move(0, m_contentTop);
    });
}

PhotoGrid::~PhotoGrid() = default;

void PhotoGrid::reload()
{
    m_cellSize = PhotoGridCellSize(m_project.settings);
    const Table &list = m_project.PhotoList;
    const QVector<QImage> thumbnails = ReadGridThumbnails(m_project, 0, list.rowCount());
    // Sized for every row up front, so a photo without a thumbnail keeps a null pixmap and the
    // indices still match the list.
    m_pictures = QVector<QPixmap>(list.rowCount());
    m_captions.clear();
    for (int i = 0; i < list.rowCount(); ++i) {
        if (!thumbnails[i].isNull())
            m_pictures[i] = QPixmap::fromImage(thumbnails[i]);
        m_captions.append(list.cell(i, PhotoListCol::FileName));
    }
    ++m_thumbnailReads;
    // The old indices may now mean other photos, so hover, press and drag are dropped before the
    // cells are laid out.
    m_hovered = -1;
    m_hoverFrame = false;
    m_pressed = -1;
    m_following = false;
    layOut();
    select(-1);
}

void PhotoGrid::loadPicture(int i)
{
    // Not through QPixmap's cache: it knows files by name and time, and a
    // renamed thumbnail keeps its time.
    const QVector<QImage> thumbnail = ReadGridThumbnails(m_project, i, 1);
    if (!thumbnail.first().isNull())
        m_pictures[i] = QPixmap::fromImage(thumbnail.first());
}

void PhotoGrid::layOut()
{
    m_arrangement = ArrangeGridCells(size(), cellCount(), m_cellSize);
    m_content->resize(m_arrangement.content);
    m_scrollBar->setGeometry(width() - kScrollCapSize.width(), 0, kScrollCapSize.width(), height());
    m_scrollBar->setThumbHeight(m_arrangement.thumbHeight);
    m_scrollBar->setVisible(cellCount() > 0 && m_arrangement.scrollBarShown);
    m_scrollBar->raise();
    // The scroll range may have shrunk with the new arrangement, so the old position is clamped
    // again.
    scrollContentTo(m_contentTop);
    m_content->update();
}

ScrollGeometry PhotoGrid::scrollGeometry() const
{
    return {height(), m_arrangement.thumbHeight, m_arrangement.scrollRange, m_arrangement.thumbTravel};
}

void PhotoGrid::scrollContentTo(int top)
{
    // With a range of 300, -450 becomes -300 and 20 becomes 0. A negative range counts as 0,
    // because clamp needs its lower bound not to exceed the upper.
    m_contentTop = std::clamp(top, -std::max(0, m_arrangement.scrollRange), 0);
    m_content->move(0, m_contentTop);
    m_scrollBar->setPlace(ScrollBarForContentTop(m_contentTop, scrollGeometry()));
}

void PhotoGrid::resizeEvent(QResizeEvent *event)
{
    AreaTileView::resizeEvent(event);
    layOut();
}

void PhotoGrid::wheelEvent(QWheelEvent *event)
{
    // Accepted even when there is nothing to scroll, so the wheel does not pass on to a parent
    // widget.
    event->accept();
    if (!m_arrangement.scrollBarShown || cellCount() == 0)
        return;
    scrollContentTo(WheelContentTop(m_contentTop, event->angleDelta().y(), m_cellSize.height() + kGridCellGap,
                                    m_arrangement.scrollRange));
}

QRect PhotoGrid::cellRect(int i) const
{
    // The pressed cell is drawn where the pointer holds it; the others stay on their arranged
    // places.
    if (i == m_pressed)
        return QRect(m_dragged, m_cellSize);
    return QRect(m_arrangement.cells.value(i), m_cellSize);
}

// With the content scrolled to -120, a cell at y 200 shows at y 80.
QRect PhotoGrid::cellRectInViewport(int i) const { return cellRect(i).translated(0, m_contentTop); }

int PhotoGrid::cellAt(QPoint contentPos) const
{
    // Tests home positions, not the place of a dragged cell; a point in a gap between cells gives
    // -1.
    for (int i = 0; i < m_arrangement.cells.size(); ++i) {
        if (QRect(m_arrangement.cells[i], m_cellSize).contains(contentPos))
            return i;
    }
    return -1;
}

void PhotoGrid::select(int cell)
{
    m_selected = cell;
    m_content->update();
    Q_EMIT selectionChanged(cell);
}

// m_pressed stays set, so the cell remains at m_dragged instead of jumping home.
void PhotoGrid::endRowDrag() { m_following = false; }

void PhotoGrid::pointerMoved(QPoint pos)
{
    // The first move after a double click lets presses and releases count again.
    m_previewStarted = false;
    if (m_pressed >= 0 && m_following) {
        m_hoverFrame = false;
        // Keeps the grabbed point under the pointer: a cell at (100, 60) pressed at (130, 90) has
        // a grab of (30, 30), so a pointer at (200, 150) puts it at (170, 120).
        m_dragged = pos - m_grab;
        m_content->update();
        return;
    }
    const int cell = cellAt(pos);
    if (cell < 0) {
        pointerLeft();
        return;
    }
    // The frame can be off while m_hovered is unchanged, as after a drag move, so repainting and
    // the signal have separate conditions.
    if (!m_hoverFrame || cell != m_hovered) {
        m_hoverFrame = true;
        m_content->update();
    }
    if (cell != m_hovered) {
        m_hovered = cell;
        Q_EMIT hoveredCellChanged(cell, QRect(m_content->mapToGlobal(m_arrangement.cells[cell]), m_cellSize));
    }
}

void PhotoGrid::pointerLeft()
{
    // A drag goes on outside the cells, so leaving them does not end it.
    if (m_pressed >= 0 && m_following)
        return;
    if (m_hovered >= 0 || m_hoverFrame) {
        m_hovered = -1;
        m_hoverFrame = false;
        m_content->update();
    }
}

void PhotoGrid::pointerPressed(QPoint pos, Qt::MouseButton button)
{
    if (m_previewStarted)
        return;
    const int cell = cellAt(pos);
    if (cell < 0)
        return;
    if (button == Qt::LeftButton) {
        m_pressed = cell;
        m_following = true;
        m_grab = pos - m_arrangement.cells[cell];
        // Starts at the home position, so the cell does not jump before the first move.
        m_dragged = m_arrangement.cells[cell];
    } else if (button != Qt::RightButton) {
        return;
    }
    m_hovered = cell;
    m_hoverFrame = true;
    select(cell);
}

void PhotoGrid::pointerReleased(QPoint pos, Qt::MouseButton button)
{
    if (m_previewStarted)
        return;
    if (button == Qt::RightButton) {
        const int cell = cellAt(pos);
        // The pointer may have moved between press and release; the cell under the release becomes
        // the selection.
        if (cell >= 0 && cell != m_selected)
            select(cell);
        return;
    }
    if (button == Qt::LeftButton && m_pressed >= 0)
        drop();
}

void PhotoGrid::drop()
{
    const int dragged = m_pressed;
    const int partner = DropPartner(m_dragged, m_arrangement.cells, dragged);
    // The cell goes home whatever happens.
    m_pressed = -1;
    m_following = false;
    // A negative partner means no exchange. After a successful one only the two pictures are read
    // again, while all captions are taken afresh from the list.
    if (partner >= 0 && ExchangePhotos(m_project, dragged, partner)) {
        loadPicture(dragged);
        loadPicture(partner);
        const Table &list = m_project.PhotoList;
        for (int i = 0; i < std::min<int>(cellCount(), list.rowCount()); ++i)
            m_captions[i] = list.cell(i, PhotoListCol::FileName);
        Q_EMIT photosExchanged(dragged, partner);
    }
    // The hover frame comes back onto the selection.
    m_hovered = m_selected;
    m_hoverFrame = m_selected >= 0;
    m_content->update();
}

void PhotoGrid::pointerDoubleClicked(QPoint pos)
{
    const int cell = cellAt(pos);
    if (cell < 0)
        return;
    // Set before the signal, because the release that ends the double click still follows and must
    // not be taken for a drop.
    m_previewStarted = true;
    m_pressed = -1;
    m_following = false;
    Q_EMIT rowActivated(cell);
}

}  // namespace album
