#pragma once

#include <QString>
#include <QVector>

namespace album {

// One timed line of an LRC file: the text between a pair of square brackets
// (such as "01:23.45") and the lyric that follows it (possibly empty). ID
// records have the same shape, with "ti", "ar", "al" or "by" as time text and
// the tag's value as text.
struct TimedLine {
    QString time;
    QString text;

    friend bool operator==(const TimedLine &, const TimedLine &) = default;
};

// The timed lines of one LRC file, in reading order (not sorted by time):
// entry 0 is always ("00:00", ""), then the lyric records, then the ID
// records. Reading a file gives a new timeline; `error` names a file that
// could not be read (the timeline is then empty, without entry 0).
struct LrcTimeline {
    QVector<TimedLine> entries;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// The "mm:ss" key of a whole second within a song: minutes taken modulo 60,
// both parts with two digits.
QString lrcClockOfSecond(int seconds);

// The line to show at the clock text `clock` ("mm:ss"): the first entry,
// from entry 0, whose time text begins with the clock, letter case ignored;
// nullptr when none does (the caller then keeps what it shows). Only whole
// seconds count, so [02:03.99] and [02:03] both show at 02:03, and entry 0
// blanks the display during second 0.
const TimedLine *lineAtTime(const LrcTimeline &timeline, const QString &clock);
const TimedLine *lineAtSecond(const LrcTimeline &timeline, int seconds);

}  // namespace album
