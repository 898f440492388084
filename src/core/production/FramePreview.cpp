/*
 * Keeps a throttled, scaled copy of the offered frames.
 */
#include "core/production/FramePreview.h"

namespace album {

bool FramePreview::offer(const QImage &frame)
{
    if (frame.isNull() || (m_since.isValid() && m_since.elapsed() < m_intervalMs))
        return false;
    m_since.restart();
    const QSize shape = m_shape.isEmpty() ? frame.size() : m_shape;
    // A 1280 x 720 shape in a 320 x 320 box gives 320 x 180; the frame is then stretched to
    // exactly that.
    m_picture = frame.scaled(shape.scaled(m_box, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    ++m_pictures;
    return true;
}

}  // namespace album
