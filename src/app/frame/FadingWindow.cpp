#include "app/frame/FadingWindow.h"

#include "app/frame/SkinStyle.h"

#include <QCursor>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace album {

QRegion roundedWindowRegion(QSize size, int cornerEllipse)
{
    // Row by row: a corner pixel stays when its centre lies within the
    // corner's ellipse drawn half a pixel inside the edge, so even a 3 x 3
    // ellipse takes the corner pixel away.
    const qreal radius = cornerEllipse / 2.0;
    const qreal inner = radius - 0.5;
    const auto inset = [&](int row) {
        const qreal dy = std::abs(row + 0.5 - radius);
        if (row + 0.5 >= radius)
            return 0;
        const qreal reach = dy > inner ? 0.0 : std::sqrt(inner * inner - dy * dy);
        return std::max(0, static_cast<int>(std::ceil(radius - 0.5 - reach - 1e-9)));
    };
    QRegion region;
    const int w = size.width();
    const int h = size.height();
    for (int y = 0; y < h; ++y) {
        const int cut = std::max(inset(y), inset(h - 1 - y));
        const int left = std::min(cut, w / 2);
        region += QRect(left, y, w - 2 * left, 1);
    }
    return region;
}

FadingWindow::FadingWindow(Timings timings, int cornerEllipse, QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput),
      m_cycle(timings),
      m_cornerEllipse(cornerEllipse),
      m_pointer([] { return QCursor::pos(); })
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The program's style sheet colours every widget's text; these windows
    // keep white, and a little dimmer for lines marked "dim".
    setStyleSheet(QStringLiteral("QLabel { background: transparent; color: #ffffff; }"
                                 "QLabel[dim=\"true\"] { color: #e8c8dc; }"));

    connect(&m_cycle, &FadeCycle::showRequested, this, [this] {
        move(fadeInPosition(m_pointer()));
        show();
    });
    connect(&m_cycle, &FadeCycle::hideRequested, this, &QWidget::hide);
    connect(&m_cycle, &FadeCycle::opacityChanged, this, &QWidget::setWindowOpacity);
}

void FadingWindow::setPointerSource(std::function<QPoint()> pointer) { m_pointer = std::move(pointer); }

void FadingWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SkinColours::hintBackground());
}

void FadingWindow::resizeRounded(QSize size)
{
    resize(size);
    setMask(roundedWindowRegion(size, m_cornerEllipse));
}

void FadingWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setMask(roundedWindowRegion(size(), m_cornerEllipse));
}

}  // namespace album
