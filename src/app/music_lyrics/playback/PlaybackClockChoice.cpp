#include "PlaybackClockChoice.h"

#include "MediaBackends.h"
#include "MediaPlayerClock.h"

#include "music_lyrics/playback/SilentPlaybackClock.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace album {

std::unique_ptr<PlaybackClock> CreatePlaybackClock()
{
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
