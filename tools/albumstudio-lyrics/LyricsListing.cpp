/*
 * Prints what the program's own LRC and karaoke readers make of a file, as lines with tabs. Both
 * functions read the whole file first and return the reader's error before anything is printed, so
 * a failed file leaves no partial listing; an empty return means success.
 */
#include "LyricsListing.h"

#include "core/music_lyrics/ksc/KaraokeLayout.h"
#include "core/music_lyrics/ksc/KaraokeScriptReader.h"
#include "core/music_lyrics/lrc/LrcReader.h"

#include <QDir>

namespace album::tool {

QString listLrcFile(const QString &path, QTextStream &out)
{
    const LrcTimeline timeline = readLrcFile(path);
    if (!timeline.ok())
        return timeline.error;
    for (const TimedLine &entry : timeline.entries)
        out << entry.time << '\t' << entry.text << '\n';
    return {};
}

QString listKscFile(const QString &path, QTextStream &out, QTextStream &err)
{
    KaraokeStyle style;
    // The style keeps its defaults apart from the location. The layout made from it supplies the
    // font for measuring, so it has to come before the reading.
    style.location = path;
    const KaraokeLayout layout = karaokeLayout(style, QSize(1920, 1080));
    const KaraokeScript script = readKaraokeScript(path, {layout.measuringFont, style.chineseScript});
    if (!script.ok())
        return script.error;
    // Skipped lines do not make the listing fail; they go to the error stream, so the output holds
    // only lines that were read.
    for (int line : script.skippedLines)
        err << QDir::toNativeSeparators(path) << ':' << line << ": 无法读取的卡拉OK歌词行，已跳过\n";
    for (const KaraokeLine &line : script.lines) {
        out << line.appearKey << '\t' << line.rollKey << '\t' << line.hideKey << '\t' << line.aOrB() << '\t'
            << line.shownText << '\n';
        for (const KaraokeUnit &unit : line.units)
            out << '\t' << unit.text << '\t' << unit.frames << '\t' << unit.width << '\t' << unit.step << '\n';
    }
    return {};
}

}  // namespace album::tool
