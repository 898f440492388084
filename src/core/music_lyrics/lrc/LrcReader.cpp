/*
 * Builds a lyric timeline from LRC lines. Lines are first divided into tag lines and lyric lines,
 * and brackets in the lyric lines are paired into records. ID records found among these then go
 * back to the tag lines, which must happen before the tag lines are turned into the closing
 * records.
 */
#include "core/music_lyrics/lrc/LrcReader.h"

#include "core/music_lyrics/lrc/LyricsTextFile.h"

#include <array>

namespace album {

namespace {

// The records of one lyric line, right to left. Positions are 0-based here.
// Returns false when a "[" cannot be paired with a "]" to its right.
bool recordsOfLyricLine(QString line, QVector<TimedLine> &records)
{
    // The n-th "[" pairs with the n-th "]", both counted from the right, by order and not by
    // nesting.
    QVector<qsizetype> closes;
    QVector<qsizetype> opens;
    QString current;
    // Gathered apart from `records`, so a line that fails half way adds nothing.
    QVector<TimedLine> found;
    for (qsizetype p = line.size() - 2; p >= 0; --p) {
        const QChar c = line[p];
        if (c == QLatin1Char(']')) {
            closes.append(p);
            continue;
        }
        if (c != QLatin1Char('['))
            continue;
        opens.append(p);
        const qsizetype k = opens.size() - 1;
        if (k >= closes.size())
            return false;
        const qsizetype close = closes[k];
        const QString time = line.mid(p + 1, close - p - 1);
        if (k > 0 && close + 1 == opens[k - 1]) {
            // Stacked tags ([a][b]text) share the text of the tag to their right.
        } else {
            current = close + 1 < line.size() ? line.mid(close + 1) : QString();
        }
        found.append({time, current});
        // The cut ends the text of the next tag to the left: in "[00:10]a[00:12]b" it leaves
        // "[00:10]a", so that record gets "a" alone.
        line.truncate(p);
    }
    records += found;
    return true;
}

// Moves every record whose time text begins with `prefix` to the tag lines.
void moveMisplacedIdTags(QVector<TimedLine> &records, QStringList &tagLines, const QString &prefix)
{
    // The index stays put after a removal, since the next record has moved into its place.
    for (qsizetype n = 0; n < records.size();) {
        if (records[n].time.startsWith(prefix)) {
            // Only the time text survives: "[ti:x]abc" becomes the tag line "[ti:x]" and "abc" is
            // dropped.
            tagLines.append(QLatin1Char('[') + records[n].time + QLatin1Char(']'));
            records.remove(n);
        } else {
            ++n;
        }
    }
}

}  // namespace

LrcTimeline lrcTimelineFromLines(const QStringList &lines)
{
    static constexpr std::array<QLatin1StringView, 4> kIdTags = {
        QLatin1StringView("ti"), QLatin1StringView("ar"), QLatin1StringView("al"), QLatin1StringView("by")};

    QStringList tagLines;
    QStringList lyricLines;
    for (const QString &line : lines) {
        if (line.endsWith(QLatin1Char(']')))
            tagLines.append(line);
        else
            lyricLines.append(line);
    }

    QVector<TimedLine> records;
    for (const QString &line : std::as_const(lyricLines)) {
        if (!line.isEmpty())
            recordsOfLyricLine(line, records);
    }

    for (QLatin1StringView tag : kIdTags)
        moveMisplacedIdTags(records, tagLines, tag);

    for (const QString &line : std::as_const(tagLines)) {
        const QString id = line.mid(1, 2);
        for (QLatin1StringView tag : kIdTags) {
            if (id == tag) {
                // "[ti:Song]" has 9 characters, so 4 are taken from position 4: "Song". For "[ti]"
                // the length would be -1, which mid() reads as "up to the end", hence the lower
                // bound of 0.
                records.append({id, line.mid(4, qMax<qsizetype>(0, line.size() - 5))});
                break;
            }
        }
    }

    LrcTimeline timeline;
    timeline.entries.reserve(records.size() + 1);
    timeline.entries.append({QStringLiteral("00:00"), QString()});
    timeline.entries += records;
    return timeline;
}

LrcTimeline readLrcFile(const QString &path)
{
    const LyricsTextFile file = readLyricsTextFile(path);
    if (!file.ok()) {
        LrcTimeline timeline;
        timeline.error = file.error;
        return timeline;
    }
    return lrcTimelineFromLines(file.lines);
}

}  // namespace album
