#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QSize>

namespace album {

// The small picture of the frame being encoded that the production window
// shows: at most one new picture per interval, scaled to fit a box keeping
// the frame's shape. Frames offered in between cost nothing. A frame composed
// at another pixel shape (a disc frame) is shown at the shape set.
class FramePreview {
public:
    FramePreview(QSize box, int intervalMs) : m_box(box), m_intervalMs(intervalMs) {}

    // The shape frames are shown at (the album frame W x H); by default the
    // shape of each frame offered.
    void setShape(QSize shape) { m_shape = shape; }

    // Takes `frame` when the interval has passed since the last picture;
    // true when picture() changed.
    bool offer(const QImage &frame);
    const QImage &picture() const { return m_picture; }
    int pictures() const { return m_pictures; }

private:
    QSize m_box;
    QSize m_shape;
    int m_intervalMs;
    QElapsedTimer m_since;
    QImage m_picture;
    int m_pictures = 0;
};

}  // namespace album
