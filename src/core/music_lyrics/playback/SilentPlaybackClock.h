#pragma once

#include "core/music_lyrics/playback/PlaybackClock.h"

#include <functional>

namespace album {

// A clock that plays a song without sound: its position advances in real
// time while it plays and it stops by itself at the song's length. The
// previews use it where there is no sound device.
class SilentPlaybackClock : public PlaybackClock {
public:
    // `now` gives a monotonic time in milliseconds; by default the time
    // since the clock was made.
    explicit SilentPlaybackClock(std::function<qint64()> now = {});

    bool hasSound() const override { return false; }
    void open(const QString &path, qint64 lengthMs) override;
    void close() override;
    bool hasFile() const override { return !m_file.isEmpty(); }
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 ms) override;
    qint64 position() const override;
    qint64 duration() const override { return m_length; }
    PlaybackState state() const override;

private:
    bool ended() const;

    std::function<qint64()> m_now;
    QString m_file;
    qint64 m_length = 0;
    qint64 m_base = 0;       // the position when it last started or held
    qint64 m_startedAt = 0;  // m_now() when it last started
    PlaybackState m_state = PlaybackState::Stopped;
};

}  // namespace album
