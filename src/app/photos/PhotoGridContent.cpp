/*
 * Paints the cells of the photo grid and hands pointer events on to PhotoGrid, which holds the
 * selection, hover and drag state read here. Painting is layered: background, resting pictures,
 * hover and selection frames, captions, then the dragged picture. Frames and captions use a cell's
 * home position from the arrangement, while pictures use cellRect(), which follows a drag.
 */
#include "app/photos/PhotoGridContent.h"

#include "app/frame/ScreenPixmap.h"
#include "app/photos/PhotoGrid.h"

#include "app/frame/SkinStyle.h"
#include "core/platform/ColourNumber.h"
#include "core/photos/grid/GridArrangement.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace album {

namespace {

QColor hoverFrameColour() { return QColor(128, 128, 0); }   // olive
QColor selectionFrameColour() { return QColor(0, 255, 0); }  // lime

void drawFrame(QPainter &painter, const QRect &cell, const QColor &colour)
{
    QPen pen(colour, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Two outlines, one inside the other, make a dotted frame two pixels thick within the cell.
    strokePixelFrame(painter, cell);
    strokePixelFrame(painter, cell.adjusted(1, 1, -1, -1));
}

}  // namespace

QColor PhotoGridContent::captionColour() { return colourFromNumber(184829); }

PhotoGridContent::PhotoGridContent(PhotoGrid &grid) : QWidget(&grid), m_grid(grid)
{
    setObjectName(QStringLiteral("Panel_xianshikuang_neirong"));
    m_captionFont = font();
    // A size in pixels, not points, keeps the caption height independent of the screen's font
    // resolution.
    m_captionFont.setPixelSize(11);
    // Hovering has to reach pointerMoved() with no button pressed.
    setMouseTracking(true);
    // Qt does not clear the background under this attribute, so paintEvent() must fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhotoGridContent::paintPicture(QPainter &painter, int i) const
{
    const QRect cell = m_grid.cellRect(i);
    const QPixmap &picture = m_grid.picture(i);
    // A cell without a picture still gets its caption and frames.
    if (picture.isNull())
        return;
    // A picture larger than the cell is cropped around its centre, not shrunk. In a 180 x 180
    // cell, a 200 x 150 picture shows 180 x 150 pixels starting at x = 10 of the source, placed 15
    // pixels below the cell's top.
    const QSize shown = picture.size().boundedTo(cell.size());
    const QRect source(QPoint((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2), shown);
    const QPoint at(cell.left() + (cell.width() - shown.width()) / 2, cell.top() + (cell.height() - shown.height()) / 2);
    // Thumbnails have their own pixels: on a finer screen they are enlarged smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(at, shown), picture, source);
}

void PhotoGridContent::paintCaption(QPainter &painter, int i) const
{
    // The caption stays below the cell's home while its picture is dragged.
    // Its letters start on the first line below the cell, clear of the
    // frames, and fit the 10 pixels the content leaves below the last row.
    const QRect home(m_grid.arrangement().cells[i], m_grid.cellSize());
    painter.setFont(m_captionFont);
    const QFontMetrics metrics(m_captionFont);
    // Shortening in the middle keeps the start of the name and its extension readable.
    const QString text = metrics.elidedText(m_grid.caption(i), Qt::ElideMiddle, home.width());
    // One baseline for all names, from the ink of a full-height character.
    const int baseline = home.bottom() + 1 - metrics.tightBoundingRect(QStringLiteral("国")).top();
    painter.setPen(captionColour());
    painter.drawText(home.left() + (home.width() - metrics.horizontalAdvance(text)) / 2, baseline, text);
}

void PhotoGridContent::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), SkinColours::mainWindow());
    const QRect exposed = event->rect();
    const int dragged = m_grid.draggedCell();
    QVector<int> shown;
    for (int i = 0; i < m_grid.cellCount(); ++i) {
        const QRect home(m_grid.arrangement().cells[i], m_grid.cellSize());
        // The test rectangle reaches down by the margin to include the caption; otherwise exposing
        // just that strip would erase the name without redrawing it.
        if (home.adjusted(0, 0, 0, kGridMargin).intersects(exposed))
            shown.append(i);
    }
    for (int i : shown) {
        if (i != dragged)
            paintPicture(painter, i);
    }
    // The frames lie over the cells, the names over the frames' lower edge,
    // and the dragged picture in front of everything.
    if (m_grid.hoverFrameShown() && m_grid.hoveredCell() >= 0 && m_grid.hoveredCell() < m_grid.cellCount())
        drawFrame(painter, QRect(m_grid.arrangement().cells[m_grid.hoveredCell()], m_grid.cellSize()),
                  hoverFrameColour());
    // selectionFrameShown() already rules out -1, so only the upper bound is tested.
    if (m_grid.selectionFrameShown() && m_grid.selectedRow() < m_grid.cellCount())
        drawFrame(painter, QRect(m_grid.arrangement().cells[m_grid.selectedRow()], m_grid.cellSize()),
                  selectionFrameColour());
    for (int i : shown)
        paintCaption(painter, i);
    // Tested apart from the exposed cells, because a dragged picture can lie far from its home.
    if (dragged >= 0 && dragged < m_grid.cellCount())
        paintPicture(painter, dragged);
}

void PhotoGridContent::mousePressEvent(QMouseEvent *event)
{
    m_grid.pointerPressed(event->position().toPoint(), event->button());
}

void PhotoGridContent::mouseMoveEvent(QMouseEvent *event) { m_grid.pointerMoved(event->position().toPoint()); }

void PhotoGridContent::mouseReleaseEvent(QMouseEvent *event)
{
    m_grid.pointerReleased(event->position().toPoint(), event->button());
}

void PhotoGridContent::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this event in place of the second press, so pointerPressed() is not called for that
    // click.
    if (event->button() == Qt::LeftButton)
        m_grid.pointerDoubleClicked(event->position().toPoint());
}

// The handler is protected in the grid; this class reaches it as a friend.
void PhotoGridContent::wheelEvent(QWheelEvent *event) { m_grid.wheelEvent(event); }

void PhotoGridContent::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_grid.pointerLeft();
}

void PhotoGridContent::contextMenuEvent(QContextMenuEvent *event)
{
    // Emitted as the grid's own signal, in screen coordinates, so listeners need not know this
    // panel.
    Q_EMIT m_grid.menuRequested(event->globalPos());
}

}  // namespace album
