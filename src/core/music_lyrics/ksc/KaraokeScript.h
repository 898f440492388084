#pragma once

#include <QString>
#include <QVector>

namespace album {

// One sung unit of a karaoke line: a character, or a "[...]" group.
struct KaraokeUnit {
    QString text;
    int frames = 0;        // album frames the unit is sung for (0: wiped at once)
    int width = 0;         // pixels, measured with the layout's measuring font
    int runningWidth = 0;  // sum of the widths of this unit and all before it
    int step = 0;          // pixels per frame the sung text widens by
};

// One counted script line (a "karaoke.add" record), in file order.
struct KaraokeLine {
    QString startTime;  // "开始时间", e.g. "01:02.500"
    QString endTime;    // "结束时间"
    QString lyric;      // "歌词内容", with its [ ] groups
    QString durations;  // "歌词速度", milliseconds separated by ","
    QString appearKey;  // "出现秒数": "mm:ss" of start seconds - 1
    QString hideKey;    // "隐去秒数": "mm:ss" of end seconds + 1
    QString rollKey;    // "滚动秒数": first five characters of the start time
    bool upperRow = true;  // "A or B": "A" (upper row) for the 1st, 3rd, ... line, "B" (lower row) for the others
    QString shownText;  // "处理后的歌词": the units joined, in simplified or traditional characters
    int durationCount = 0;  // values in the duration list
    int fileLine = 0;       // 1-based line of the file it came from
    // Every text unit. A unit without a duration value (the list is shorter)
    // has 0 frames; values beyond the last unit are not used.
    QVector<KaraokeUnit> units;

    QString aOrB() const { return upperRow ? QStringLiteral("A") : QStringLiteral("B"); }
};

// The lines of one karaoke script. Lines that begin with "karaoke.add" but
// cannot be read (too few quoted values, an odd number of quotes, a "[" with
// no "]", a start or end time that is not "mm:ss") are left out and their
// file lines listed in `skippedLines`; the other lines keep their order and
// their A/B rows. `error` names a file that could not be read.
struct KaraokeScript {
    QVector<KaraokeLine> lines;
    QVector<int> skippedLines;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

}  // namespace album
