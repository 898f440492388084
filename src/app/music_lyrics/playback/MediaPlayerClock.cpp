#include "app/music_lyrics/playback/MediaPlayerClock.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>

namespace album {

namespace {

// The player reports its position every few tens of milliseconds at least;
// the position is never carried further than this past its last report.
constexpr qint64 kMaxCarryMs = 120;

}  // namespace

MediaPlayerClock::MediaPlayerClock()
    : m_player(std::make_unique<QMediaPlayer>()),
      m_output(std::make_unique<QAudioOutput>(QMediaDevices::defaultAudioOutput()))
{
    m_player->setAudioOutput(m_output.get());
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, m_player.get(),
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia)
                             m_ended = true;
                         // A seek asked while the song was still loading is made again now.
                         if (status == QMediaPlayer::LoadedMedia && m_seekTarget > 0)
                             m_player->setPosition(m_seekTarget);
                     });
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(),
                     [this](QMediaPlayer::Error error, const QString &text) {
                         if (error != QMediaPlayer::NoError)
                             m_error = text.isEmpty() ? QStringLiteral("无法播放这个音乐文件。") : text;
                     });
    m_sinceReport.start();
}

MediaPlayerClock::~MediaPlayerClock()
{
    // The player lets go of its output before the output goes.
    m_player->stop();
    m_player->setAudioOutput(nullptr);
}

bool MediaPlayerClock::available() const { return m_player->isAvailable(); }

void MediaPlayerClock::open(const QString &path, qint64 lengthMs)
{
    m_player->stop();
    m_error.clear();
    m_file = path;
    m_length = std::max<qint64>(0, lengthMs);
    m_player->setSource(QUrl::fromLocalFile(path));
    stop();
}

void MediaPlayerClock::close()
{
    m_player->stop();
    m_player->setSource(QUrl());
    m_file.clear();
    m_length = 0;
    m_error.clear();
    stop();
}

void MediaPlayerClock::play()
{
    if (!hasFile() || !m_error.isEmpty())
        return;
    if (m_ended) {
        m_ended = false;
        m_player->setPosition(0);
        m_lastGiven = 0;
    }
    m_wanted = PlaybackState::Playing;
    m_player->play();
}

void MediaPlayerClock::pause()
{
    if (state() != PlaybackState::Playing)
        return;
    m_lastGiven = position();
    m_wanted = PlaybackState::Paused;
    m_player->pause();
}

void MediaPlayerClock::stop()
{
    m_player->stop();
    m_player->setPosition(0);
    m_wanted = PlaybackState::Stopped;
    m_ended = false;
    m_lastGiven = 0;
    m_lastReported = -1;
    m_seekTarget = -1;
}

void MediaPlayerClock::seek(qint64 ms)
{
    if (!hasFile() || !m_error.isEmpty())
        return;
    const qint64 target = std::clamp<qint64>(ms, 0, std::max<qint64>(0, duration()));
    // A song that has played to its end is no longer playing: it holds.
    const bool holds = m_wanted == PlaybackState::Stopped || m_ended;
    m_ended = false;
    m_reportedAtSeek = m_player->position();
    m_player->setPosition(target);
    // The position starts again from the target: nothing carried forward
    // from before the seek counts any more.
    m_seekTarget = target;
    m_lastGiven = target;
    m_lastReported = -1;
    m_sinceReport.restart();
    if (holds) {
        m_wanted = PlaybackState::Paused;
        m_player->pause();
    }
}

qint64 MediaPlayerClock::position() const
{
    if (m_ended)
        return duration();
    qint64 reported = m_player->position();
    if (m_seekTarget >= 0) {
        // Until the player reports a new position it still gives the one
        // from before the seek.
        if (reported == m_reportedAtSeek && reported != m_seekTarget)
            reported = m_seekTarget;
        else
            m_seekTarget = -1;
    }
    if (reported != m_lastReported) {
        m_lastReported = reported;
        m_sinceReport.restart();
    }
    if (m_wanted != PlaybackState::Playing)
        return m_wanted == PlaybackState::Paused ? m_lastGiven : reported;
    qint64 position = reported;
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        position += std::min(m_sinceReport.elapsed(), kMaxCarryMs);
    m_lastGiven = std::clamp(position, m_lastGiven, std::max(m_lastGiven, duration()));
    return m_lastGiven;
}

qint64 MediaPlayerClock::duration() const
{
    const qint64 known = m_player->duration();
    return known > 0 ? known : m_length;
}

PlaybackState MediaPlayerClock::state() const
{
    if (m_ended || !m_error.isEmpty())
        return PlaybackState::Stopped;
    return m_wanted;
}

}  // namespace album
