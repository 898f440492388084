#include "app/music_lyrics/playback/MediaBackends.h"

#include <gtest/gtest.h>

using namespace album;

namespace {

// Qt 6.4 ends the program when a player is made without a backend: the
// previews ask first and fall back to the silent clock.
TEST(MediaBackendsTest, APlayerIsMadeOnlyWithTheRequestedOrAnyInstalledBackend)
{
    const struct {
        QStringList installed;
        const char *requested;
        bool usable;
    } cases[] = {
        {{}, "", false},
        {{}, "ffmpeg", false},
        {{"ffmpeg"}, "", true},
        {{"ffmpeg"}, "ffmpeg", true},
        {{"ffmpeg"}, "gstreamer", false},
        {{"ffmpeg", "gstreamer"}, "gstreamer", true},
        {{"ffmpeg", "gstreamer"}, "bogus", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MediaBackendUsable(c.installed, QLatin1String(c.requested)), c.usable)
            << c.installed.join(QLatin1Char(',')).toStdString() << " / " << c.requested;
}

}  // namespace
