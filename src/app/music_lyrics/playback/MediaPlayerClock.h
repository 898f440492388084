#pragma once

#include "core/music_lyrics/playback/PlaybackClock.h"

#include <QElapsedTimer>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace album {

// Plays the song on the default sound device through Qt Multimedia. The
// position is the player's, carried forward between the player's own
// updates (by the time since its last one, a little at most) so that lyrics
// move smoothly; it never goes back while the song plays.
class MediaPlayerClock : public PlaybackClock {
public:
    MediaPlayerClock();
    ~MediaPlayerClock() override;

    // Whether Qt Multimedia has a backend that can play at all.
    bool available() const;

    bool hasSound() const override { return true; }
    void open(const QString &path, qint64 lengthMs) override;
    void close() override;
    bool hasFile() const override { return !m_file.isEmpty(); }
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 ms) override;
    qint64 position() const override;
    qint64 duration() const override;
    PlaybackState state() const override;
    QString error() const override { return m_error; }

private:
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
    QString m_file;
    qint64 m_length = 0;
    PlaybackState m_wanted = PlaybackState::Stopped;
    bool m_ended = false;
    QString m_error;

    // Carrying the position forward between the player's updates.
    mutable qint64 m_lastReported = -1;
    mutable QElapsedTimer m_sinceReport;
    mutable qint64 m_lastGiven = 0;
    // A seek the player has not reported yet: its target, and the position
    // the player reported when it was asked (-1: none under way).
    mutable qint64 m_seekTarget = -1;
    qint64 m_reportedAtSeek = -1;
};

}  // namespace album
