#pragma once

#include "core/workspace/FadeCycle.h"

#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <functional>

namespace album {

// A borderless window in the hint colours (white text on colour 4456584) with
// rounded corners, that fades in by its FadeCycle next to the pointer. It
// never takes focus, never activates and lets the mouse through.
class FadingWindow : public QWidget {
    Q_OBJECT
public:
    using Timings = FadeCycle::Timings;

    int counter() const { return m_cycle.counter(); }
    bool isFadingIn() const { return m_cycle.isFadingIn(); }
    bool isFadingOut() const { return m_cycle.isFadingOut(); }
    const FadeCycle &cycle() const { return m_cycle; }

    // Where the pointer is when a fade-in tick places the window (default QCursor::pos()).
    void setPointerSource(std::function<QPoint()> pointer);

protected:
    // `cornerEllipse`: width and height of the ellipse that rounds each corner.
    FadingWindow(Timings timings, int cornerEllipse, QWidget *parent);

    // The window's top left corner for the pointer at `pointer`.
    virtual QPoint fadeInPosition(QPoint pointer) const = 0;

    FadeCycle &fadeCycle() { return m_cycle; }
    // Resizes the window and cuts its rounded shape at once (a hidden window
    // gets its resize event only when shown).
    void resizeRounded(QSize size);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    FadeCycle m_cycle;
    int m_cornerEllipse;
    std::function<QPoint()> m_pointer;
};

// A `size` rectangle whose corners are rounded by `cornerEllipse` x `cornerEllipse` ellipses.
QRegion roundedWindowRegion(QSize size, int cornerEllipse);

}  // namespace album
