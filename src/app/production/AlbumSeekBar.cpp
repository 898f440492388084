/*
 * Draws a timeline as a groove with marks and a handle, and turns mouse positions into frame
 * numbers. A press or a drag only emits seekRequested(); the handle moves when the owner answers
 * with setPosition(). Painting, hovering and seeking share grooveLeft() and grooveWidth(), so that
 * marks, handle and clicks are measured on the same pixels.
 */
#include "app/production/AlbumSeekBar.h"

#include "app/frame/SkinStyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace album {

namespace {

constexpr int kHandleRadius = 7;
constexpr int kGrooveHeight = 6;
constexpr int kMarkHeight = 16;
// How near a mark the pointer must rest to name it.
constexpr int kMarkReach = 3;

}  // namespace

AlbumSeekBar::AlbumSeekBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlbumSeekBar"));
    // Without tracking, moves arrive only while a button is held, and hover() would not run.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AlbumSeekBar::setTimeline(PreviewTimeline timeline)
{
    m_timeline = std::move(timeline);
    m_position = 0;
    // The hovered mark is an index into the old spans and means nothing in the new timeline.
    m_hovered = -1;
    update();
}

void AlbumSeekBar::setPosition(long long frame)
{
    // The preview window sets the position on every tick, so an unchanged frame must not cost a
    // repaint.
    if (frame == m_position)
        return;
    m_position = frame;
    update();
}

QSize AlbumSeekBar::sizeHint() const { return QSize(400, kMarkHeight + 8); }

int AlbumSeekBar::grooveLeft() const { return kHandleRadius; }

// A bar 414 pixels wide has a groove of 414 - 2 * 7 = 400. The width stays at least 2 however
// narrow the widget gets.
int AlbumSeekBar::grooveWidth() const { return std::max(2, width() - 2 * kHandleRadius); }

long long AlbumSeekBar::frameAt(int x) const
{
    return FrameAtBarX(x - grooveLeft(), grooveWidth(), m_timeline.totalFrames());
}

int AlbumSeekBar::markX(int span) const
{
    return grooveLeft()
           + BarXOfFrame(m_timeline.spans().value(span).firstFrame, grooveWidth(), m_timeline.totalFrames());
}

void AlbumSeekBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int middle = height() / 2;
    const QRectF groove(grooveLeft(), middle - kGrooveHeight / 2.0, grooveWidth(), kGrooveHeight);
    painter.setPen(SkinColours::frameLine());
    painter.setBrush(SkinColours::panel());
    painter.drawRoundedRect(groove, 3, 3);
    const int handleX = grooveLeft() + BarXOfFrame(m_position, grooveWidth(), m_timeline.totalFrames());
    painter.setPen(Qt::NoPen);
    painter.setBrush(SkinColours::accent());
    painter.drawRoundedRect(QRectF(groove.left(), groove.top(), handleX - groove.left(), groove.height()), 3, 3);

    // A mark at the start of every template and of the closing one.
    for (int span = 0; span < m_timeline.spans().size(); ++span) {
        // A span starting at frame 0 gets no line, though hover() can still name it.
        if (m_timeline.spans()[span].firstFrame == 0)
            continue;
        const int x = markX(span);
        painter.setPen(QPen(span == m_hovered ? SkinColours::text() : SkinColours::accent(), span == m_hovered ? 2 : 1));
        painter.drawLine(x, middle - kMarkHeight / 2, x, middle + kMarkHeight / 2);
    }
    painter.setPen(QPen(SkinColours::frameLine(), 1));
    painter.setBrush(SkinColours::text());
    painter.drawEllipse(QPointF(handleX, middle), kHandleRadius - 1, kHandleRadius - 1);
}

void AlbumSeekBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_timeline.totalFrames() <= 0)
        return;
    Q_EMIT seekRequested(frameAt(event->position().toPoint().x()));
}

void AlbumSeekBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A move event names no single button, so the held ones are tested. During a drag each move
    // asks for a seek and the hovered mark stays as it was.
    if ((event->buttons() & Qt::LeftButton) && m_timeline.totalFrames() > 0) {
        Q_EMIT seekRequested(frameAt(pos.x()));
        return;
    }
    hover(pos);
}

void AlbumSeekBar::leaveEvent(QEvent *)
{
    if (m_hovered < 0)
        return;
    m_hovered = -1;
    QToolTip::hideText();
    update();
}

void AlbumSeekBar::hover(QPoint pos)
{
    int nearest = -1;
    // Starting at 4 admits distances of 0 to 3 pixels. The strict comparison keeps the earlier of
    // two equally near marks: with marks at 100 and 104, a pointer at 102 gets the one at 100.
    int distance = kMarkReach + 1;
    for (int span = 0; span < m_timeline.spans().size(); ++span) {
        const int d = std::abs(markX(span) - pos.x());
        if (d < distance) {
            distance = d;
            nearest = span;
        }
    }
    // Still on the same mark, or still on none: the tooltip and the drawing are already right.
    if (nearest == m_hovered)
        return;
    m_hovered = nearest;
    if (nearest >= 0)
        QToolTip::showText(mapToGlobal(QPoint(markX(nearest), 0)), m_timeline.markText(nearest), this);
    else
        QToolTip::hideText();
    update();
}

}  // namespace album
