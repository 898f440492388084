#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace album {

enum class PlaybackState { Stopped, Playing, Paused };

// The song a preview plays and the time it has reached. The previews draw
// their lyrics from position(), so whatever plays the song (the sound device,
// or only a clock when there is none) the lyrics keep to it.
class PlaybackClock {
public:
    virtual ~PlaybackClock() = default;

    // Whether the song is heard; false for a clock that only counts time.
    virtual bool hasSound() const = 0;

    // Opens the song at `path`, stopped at 0. `lengthMs` is its length as the
    // program measured it; a clock that learns the length from the song
    // itself may report that instead.
    virtual void open(const QString &path, qint64 lengthMs) = 0;
    // Forgets the song.
    virtual void close() = 0;
    virtual bool hasFile() const = 0;

    // Plays from the position reached; after the end or stop() from 0.
    virtual void play() = 0;
    // Holds the position.
    virtual void pause() = 0;
    // Back to 0, stopped.
    virtual void stop() = 0;
    // Moves to `ms` into the song (kept inside it): a playing song plays on
    // from there; otherwise it holds there, paused, and play() goes on from
    // there.
    virtual void seek(qint64 ms) = 0;

    // Milliseconds into the song.
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    // Stopped also once the song has played to its end (position() is then
    // its length) and after an error.
    virtual PlaybackState state() const = 0;
    // Why the song cannot be played, once it cannot.
    virtual QString error() const { return {}; }
};

using PlaybackClockFactory = std::function<std::unique_ptr<PlaybackClock>()>;

}  // namespace album
