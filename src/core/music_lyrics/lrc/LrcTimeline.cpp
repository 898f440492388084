/*
 * Finds the lyric for a moment by comparing clock texts from the front of the timeline.
 */
#include "core/music_lyrics/lrc/LrcTimeline.h"

#include "core/platform/ClockText.h"

namespace album {

QString lrcClockOfSecond(int seconds) { return clockTextOfSeconds(seconds); }

// The result points into `timeline.entries`, so it must not be used after that list changes or is
// destroyed.
const TimedLine *lineAtTime(const LrcTimeline &timeline, const QString &clock)
{
    for (const TimedLine &entry : timeline.entries) {
        if (entry.time.startsWith(clock, Qt::CaseInsensitive))
            return &entry;
    }
    return nullptr;
}

const TimedLine *lineAtSecond(const LrcTimeline &timeline, int seconds)
{
    return lineAtTime(timeline, lrcClockOfSecond(seconds));
}

}  // namespace album
