#pragma once

#include "core/music_lyrics/playback/PlaybackClock.h"
#include "core/render/FrameClock.h"

#include <QString>
#include <QVector>

#include <memory>

namespace album {

class Project;

// Milliseconds from the album's start to album picture `frame` (25 a second).
constexpr qint64 AlbumFrameMs(long long frame) { return frame * 1000 / kAlbumFramesPerSecond; }

// One stretch of the album's sound: a file played from its start for
// `lengthMs`, or silence (no path).
struct AlbumSoundPart {
    QString path;
    qint64 startMs = 0;
    qint64 lengthMs = 0;
};

// The album's sound as production joins it: the opening video's own sound
// for the length of the video (when it has sound, or when songs follow it),
// then the songs one after the other for their lengths, then silence to the
// album's end.
QVector<AlbumSoundPart> AlbumSoundParts(const Project &project, long long openingFrames, bool openingHasSound,
                                        qint64 albumMs);

// The album preview's clock: it plays the album's sound parts one after the
// other through clocks of `makeClock` (the sound device, or a silent clock
// of real time where there is none) and gives the time in the album from the
// part playing. Silence between and after the songs runs on a clock of
// `makeSilentClock` (by default a SilentPlaybackClock of real time); so does
// a song that cannot be played, so the album's time goes on through it. The
// window calls tick() while playing so the next part starts when one ends.
class AlbumPreviewClock {
public:
    AlbumPreviewClock(QVector<AlbumSoundPart> parts, qint64 albumMs, PlaybackClockFactory makeClock,
                      PlaybackClockFactory makeSilentClock = {});
    ~AlbumPreviewClock();

    // Whether the album is heard (false when there is no sound device).
    bool hasSound() const;
    void play();
    void pause();
    // Back to 0, stopped.
    void stop();
    // Jumps to `ms` (kept inside the album), playing on if it was playing.
    void seek(qint64 ms);
    // Starts the next part when the one playing has ended; stops at the
    // album's end.
    void tick();
    // Milliseconds into the album.
    qint64 position() const;
    qint64 duration() const { return m_albumMs; }
    PlaybackState state() const { return m_state; }
    // Why a part could not be played, once one could not.
    QString error() const { return m_error; }

    // The album's sound parts, in play order.
    const QVector<AlbumSoundPart> &parts() const { return m_parts; }
    // The part playing or held, -1 when stopped.
    int part() const { return m_part; }

private:
    void openPart(int part, qint64 offsetMs);
    // Goes on with the part reached on the silent clock, from `offsetMs`.
    void countSilently(qint64 offsetMs);
    PlaybackClock &silentClock();
    int partAt(qint64 ms) const;

    QVector<AlbumSoundPart> m_parts;
    qint64 m_albumMs = 0;
    PlaybackClockFactory m_makeClock;
    PlaybackClockFactory m_makeSilentClock;
    std::unique_ptr<PlaybackClock> m_sound;   // plays the files
    std::unique_ptr<PlaybackClock> m_silent;  // counts silent parts
    PlaybackClock *m_current = nullptr;
    int m_part = -1;
    PlaybackState m_state = PlaybackState::Stopped;
    qint64 m_endedAt = -1;  // position kept once the album has ended
    QString m_error;
};

}  // namespace album
