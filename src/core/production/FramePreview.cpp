#include "production/FramePreview.h"

namespace album {

bool FramePreview::offer(const QImage &frame)
{
    if (frame.isNull() || (m_since.isValid() && m_since.elapsed() < m_intervalMs))
        return false;
    m_since.restart();
    m_picture = frame.scaled(m_box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ++m_pictures;
    return true;
}

}  // namespace album
