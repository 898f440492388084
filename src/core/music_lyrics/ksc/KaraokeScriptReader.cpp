/*
 * Turns the text lines of a karaoke script into measured and timed lyric lines. Each counted line
 * is parsed into values, units and keys, and a last pass joins the units into the shown text.
 * Failures take two ways: an unreadable file sets the script's error, while a line that cannot be
 * parsed only adds its number to the skipped ones.
 */
#include "core/music_lyrics/ksc/KaraokeScriptReader.h"

#include "core/music_lyrics/ksc/KaraokeScriptSyntax.h"
#include "core/music_lyrics/ksc/KaraokeTiming.h"
#include "core/music_lyrics/lrc/LyricsTextFile.h"

#include <QFontMetrics>

#include <optional>

namespace album {

namespace {

// Everything that can fail is parsed before the line is filled. The caller still has to set
// fileLine, upperRow and shownText.
std::optional<KaraokeLine> karaokeLine(const QString &text, const QFontMetrics &metrics)
{
    const std::optional<KaraokeAddValues> values = karaokeAddValues(text);
    if (!values)
        return std::nullopt;
    const std::optional<QStringList> unitTexts = karaokeUnits(values->lyric);
    const std::optional<int> start = karaokeTimeSeconds(values->startTime);
    const std::optional<int> end = karaokeTimeSeconds(values->endTime);
    if (!unitTexts || !start || !end)
        return std::nullopt;

    KaraokeLine line;
    line.startTime = values->startTime;
    line.endTime = values->endTime;
    line.lyric = values->lyric;
    line.durations = values->durations;
    // A line from "01:02.500" to "01:05.000" appears at "01:01", rolls at "01:02" and hides at
    // "01:06".
    line.appearKey = karaokeKey(*start - 1);
    line.hideKey = karaokeKey(*end + 1);
    line.rollKey = values->startTime.left(5);

    const QStringList durations = values->durations.split(QLatin1Char(','));
    // An empty duration text still splits into one empty value, so the count is 1 then, not 0.
    line.durationCount = int(durations.size());
    int running = 0;
    for (qsizetype n = 0; n < unitTexts->size(); ++n) {
        KaraokeUnit unit;
        unit.text = unitTexts->at(n);
        unit.frames = n < durations.size() ? karaokeDurationFrames(durations[n]) : 0;
        unit.width = metrics.horizontalAdvance(unit.text);
        // Units of 30, 20 and 40 pixels get the running widths 30, 50 and 90.
        running += unit.width;
        unit.runningWidth = running;
        unit.step = karaokeWipeStep(unit.width, unit.frames);
        line.units.append(unit);
    }
    return line;
}

}  // namespace

KaraokeScript karaokeScriptFromLines(const QStringList &lines, const KaraokeReading &reading)
{
    // The dictionaries are opened only for a script with lines to convert.
    for (const QString &line : lines) {
        if (isKaraokeAddLine(line))
            return karaokeScriptFromLines(lines, reading, ChineseScriptConverter(reading.chineseScript));
    }
    return {};
}

KaraokeScript karaokeScriptFromLines(const QStringList &lines, const KaraokeReading &reading,
                                     const ChineseScriptConverter &converter)
{
    KaraokeScript script;
    const QFontMetrics metrics(reading.measuringFont);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (!isKaraokeAddLine(lines[n]))
            continue;
        std::optional<KaraokeLine> line = karaokeLine(lines[n], metrics);
        if (!line) {
            script.skippedLines.append(int(n + 1));
            continue;
        }
        line->fileLine = int(n + 1);
        // The row follows the number of lines kept so far, so a skipped line takes no turn and the
        // rows go on alternating.
        line->upperRow = script.lines.size() % 2 == 0;
        script.lines.append(*line);
    }

    for (KaraokeLine &line : script.lines) {
        QString joined;
        for (const KaraokeUnit &unit : std::as_const(line.units))
            joined += unit.text;
        // Only the joined text is converted; the units and their measured widths keep the
        // characters of the file.
        line.shownText = converter.convert(joined);
    }
    return script;
}

KaraokeScript readKaraokeScript(const QString &path, const KaraokeReading &reading)
{
    const LyricsTextFile file = readLyricsTextFile(path);
    if (!file.ok()) {
        KaraokeScript script;
        script.error = file.error;
        return script;
    }
    return karaokeScriptFromLines(file.lines, reading);
}

}  // namespace album
