#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace album {

// The four quoted values of a script line such as
//   karaoke.add('00:12.340', '00:15.120', '甜[蜜]蜜', '500,600,700');
struct KaraokeAddValues {
    QString startTime;
    QString endTime;
    QString lyric;      // units: "[...]" groups, every other character alone
    QString durations;  // milliseconds per unit, separated by ","
};

// Whether a line counts: its first eleven characters are exactly
// "karaoke.add" (letter case matters, nothing may precede it).
bool isKaraokeAddLine(const QString &line);

// The values of a counted line. Single quotes pair in order of appearance
// (1st with 2nd, 3rd with 4th, ...); a value is the text strictly between a
// pair; values after the fourth are ignored. None for a line with an odd
// number of quotes or fewer than four values.
std::optional<KaraokeAddValues> karaokeAddValues(const QString &line);

// The units of a lyric text: a "[" opens a group that ends at the next "]"
// and forms one unit without its brackets; every other character is a unit
// by itself ("[ab]c[de]" gives ab, c, de). None when a "[" has no "]".
std::optional<QStringList> karaokeUnits(const QString &lyric);

}  // namespace album
