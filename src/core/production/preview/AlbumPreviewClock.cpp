/*
 * Lays the album's sound out as parts placed end to end and plays them as one timeline. One clock
 * plays files and another counts silence; `m_current` points at the one running part `m_part`, and
 * the album's time is that part's start plus the clock's own time. openPart() switches clocks
 * without starting them, so its callers call play(). tick() moves on when a part ends and falls
 * back to silence when a file fails.
 */
#include "core/production/preview/AlbumPreviewClock.h"

#include "core/music_lyrics/playback/SilentPlaybackClock.h"
#include "core/project/Project.h"

#include <algorithm>

namespace album {

namespace {

// What a silent clock is opened with: it counts the time of any song it has.
const QString &silenceName()
{
    static const QString name = QStringLiteral("（无声）");
    return name;
}

}  // namespace

QVector<AlbumSoundPart> AlbumSoundParts(const Project &project, long long openingFrames, bool openingHasSound,
                                        qint64 albumMs)
{
    QVector<AlbumSoundPart> parts;
    qint64 reached = 0;
    // Parts follow one another without a gap; none reaches past the album's end.
    const auto add = [&](const QString &path, qint64 lengthMs) {
        // With 5000 ms of the album left, a song of 8000 ms is cut to 5000, and the songs after it
        // get nothing and are dropped.
        lengthMs = std::min(lengthMs, albumMs - reached);
        if (lengthMs <= 0)
            return;
        parts.append({path, reached, lengthMs});
        reached += lengthMs;
    };
    const Table &music = project.MusicTable;
    const QString &opening = project.settings.OpeningVideoPath;
    // A silent opening video before no songs leaves the whole album silent.
    if (!opening.isEmpty() && openingFrames > 0 && (openingHasSound || !music.isEmpty()))
        add(openingHasSound ? opening : QString(), AlbumFrameMs(openingFrames));
    for (int row = 0; row < music.rowCount(); ++row)
        add(music.cell(row, MusicCol::Location), AlbumFrameMs(music.cell(row, MusicCol::FramesNeeded).toLongLong()));
    // Adds nothing when the songs already reach the album's end.
    add(QString(), albumMs - reached);
    return parts;
}

AlbumPreviewClock::AlbumPreviewClock(QVector<AlbumSoundPart> parts, qint64 albumMs, PlaybackClockFactory makeClock,
                                     PlaybackClockFactory makeSilentClock)
    : m_parts(std::move(parts)),
      m_albumMs(std::max<qint64>(0, albumMs)),
      m_makeClock(std::move(makeClock)),
      m_makeSilentClock(std::move(makeSilentClock))
{
    if (!m_makeSilentClock)
        m_makeSilentClock = [] { return std::make_unique<SilentPlaybackClock>(); };
    // The file clock is made at once so hasSound() can answer before anything plays; the silent
    // one waits until it is needed.
    m_sound = m_makeClock();
}

AlbumPreviewClock::~AlbumPreviewClock()
{
    // The sound stops before the clocks go.
    if (m_current)
        m_current->stop();
}

bool AlbumPreviewClock::hasSound() const { return m_sound && m_sound->hasSound(); }

PlaybackClock &AlbumPreviewClock::silentClock()
{
    if (!m_silent)
        m_silent = m_makeSilentClock();
    return *m_silent;
}

int AlbumPreviewClock::partAt(qint64 ms) const
{
    // Finds the first part starting after `ms` and steps back one. With starts at 0, 2000 and
    // 5000, time 1999 gives part 0 and 2000 gives part 1.
    const auto after = std::upper_bound(m_parts.cbegin(), m_parts.cend(), ms,
                                        [](qint64 at, const AlbumSoundPart &part) { return at < part.startMs; });
    return std::max(0, int(after - m_parts.cbegin()) - 1);
}

void AlbumPreviewClock::openPart(int part, qint64 offsetMs)
{
    const AlbumSoundPart &next = m_parts[part];
    PlaybackClock *clock = next.path.isEmpty() ? &silentClock() : m_sound.get();
    // The other clock is stopped first, so two parts are not running together.
    if (m_current && m_current != clock)
        m_current->stop();
    m_part = part;
    m_current = clock;
    clock->open(next.path.isEmpty() ? silenceName() : next.path, next.lengthMs);
    if (!clock->error().isEmpty()) {
        countSilently(offsetMs);
        return;
    }
    if (offsetMs > 0)
        clock->seek(offsetMs);
}

void AlbumPreviewClock::countSilently(qint64 offsetMs)
{
    // The error is copied before the file clock is stopped, and stays readable through error()
    // after later parts play.
    if (m_current == m_sound.get() && !m_sound->error().isEmpty()) {
        m_error = m_sound->error();
        m_sound->stop();
    }
    PlaybackClock &silent = silentClock();
    // `m_part` does not change, so position() goes on within the same part.
    m_current = &silent;
    silent.open(silenceName(), m_parts[m_part].lengthMs);
    if (offsetMs > 0)
        silent.seek(offsetMs);
}

void AlbumPreviewClock::play()
{
    if (m_parts.isEmpty() || m_state == PlaybackState::Playing)
        return;
    // After stop() and after the album's end it plays from the start.
    if (m_state == PlaybackState::Stopped || !m_current) {
        // Without this position() would go on giving the album's end.
        m_endedAt = -1;
        openPart(0, 0);
    }
    m_current->play();
    m_state = PlaybackState::Playing;
}

void AlbumPreviewClock::pause()
{
    // A part that has just ended hands over first, so the hold is in the right one.
    tick();
    // The tick above may have reached the album's end, leaving nothing to hold.
    if (m_state != PlaybackState::Playing)
        return;
    m_current->pause();
    m_state = PlaybackState::Paused;
}

void AlbumPreviewClock::stop()
{
    if (m_current)
        m_current->stop();
    m_current = nullptr;
    m_part = -1;
    m_endedAt = -1;
    m_state = PlaybackState::Stopped;
}

void AlbumPreviewClock::seek(qint64 ms)
{
    if (m_parts.isEmpty())
        return;
    const bool playing = m_state == PlaybackState::Playing;
    // An album of 10000 ms can be sought to 9999 at most, which still lies inside its last part.
    const qint64 to = std::clamp<qint64>(ms, 0, m_albumMs - 1);
    const int part = partAt(to);
    const qint64 offset = to - m_parts[part].startMs;
    m_endedAt = -1;
    // Within the open part only the clock moves; the file is not opened again, and a part being
    // counted silently stays silent.
    if (part == m_part && m_current)
        m_current->seek(offset);
    else
        openPart(part, offset);
    if (playing)
        m_current->play();
    // Seeking while stopped leaves the clock paused, so that play() goes on from here instead of
    // opening part 0.
    m_state = playing ? PlaybackState::Playing : PlaybackState::Paused;
}

void AlbumPreviewClock::tick()
{
    if (m_state != PlaybackState::Playing || !m_current)
        return;
    const AlbumSoundPart &part = m_parts[m_part];
    // A song that cannot be played is counted silently from the time it had reached.
    if (m_current == m_sound.get() && !m_sound->error().isEmpty()) {
        countSilently(std::clamp<qint64>(m_sound->position(), 0, part.lengthMs));
        m_current->play();
        return;
    }
    // A part is over when its clock no longer plays or has reached the part's length, so a file
    // longer than its part is cut off there.
    if (m_current->state() == PlaybackState::Playing && m_current->position() < part.lengthMs)
        return;
    if (m_part + 1 >= m_parts.size()) {
        m_current->stop();
        m_current = nullptr;
        m_part = -1;
        // With no current clock position() would fall back to 0; this holds it at the end.
        m_endedAt = m_albumMs;
        m_state = PlaybackState::Stopped;
        return;
    }
    openPart(m_part + 1, 0);
    m_current->play();
}

qint64 AlbumPreviewClock::position() const
{
    if (m_endedAt >= 0)
        return m_endedAt;
    if (m_part < 0 || !m_current)
        return 0;
    const AlbumSoundPart &part = m_parts[m_part];
    // Until tick() hands over, the clock may run past its part; the clamp keeps the album's time
    // from passing the next part's start.
    return part.startMs + std::clamp<qint64>(m_current->position(), 0, part.lengthMs);
}

}  // namespace album
