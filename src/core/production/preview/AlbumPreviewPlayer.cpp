/*
 * Keeps two parts in step: a clock that plays the album's sound and decides which picture is due,
 * and the engine that composes pictures ahead of it. Commands that jump move the clock first and
 * then the engine, while pausing touches the clock alone. tick() carries the clock's position to
 * the engine and takes the picture due. Before the first successful open() there is no clock, so
 * commands do nothing and the position reads as 0.
 */
#include "core/production/preview/AlbumPreviewPlayer.h"

#include "core/project/Project.h"
#include "core/render/FrameClock.h"

#include <algorithm>

namespace album {

AlbumPreviewPlayer::AlbumPreviewPlayer(const Project &project, const QString &programFolder,
                                       PlaybackClockFactory makeClock, PlaybackClockFactory makeSilentClock,
                                       AlbumPreviewEngine::Options options)
    : m_project(project),
      m_engine(project, programFolder, options),
      m_makeClock(std::move(makeClock)),
      m_makeSilentClock(std::move(makeSilentClock))
{
}

AlbumPreviewPlayer::~AlbumPreviewPlayer()
{
    // The sound stops first, then the worker.
    m_clock.reset();
    m_engine.close();
}

QString AlbumPreviewPlayer::open()
{
    const QString error = m_engine.open();
    if (!error.isEmpty())
        return error;
    // The engine must be open by now: the album's length and the opening video's sound, which the
    // clock is built from, are known only afterwards.
    const PreviewTimeline &timeline = m_engine.timeline();
    const long long opening = m_engine.openingFrames();
    const bool openingSound = m_engine.openingHasSound();
    const qint64 albumMs = AlbumFrameMs(timeline.totalFrames());
    m_clock = std::make_unique<AlbumPreviewClock>(AlbumSoundParts(m_project, opening, openingSound, albumMs), albumMs,
                                                  m_makeClock, m_makeSilentClock);
    return {};
}

bool AlbumPreviewPlayer::playing() const { return m_clock && m_clock->state() == PlaybackState::Playing; }

void AlbumPreviewPlayer::playOrPause()
{
    if (playing())
        pause();
    else
        play();
}

void AlbumPreviewPlayer::play()
{
    if (!m_clock || playing())
        return;
    // At the album's end the clock starts again from 0, and so do the pictures.
    const bool ended = m_clock->state() == PlaybackState::Stopped && m_clock->position() >= m_clock->duration();
    // `ended` is worked out before this call because playing changes the state it is read from.
    // The engine then needs its own seek, as its worker has no pictures left to make once it has
    // passed the last one.
    m_clock->play();
    if (ended)
        m_engine.seek(0);
}

void AlbumPreviewPlayer::pause()
{
    if (m_clock)
        m_clock->pause();
}

void AlbumPreviewPlayer::stop()
{
    if (!m_clock)
        return;
    m_clock->stop();
    m_engine.seek(0);
}

void AlbumPreviewPlayer::seek(long long frame)
{
    const long long total = timeline().totalFrames();
    if (!m_clock || total <= 0)
        return;
    const long long to = std::clamp(frame, 0LL, total - 1);
    m_clock->seek(AlbumFrameMs(to));
    m_engine.seek(to);
}

void AlbumPreviewPlayer::step(int seconds) { seek(SteppedFrame(frame(), seconds, timeline().totalFrames())); }

void AlbumPreviewPlayer::toStart() { seek(0); }

void AlbumPreviewPlayer::toEnd() { seek(timeline().totalFrames() - 1); }

PreviewPicture AlbumPreviewPlayer::tick()
{
    if (!m_clock)
        return {};
    m_clock->tick();
    const long long reached = frame();
    m_engine.setClock(reached);
    return m_engine.take(reached);
}

long long AlbumPreviewPlayer::frame() const
{
    const long long total = timeline().totalFrames();
    if (!m_clock || total <= 0)
        return 0;
    // At 25 pictures a second, 1999 ms gives 49, rounded down so a picture is not due early. The
    // clamp keeps a clock standing at the album's end on the last picture.
    return std::clamp(m_clock->position() * kAlbumFramesPerSecond / 1000, 0LL, total - 1);
}

QString AlbumPreviewPlayer::timeText() const
{
    return AlbumPreviewTimeText(frame()) + QStringLiteral(" / ") + AlbumPreviewTimeText(timeline().totalFrames());
}

}  // namespace album
