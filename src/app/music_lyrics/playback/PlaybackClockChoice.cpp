/*
 * Picks the clock that drives a preview, falling back to the silent one at two points, before and
 * after a player is made.
 */
#include "app/music_lyrics/playback/PlaybackClockChoice.h"

#include "app/music_lyrics/playback/MediaBackends.h"
#include "app/music_lyrics/playback/MediaPlayerClock.h"

#include "core/music_lyrics/playback/SilentPlaybackClock.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace album {

std::unique_ptr<PlaybackClock> CreatePlaybackClock()
{
    // The order matters: both tests must come before the player is constructed, and without an
    // audio output the plugin folders are not even searched.
    if (QMediaDevices::audioOutputs().isEmpty()
        || !MediaBackendUsable(InstalledMediaBackends(), qEnvironmentVariable("QT_MEDIA_BACKEND")))
        return std::make_unique<SilentPlaybackClock>();
    auto player = std::make_unique<MediaPlayerClock>();
    if (!player->available())
        return std::make_unique<SilentPlaybackClock>();
    return player;
}

QString NoSoundDeviceText() { return QStringLiteral("没有找到声音设备，预览没有声音。"); }

}  // namespace album
