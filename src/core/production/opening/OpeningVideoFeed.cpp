/*
 * Hands out the opening video's pictures in order while a worker thread decodes the one after.
 * Both threads use the same clip, so advance() collects the pending result before it starts the
 * next decode.
 */
#include "core/production/opening/OpeningVideoFeed.h"

#include "core/production/opening/VideoClip.h"

namespace album {

OpeningVideoFeed::OpeningVideoFeed(const QString &path, QSize frameSize)
    : m_path(path), m_frameSize(frameSize), m_clip(std::make_unique<VideoClip>(path))
{
    m_frames = m_clip->frameCount();
    m_hasSound = m_clip->hasSound();
    m_picture = m_clip->frame(0, m_frameSize);
    decodeAhead();
}

OpeningVideoFeed::~OpeningVideoFeed()
{
    // The worker holds a bare pointer to the clip, so it must finish before the clip is destroyed.
    if (m_ahead.valid())
        m_ahead.wait();
}

void OpeningVideoFeed::decodeAhead()
{
    if (m_current + 1 >= m_frames)
        return;
    VideoClip *clip = m_clip.get();
    const long long k = m_current + 1;
    const QSize box = m_frameSize;
    m_ahead = std::async(std::launch::async, [clip, k, box] { return clip->frame(k, box); });
}

void OpeningVideoFeed::advance()
{
    if (m_current + 1 >= m_frames)
        return;
    m_picture = m_ahead.valid() ? m_ahead.get() : m_clip->frame(m_current + 1, m_frameSize);
    ++m_current;
    decodeAhead();
}

}  // namespace album
