#pragma once

#include "core/music_lyrics/playback/PlaybackClock.h"

#include <QString>

#include <memory>

namespace album {

// The clock of a preview, chosen when the preview opens: the song is played
// on the sound device through Qt Multimedia when the machine has an audio
// output and Qt Multimedia can play; otherwise (servers, a machine whose
// sound is off, Qt Multimedia without a backend) the preview runs silently
// on a clock of real time. No player is made at all without an audio output
// or without a usable backend (Qt 6.4 would end the program).
std::unique_ptr<PlaybackClock> CreatePlaybackClock();

// What a preview says once when it plays without sound.
QString NoSoundDeviceText();

// How the previews follow their clock; tests give a clock of their own.
struct PreviewPlayback {
    PlaybackClockFactory makeClock = CreatePlaybackClock;
    // What counts the silent stretches of the album preview; empty: a
    // silent clock of real time.
    PlaybackClockFactory makeSilentClock;
    int tickMs = 10;  // the windows read the clock this often while playing
};

}  // namespace album
