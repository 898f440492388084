#include "music_lyrics/lrc/LrcTimeline.h"

namespace album {

namespace {

QString twoDigits(int value)
{
    return value < 10 ? QLatin1Char('0') + QString::number(value) : QString::number(value);
}

}  // namespace

QString lrcClockOfSecond(int seconds)
{
    return twoDigits((seconds / 60) % 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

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
