/*
 * Checks how the lines of a karaoke script become timed lines made of units. Lines that begin with
 * the add command are split into times, lyric and durations; the times give the appear, roll and
 * hide keys, and the durations give each unit its frames and wipe step. Widths come from the
 * measuring font in the reading, which also names the Chinese script for the shown text. A
 * malformed line is noted by its number and skipped, while a file that can't be read gives an
 * error and no lines.
 */
#include "core/music_lyrics/ksc/ChineseScriptConverter.h"
#include "core/music_lyrics/ksc/KaraokeLayout.h"
#include "core/music_lyrics/ksc/KaraokeScriptReader.h"
#include "core/music_lyrics/ksc/KaraokeTiming.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFontMetrics>
#include <QStringEncoder>

namespace album {
namespace {

QString addLine(const QString &start, const QString &end, const QString &lyric, const QString &durations)
{
    return QStringLiteral("karaoke.add('%1', '%2', '%3', '%4');").arg(start, end, lyric, durations);
}

class KaraokeScriptReaderTest : public ::testing::Test {
protected:
    KaraokeReading reading{karaokeLayout(KaraokeStyle{}, QSize(1920, 1080)).measuringFont, QStringLiteral("jianti")};
    // Must be declared after the reading, because members are initialised in order and this one
    // takes its font from there.
    QFontMetrics metrics{reading.measuringFont};
};

TEST_F(KaraokeScriptReaderTest, KeysAndRowsOfEachLine)
{
    const KaraokeScript script = karaokeScriptFromLines(
        {"karaoke := CreateKaraokeObject;", addLine("01:02.500", "01:05.000", "ab", "100,100"),
         addLine("00:00.400", "00:01.900", "c", "100"), addLine("00:09.000", "00:59.999", "d", "100"),
         addLine("59:59.000", "59:59.500", "e", "100")},
        reading);
    ASSERT_TRUE(script.ok());
    ASSERT_EQ(script.lines.size(), 4);
    struct Expected {
        const char *appear, *roll, *hide, *row;
        int fileLine;
    };
    // The appear key is the start second less 1, the hide key the end second plus 1. A start in
    // second 0 thus gives the key of second -1, written 00:0-1, and an end of 59:59 wraps round to
    // 00:00. File lines count from 1 and include the first line, which adds nothing.
    const Expected expected[] = {{"01:01", "01:02", "01:06", "A", 2},
                                 {"00:0-1", "00:00", "00:02", "B", 3},
                                 {"00:08", "00:09", "01:00", "A", 4},
                                 {"59:58", "59:59", "00:00", "B", 5}};
    for (int n = 0; n < 4; ++n) {
        const KaraokeLine &line = script.lines[n];
        EXPECT_EQ(line.appearKey, expected[n].appear) << n;
        EXPECT_EQ(line.rollKey, expected[n].roll) << n;
        EXPECT_EQ(line.hideKey, expected[n].hide) << n;
        EXPECT_EQ(line.aOrB(), expected[n].row) << n;
        EXPECT_EQ(line.fileLine, expected[n].fileLine) << n;
    }
}

TEST_F(KaraokeScriptReaderTest, UnitsCarryFramesWidthsRunningSumsAndSteps)
{
    const KaraokeScript script =
        karaokeScriptFromLines({addLine("00:05.000", "00:07.000", "[ab]c[de]", "500,300,20")}, reading);
    ASSERT_EQ(script.lines.size(), 1);
    const KaraokeLine &line = script.lines.first();
    EXPECT_EQ(line.durationCount, 3);
    ASSERT_EQ(line.units.size(), 3);
    const QStringList texts = {"ab", "c", "de"};
    // 500, 300 and 20 ms at 40 ms a frame are 12.5, 7.5 and 0.5, and ties go to the even number.
    const int frames[] = {12, 8, 0};
    int running = 0;
    for (int n = 0; n < 3; ++n) {
        const KaraokeUnit &unit = line.units[n];
        EXPECT_EQ(unit.text, texts[n]);
        EXPECT_EQ(unit.frames, frames[n]);
        EXPECT_EQ(unit.width, metrics.horizontalAdvance(texts[n]));
        EXPECT_GT(unit.width, 0);
        running += unit.width;
        // The running width is the sum of the units measured one by one, not the width of the
        // joined text.
        EXPECT_EQ(unit.runningWidth, running);
        EXPECT_EQ(unit.step, karaokeWipeStep(unit.width, frames[n]));
    }
    EXPECT_EQ(line.units[2].step, line.units[2].width);  // a unit of no frames is wiped at once
    EXPECT_EQ(line.shownText, "abcde");
}

TEST_F(KaraokeScriptReaderTest, MissingAndUnreadableDurationsCountAsNoFrames)
{
    const KaraokeScript script = karaokeScriptFromLines(
        {addLine("00:05.000", "00:07.000", "abcd", "400,x"), addLine("00:08.000", "00:09.000", "ef", "")}, reading);
    ASSERT_EQ(script.lines.size(), 2);
    const QVector<KaraokeUnit> &first = script.lines[0].units;
    ASSERT_EQ(first.size(), 4);
    // The count is of entries in the duration list, readable or not, so it may differ from the
    // number of units, here 4.
    EXPECT_EQ(script.lines[0].durationCount, 2);
    EXPECT_EQ(first[0].frames, 10);
    for (int n = 1; n < 4; ++n) {
        EXPECT_EQ(first[n].frames, 0) << n;
        EXPECT_EQ(first[n].step, first[n].width) << n;
    }
    for (const KaraokeUnit &unit : script.lines[1].units)
        EXPECT_EQ(unit.frames, 0);
}

TEST_F(KaraokeScriptReaderTest, MalformedLinesAreSkippedAndTheRestKeepsItsRows)
{
    const KaraokeScript script = karaokeScriptFromLines(
        {addLine("00:01.000", "00:02.000", "a", "100"),
         "karaoke.add('00:03.000', '00:04.000', 'b');",                  // three values
         addLine("00:05.000", "00:06.000", "I'm", "100,100,100"),       // odd number of quotes
         addLine("00:07.000", "00:08.000", "[ab", "100"),               // "[" without "]"
         addLine("0:09.000", "00:10.000", "c", "100"),                  // start time not mm:ss
         " karaoke.add('00:11.000', '00:12.000', 'x', '100');",          // not counted at all
         addLine("00:13.000", "00:14.000", "d", "100")},
        reading);
    EXPECT_EQ(script.skippedLines, (QVector<int>{2, 3, 4, 5}));
    ASSERT_EQ(script.lines.size(), 2);
    EXPECT_EQ(script.lines[0].shownText, "a");
    EXPECT_EQ(script.lines[1].shownText, "d");
    EXPECT_EQ(script.lines[1].aOrB(), "B");
}

TEST_F(KaraokeScriptReaderTest, ScriptsHaveNoLimitOfLinesOrUnits)
{
    QStringList lines;
    const QString longLyric = QString(150, QLatin1Char('x'));
    const QString durations = QStringList(150, QStringLiteral("40")).join(QLatin1Char(','));
    // The first line starts at second 0, so the last, with index 100, rolls at 01:40, and its even
    // index gives row A.
    for (int n = 0; n < 101; ++n)
        lines.append(addLine(karaokeKey(n) + ".000", karaokeKey(n + 1) + ".000", longLyric, durations));
    const KaraokeScript script = karaokeScriptFromLines(lines, reading);
    ASSERT_EQ(script.lines.size(), 101);
    const KaraokeLine &last = script.lines.last();
    EXPECT_EQ(last.rollKey, "01:40");
    EXPECT_EQ(last.aOrB(), "A");
    ASSERT_EQ(last.units.size(), 150);
    EXPECT_EQ(last.units.last().frames, 1);
    EXPECT_EQ(last.units.last().runningWidth, metrics.horizontalAdvance(QStringLiteral("x")) * 150);
}

TEST_F(KaraokeScriptReaderTest, ShownTextIsInTheChosenScript)
{
    const QStringList lines = {addLine("00:01.000", "00:02.000", "[愛]情歌", "100,100,100")};
    // "jianti" turns the text into simplified characters and "fanti" into traditional ones, while
    // an unknown name leaves it as it is in the file.
    const std::vector<std::pair<QString, QString>> cases = {
        {"jianti", "爱情歌"}, {"fanti", "愛情歌"}, {"other", "愛情歌"}};
    for (const auto &[chineseScript, shown] : cases) {
        reading.chineseScript = chineseScript;
        const KaraokeScript script = karaokeScriptFromLines(lines, reading);
        ASSERT_EQ(script.lines.size(), 1);
        EXPECT_EQ(script.lines[0].shownText, shown) << chineseScript.toStdString();
        // Only the shown text is converted, so unit texts may differ from it in characters.
        EXPECT_EQ(script.lines[0].units[0].text, "愛");  // units keep the file's characters
    }
    EXPECT_EQ(ChineseScriptConverter(QStringLiteral("fanti")).convert(QStringLiteral("爱情歌")), "愛情歌");
    EXPECT_TRUE(ChineseScriptConverter(QStringLiteral("jianti")).isOpen());
    EXPECT_FALSE(ChineseScriptConverter(QStringLiteral("wu")).isOpen());

    // A converter the caller keeps open is used for every script, whatever the reading names.
    const ChineseScriptConverter simplified(QStringLiteral("jianti"));
    reading.chineseScript = QStringLiteral("fanti");
    // The converter passed in wins over the "fanti" set in the reading. Taking value(0) yields an
    // empty line if nothing was read, so the check fails instead of going out of range.
    for (int n = 0; n < 2; ++n)
        EXPECT_EQ(karaokeScriptFromLines(lines, reading, simplified).lines.value(0).shownText, "爱情歌");
}

TEST_F(KaraokeScriptReaderTest, FilesInGbkAndUtf8ReadAlike)
{
    test::ProgramFolderFixture folder;
    const QString text = QStringLiteral("karaoke.rows := 2;\r\n") + addLine("00:12.340", "00:15.120", "甜蜜蜜", "500,600,700") +
                         QStringLiteral("\r\n");
    QStringEncoder gbk("GB18030");
    // The same text in three encodings must give the same line, with or without a byte order mark,
    // and the CRLF endings must not disturb it.
    const std::vector<std::pair<QString, QByteArray>> files = {
        {"gbk.ksc", gbk.encode(text)}, {"utf8.ksc", text.toUtf8()},
        {"bom.ksc", QByteArray("\xEF\xBB\xBF") + text.toUtf8()}};
    for (const auto &[name, bytes] : files) {
        test::writeFile(folder.at(name), bytes);
        const KaraokeScript script = readKaraokeScript(folder.at(name), reading);
        EXPECT_TRUE(script.ok()) << name.toStdString();
        ASSERT_EQ(script.lines.size(), 1) << name.toStdString();
        EXPECT_EQ(script.lines[0].shownText, "甜蜜蜜");
        EXPECT_EQ(script.lines[0].units.size(), 3);
    }
    const QString missing = folder.at(QStringLiteral("missing.ksc"));
    const KaraokeScript none = readKaraokeScript(missing, reading);
    EXPECT_FALSE(none.ok());
    // The error names the file, so that a message shown to the user can tell which one is missing.
    EXPECT_TRUE(none.error.contains(QStringLiteral("missing.ksc"))) << none.error.toStdString();
    EXPECT_TRUE(none.lines.isEmpty());
}

}  // namespace
}  // namespace album
