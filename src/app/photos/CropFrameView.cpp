/*
 * Shows a photo scaled into the widget and lets the user move or resize a crop rectangle over it
 * by mouse or arrow keys. The rectangle is held in photo pixels; photoOnScreen() and scale() turn
 * it into widget coordinates for painting and grip tests, and turn pointer positions back. Edits
 * after setPhoto() get their new rectangle from CropFrame and end in changeFrame(), which repaints
 * and emits frameChanged. Without a photo, edits are ignored and a text is painted instead.
 */
#include "app/photos/CropFrameView.h"

#include "app/frame/ScreenPixmap.h"
#include "app/frame/SkinStyle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace album {

namespace {

// This rim leaves space for a corner handle, painted 8 pixels wide, to overhang the photo's edge
// by 4.
constexpr int kMargin = 10;

Qt::CursorShape cursorFor(FrameGrip grip)
{
    switch (grip) {
    case FrameGrip::Move:
        return Qt::SizeAllCursor;
    case FrameGrip::TopLeft:
    case FrameGrip::BottomRight:
        return Qt::SizeFDiagCursor;
    case FrameGrip::TopRight:
    case FrameGrip::BottomLeft:
        return Qt::SizeBDiagCursor;
    case FrameGrip::None:
        break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

CropFrameView::CropFrameView(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and the cursor could not
    // follow the grips on hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CropFrameView::setPhoto(const QImage &preview, QSize photoSize, QSize shape, QRect frame)
{
    m_preview = preview;
    m_photo = photoSize;
    m_shape = shape;
    m_text.clear();
    // A drag still running would otherwise go on from the previous photo's m_pressFrame.
    m_drag = FrameGrip::None;
    // Fitted() reads m_shape and m_photo, so both are set before this.
    m_frame = CropFrame::Fitted(frame, m_shape, m_photo);
    update();
    // Emitted even when the rectangle equals the old one, unlike in changeFrame(), because
    // listeners may have reset what they show for the new photo.
    emit frameChanged(m_frame);
}

void CropFrameView::clearPhoto(const QString &text)
{
    m_preview = QImage();
    // The empty size is what makes hasPhoto() false. No frameChanged goes out here, so listeners
    // clear their own display.
    m_photo = QSize();
    m_frame = QRect();
    m_text = text;
    m_drag = FrameGrip::None;
    showGripCursor(FrameGrip::None);
    update();
}

void CropFrameView::setFrame(QRect frame)
{
    if (hasPhoto())
        changeFrame(CropFrame::Fitted(frame, m_shape, m_photo));
}

void CropFrameView::moveFrameBy(QPoint delta)
{
    if (hasPhoto())
        changeFrame(CropFrame::Moved(m_frame, delta, m_photo));
}

void CropFrameView::changeFrame(QRect frame)
{
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
    emit frameChanged(m_frame);
}

QSize CropFrameView::photoBox() const
{
    // A widget narrower than the two margins would give a negative box: 15 - 20 = -5 becomes 1.
    return (size() - QSize(2 * kMargin, 2 * kMargin)).expandedTo(QSize(1, 1));
}

QRectF CropFrameView::photoOnScreen() const
{
    if (!hasPhoto())
        return {};
    // A 4000 x 2000 photo in an 820 x 620 widget has an 800 x 600 box, becomes 800 x 400 and is
    // placed at (10, 110).
    const QSizeF fitted = QSizeF(m_photo).scaled(QSizeF(photoBox()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

// The width alone is enough because the aspect ratio is kept; 800 / 4000 gives 0.2 screen pixels
// per photo pixel.
double CropFrameView::scale() const { return hasPhoto() ? photoOnScreen().width() / m_photo.width() : 1.0; }

QRectF CropFrameView::frameOnScreen() const
{
    if (!hasPhoto())
        return {};
    const QRectF photo = photoOnScreen();
    const double s = scale();
    return QRectF(photo.x() + m_frame.x() * s, photo.y() + m_frame.y() * s, m_frame.width() * s, m_frame.height() * s);
}

void CropFrameView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SkinColours::panel());
    painter.setPen(SkinColours::frameLine());
    strokePixelFrame(painter, rect());
    if (!hasPhoto()) {
        painter.setPen(SkinColours::text());
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF photo = photoOnScreen();
    // The preview is stretched to this rectangle, so its own resolution does not affect the
    // geometry.
    painter.drawImage(photo, m_preview);

    // Outside the frame the photo is darkened.
    const QRectF frame = frameOnScreen();
    QPainterPath outside;
    outside.addRect(photo);
    outside.addRect(frame);
    // Points inside the frame lie in both rectangles, count as even and stay unfilled, which
    // leaves the darkening to the rest of the photo.
    outside.setFillRule(Qt::OddEvenFill);
    painter.fillPath(outside, QColor(0, 0, 0, 160));

    // The frame, its thirds and its corner handles.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    for (int i = 1; i < 3; ++i) {
        const double x = frame.x() + frame.width() * i / 3;
        const double y = frame.y() + frame.height() * i / 3;
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    }
    painter.setPen(QPen(QColor(240, 214, 138), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 214, 138));
    const double side = kHandle + 1;
    for (const QPointF &corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
        painter.drawRect(QRectF(corner.x() - side / 2, corner.y() - side / 2, side, side));
}

void CropFrameView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton || !hasPhoto())
        return QWidget::mousePressEvent(event);
    // The grip is tested in widget pixels, so the reach of a corner stays the same at every photo
    // scale.
    m_drag = CropFrame::GripAt(frameOnScreen(), event->position(), kHandle);
    m_pressPos = event->position();
    // Each move is computed from this rectangle and not from the last step, so rounding does not
    // add up during a drag.
    m_pressFrame = m_frame;
    showGripCursor(m_drag);
}

void CropFrameView::mouseMoveEvent(QMouseEvent *event)
{
    if (!hasPhoto())
        return;
    // The button state is checked too, so a move without the left button just updates the cursor
    // even if m_drag is still set.
    if (m_drag == FrameGrip::None || !(event->buttons() & Qt::LeftButton)) {
        showGripCursor(CropFrame::GripAt(frameOnScreen(), event->position(), kHandle));
        return;
    }
    const double s = scale();
    if (m_drag == FrameGrip::Move) {
        // Dividing by the scale gives photo pixels: 30 screen pixels at 0.2 move the frame by 150.
        const QPointF moved = (event->position() - m_pressPos) / s;
        changeFrame(CropFrame::Moved(m_pressFrame, QPoint(int(std::lround(moved.x())), int(std::lround(moved.y()))),
                                     m_photo));
        return;
    }
    // A corner follows the pointer's position within the photo, not the distance since the press.
    const QPointF pointer = (event->position() - photoOnScreen().topLeft()) / s;
    changeFrame(CropFrame::Resized(m_pressFrame, m_drag, pointer, m_shape, m_photo));
}

void CropFrameView::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button leaves a left-button drag running.
    if (event->button() == Qt::LeftButton)
        m_drag = FrameGrip::None;
    showGripCursor(hasPhoto() ? CropFrame::GripAt(frameOnScreen(), event->position(), kHandle) : FrameGrip::None);
}

void CropFrameView::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        moveFrameBy(QPoint(-step, 0));
        break;
    case Qt::Key_Right:
        moveFrameBy(QPoint(step, 0));
        break;
    case Qt::Key_Up:
        moveFrameBy(QPoint(0, -step));
        break;
    case Qt::Key_Down:
        moveFrameBy(QPoint(0, step));
        break;
    default:
        // The base class ignores the key, so it travels on to the parent, where a dialog handles
        // Return and Escape.
        QWidget::keyPressEvent(event);
    }
}

void CropFrameView::showGripCursor(FrameGrip grip)
{
    const Qt::CursorShape shape = cursorFor(grip);
    // Moves arrive in quick succession, so the cursor is set only when its shape differs.
    if (cursor().shape() != shape)
        setCursor(shape);
}

}  // namespace album
