/*
 * Derives the position on demand from a base plus the time since the last start, so no timer has
 * to tick. play() and seek() set a new start time, while pause() and stop() fix the base. The
 * stored state stays Playing after the song runs out; state() reports that as Stopped.
 */
#include "core/music_lyrics/playback/SilentPlaybackClock.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>

namespace album {

SilentPlaybackClock::SilentPlaybackClock(std::function<qint64()> now) : m_now(std::move(now))
{
    if (!m_now) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        // The lambda shares ownership of the timer, which keeps it alive in every copy of the
        // function.
        m_now = [timer] { return timer->elapsed(); };
    }
}

void SilentPlaybackClock::open(const QString &path, qint64 lengthMs)
{
    m_file = path;
    m_length = std::max<qint64>(0, lengthMs);
    stop();
}

void SilentPlaybackClock::close()
{
    m_file.clear();
    m_length = 0;
    stop();
}

bool SilentPlaybackClock::ended() const
{
    // With base 2000, start 500 and length 5000, the song ends when m_now() gives 3500.
    return m_state == PlaybackState::Playing && m_base + (m_now() - m_startedAt) >= m_length;
}

void SilentPlaybackClock::play()
{
    // Restarting a running song would throw it back to m_base.
    if (!hasFile() || (m_state == PlaybackState::Playing && !ended()))
        return;
    if (state() == PlaybackState::Stopped)
        m_base = 0;
    m_startedAt = m_now();
    m_state = PlaybackState::Playing;
}

void SilentPlaybackClock::pause()
{
    if (m_state != PlaybackState::Playing || ended())
        return;
    // Must come before the state changes, since position() adds elapsed time only while Playing.
    m_base = position();
    m_state = PlaybackState::Paused;
}

void SilentPlaybackClock::stop()
{
    m_base = 0;
    m_state = PlaybackState::Stopped;
}

void SilentPlaybackClock::seek(qint64 ms)
{
    if (!hasFile())
        return;
    // Read before the base moves; a song that had ended counts as not playing and so becomes
    // paused.
    const bool playing = state() == PlaybackState::Playing;
    m_base = std::clamp<qint64>(ms, 0, m_length);
    m_startedAt = m_now();
    m_state = playing ? PlaybackState::Playing : PlaybackState::Paused;
}

qint64 SilentPlaybackClock::position() const
{
    if (m_state != PlaybackState::Playing)
        return m_base;
    return std::min(m_length, m_base + (m_now() - m_startedAt));
}

PlaybackState SilentPlaybackClock::state() const { return ended() ? PlaybackState::Stopped : m_state; }

}  // namespace album
