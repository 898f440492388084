/*
 * Derives a song's clock text and frame count from the same whole seconds: 61999 ms counts as 61
 * s, giving 00:01:01 and 1525 frames.
 */
#include "core/music_lyrics/import/SongLength.h"

#include "core/platform/ClockText.h"

namespace album {

namespace {

// Zero and negative lengths count as 0.
qint64 wholeSeconds(qint64 milliseconds) { return milliseconds > 0 ? milliseconds / 1000 : 0; }

}  // namespace

QString SongClockText(qint64 milliseconds)
{
    const qint64 seconds = wholeSeconds(milliseconds);
    return QStringLiteral("00:") + twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

qint64 SongFrames(qint64 milliseconds) { return wholeSeconds(milliseconds) * 25; }

}  // namespace album
