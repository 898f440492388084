/*
 * Drives the karaoke schedule frame by frame with a clock key and checks what its two rows show. A
 * script is loaded with its layout, then each step compares the key with the lines' appear, roll
 * and hide keys and moves the wipe on by one frame. Every row has an unsung text and a sung copy
 * over it, whose growing width is the wipe. Lines alternate between the upper and lower row, so a
 * new line replaces the one two places before it. Loading must come before stepping, and the tests
 * feed keys in rising order, as a playing album would.
 */
#include "core/music_lyrics/ksc/KaraokeSchedule.h"

#include "core/music_lyrics/ksc/KaraokeScriptReader.h"
#include "core/music_lyrics/ksc/KaraokeTiming.h"
#include "core/project/Table.h"
#include "core/project/TableColumns.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace album {
namespace {

constexpr int kFrameWidth = 1920;

QString scriptLine(const QString &start, const QString &end, const QString &lyric, const QString &durations)
{
    return QStringLiteral("karaoke.add('%1', '%2', '%3', '%4');").arg(start, end, lyric, durations);
}

class KaraokeScheduleTest : public ::testing::Test {
protected:
    void load(const QStringList &lines)
    {
        const KaraokeLayout layout = karaokeLayout(KaraokeStyle{}, QSize(kFrameWidth, 1080));
        // The script is measured with the layout's own measuring font, so that unit widths and row
        // geometry are in the same pixels.
        schedule.load(layout, karaokeScriptFromLines(lines, {layout.measuringFont, QStringLiteral("jianti")}));
        ASSERT_TRUE(schedule.hasLines());
    }
    // Runs `frames` album frames with the clock at `key`.
    void run(const QString &key, int frames = 25)
    {
        for (int n = 0; n < frames; ++n)
            schedule.step(key, kFrameWidth);
    }
    const KaraokeUnit &unit(int line, int index) const { return schedule.script().lines[line].units[index]; }
    QSize measured(const QString &text) const
    {
        const QFontMetrics metrics(schedule.layout().measuringFont);
        return {metrics.horizontalAdvance(text), metrics.height()};
    }

    KaraokeSchedule schedule;
};

TEST_F(KaraokeScheduleTest, LinesAppearOnAlternateRowsAndTheLowerRowIsRightAligned)
{
    // A line appears one second before it starts, with fractions ignored: 01:02.500 appears at
    // 01:01 and rolls at 01:02. The four lines therefore appear at 01:01, 01:02, 01:04 and 01:05.
    load({scriptLine("01:02.500", "01:05.000", "第一行", "100,100,100"),
          scriptLine("01:03.000", "01:06.000", "第二行", "100,100,100"),
          scriptLine("01:05.000", "01:07.000", "第三行", "100,100,100"),
          scriptLine("01:06.000", "01:08.000", "第四行", "100,100,100")});

    run(QStringLiteral("01:00"));
    EXPECT_FALSE(schedule.upper().unsung.visible);

    run(QStringLiteral("01:01"), 1);
    // The shown text carries five trailing spaces, and they count in the measured width.
    const QString upperText = QStringLiteral("第一行     ");
    const QSize upperSize = measured(upperText);
    const KaraokeRow &upper = schedule.upper();
    EXPECT_TRUE(upper.unsung.visible);
    EXPECT_EQ(upper.unsung.text, upperText);
    EXPECT_EQ(upper.unsung.geometry, QRect(180, 811, upperSize.width() + 10, upperSize.height() + 10));
    EXPECT_FALSE(upper.sung.visible);
    EXPECT_EQ(upper.sung.text, upperText);
    EXPECT_EQ(upper.sung.geometry.topLeft(), upper.unsung.geometry.topLeft());
    EXPECT_EQ(upper.sung.geometry.height(), upper.unsung.geometry.height());
    // The sung copy already has its text, place and height when the line appears; only its width
    // waits at 0 until the line rolls.
    EXPECT_EQ(upper.sung.geometry.width(), 0);
    EXPECT_FALSE(schedule.lower().unsung.visible);

    run(QStringLiteral("01:02"), 1);  // the first line rolls, the second appears
    EXPECT_TRUE(schedule.upper().sung.visible);
    const KaraokeRow &lower = schedule.lower();
    const int lowerWidth = measured(QStringLiteral("第二行     ")).width() + 10;
    EXPECT_TRUE(lower.unsung.visible);
    // The lower row is placed from the right edge: its left is the frame width less its own width
    // and a margin of 20, so it depends on the text.
    EXPECT_EQ(lower.unsung.geometry.left(), kFrameWidth - lowerWidth - 20);
    EXPECT_EQ(lower.unsung.geometry.top(), 931);
    EXPECT_EQ(lower.unsung.geometry.width(), lowerWidth);

    run(QStringLiteral("01:04"), 1);  // the third line replaces the first on the upper row
    EXPECT_EQ(schedule.upper().unsung.text, QStringLiteral("第三行     "));
    EXPECT_EQ(schedule.upper().unsung.geometry.left(), 180);
    EXPECT_EQ(schedule.lower().unsung.text, QStringLiteral("第二行     "));

    run(QStringLiteral("01:05"), 1);  // the fourth goes to the lower row
    EXPECT_EQ(schedule.lower().unsung.text, QStringLiteral("第四行     "));
    EXPECT_EQ(schedule.lower().unsung.geometry.top(), 931);
    // QRect::right() is left + width - 1, hence the 1 added before the margin.
    EXPECT_EQ(schedule.lower().unsung.geometry.right() + 1 + 20, kFrameWidth);
}

TEST_F(KaraokeScheduleTest, OfTwoLinesInTheSameSecondOnlyTheFirstIsShown)
{
    // Both starts fall in second 5, so both lines have the appear key 00:04 and the roll key
    // 00:05. The first match wins, and the second line is neither shown nor rolled.
    load({scriptLine("00:05.000", "00:06.000", "先", "500"), scriptLine("00:05.500", "00:07.000", "后", "500")});
    for (int second = 0; second < 10; ++second) {
        run(karaokeKey(second));
        EXPECT_FALSE(schedule.lower().unsung.visible) << second;
        EXPECT_FALSE(schedule.lower().sung.visible) << second;
        EXPECT_NE(schedule.upper().unsung.text, QStringLiteral("后     ")) << second;
        EXPECT_NE(schedule.rollingLine(), 1) << second;
    }
}

TEST_F(KaraokeScheduleTest, WipeAdvancesUnitByUnitAndThenHoldsStill)
{
    // At 40 ms a frame the three units last 12, 8 and 0 frames.
    load({scriptLine("00:02.000", "00:04.000", "[ab]c[de]", "500,300,20")});
    run(QStringLiteral("00:01"));
    EXPECT_EQ(schedule.upper().sung.geometry.width(), 0);

    const QString roll = QStringLiteral("00:02");
    run(roll, 1);
    EXPECT_TRUE(schedule.upper().sung.visible);
    EXPECT_EQ(schedule.rollingLine(), 0);
    EXPECT_EQ(schedule.upper().sung.geometry.width(), unit(0, 0).step);
    run(roll, 11);  // 12 frames: the first unit is sung
    // The last frame of a unit sets the exact running width instead of adding one more step.
    // Rounded steps would miss it: a width of 80 in 12 frames has step 7, and 12 * 7 is 84.
    EXPECT_EQ(schedule.upper().sung.geometry.width(), unit(0, 0).runningWidth);
    EXPECT_EQ(schedule.wipeUnit(), 1);
    run(roll, 8);  // 20 frames: the second unit too
    EXPECT_EQ(schedule.upper().sung.geometry.width(), unit(0, 1).runningWidth);
    // The last unit lasts no frame: it is wiped at once (and, as every last
    // unit, widened by one step more).
    run(roll, 1);
    // With no frames, the step of "de" is its whole width, so the wipe ends at the full running
    // width plus the width of "de" again.
    EXPECT_EQ(schedule.upper().sung.geometry.width(), unit(0, 2).runningWidth + unit(0, 2).step);
    // An index equal to the number of units means that the wipe is finished; later frames leave
    // the width alone.
    EXPECT_EQ(schedule.wipeUnit(), 3);
    const int held = schedule.upper().sung.geometry.width();
    run(roll, 5);
    run(QStringLiteral("00:03"));
    EXPECT_EQ(schedule.upper().sung.geometry.width(), held);
}

TEST_F(KaraokeScheduleTest, UnitOfNoFramesInsideALineTakesNoTime)
{
    load({scriptLine("00:02.000", "00:04.000", "abc", "400,0,400")});  // 10, 0 and 10 frames
    run(QStringLiteral("00:01"));
    run(QStringLiteral("00:02"), 10);
    EXPECT_EQ(schedule.upper().sung.geometry.width(), unit(0, 0).runningWidth);
    run(QStringLiteral("00:02"), 1);
    // Frame 11 passes over "b" and already takes the first step of "c", so the width may lie
    // beyond the end of "b".
    EXPECT_GE(schedule.upper().sung.geometry.width(), unit(0, 1).runningWidth);
    EXPECT_EQ(schedule.wipeUnit(), 2);
    run(QStringLiteral("00:02"), 9);
    EXPECT_EQ(schedule.wipeUnit(), 3);  // 20 frames for the whole line
}

TEST_F(KaraokeScheduleTest, NextLineCompletesThePreviousRow)
{
    load({scriptLine("00:02.000", "00:04.000", "甲乙", "500,500"), scriptLine("00:04.000", "00:06.000", "丙丁", "500,500")});
    run(QStringLiteral("00:01"));
    run(QStringLiteral("00:02"));
    run(QStringLiteral("00:03"));
    // The reference stays bound to the schedule's own row, so the checks after the next run see
    // the new widths.
    const KaraokeRow &upper = schedule.upper();
    ASSERT_GT(upper.sung.geometry.width(), 0);
    // The units take 24 frames and are done by now, yet the sung width stays short of the unsung
    // one, which also covers the trailing spaces and 10 extra pixels.
    EXPECT_LT(upper.sung.geometry.width(), upper.unsung.geometry.width());

    run(QStringLiteral("00:04"), 1);
    EXPECT_EQ(schedule.rollingLine(), 1);
    // When the next line starts to roll, the row before it jumps to its full width.
    EXPECT_EQ(upper.sung.geometry.width(), upper.unsung.geometry.width());
    EXPECT_TRUE(schedule.lower().sung.visible);
    EXPECT_EQ(schedule.lower().sung.geometry.width(), unit(1, 0).step);
}

TEST_F(KaraokeScheduleTest, OnlyTheLastLinesHideKeyHidesTheRows)
{
    load({scriptLine("00:02.000", "00:03.000", "一", "500"), scriptLine("00:04.000", "00:05.000", "二", "500"),
          scriptLine("00:06.000", "00:07.000", "三", "500")});
    // The lines appear at 00:01, 00:03 and 00:05, and their hide keys, one second after each end,
    // are 00:04, 00:06 and 00:08.
    for (int second = 0; second <= 7; ++second)
        run(karaokeKey(second));
    // The first line's hide key (00:04) passed without hiding it; the third replaced it.
    EXPECT_TRUE(schedule.upper().unsung.visible);
    EXPECT_TRUE(schedule.lower().unsung.visible);
    EXPECT_EQ(schedule.lower().unsung.text, QStringLiteral("二     "));

    run(QStringLiteral("00:08"), 1);
    // The last hide key clears both rows, texts included, not just the row of the last line.
    for (const KaraokeRow *row : {&schedule.upper(), &schedule.lower()}) {
        EXPECT_FALSE(row->unsung.visible);
        EXPECT_FALSE(row->sung.visible);
        EXPECT_TRUE(row->unsung.text.isEmpty());
        EXPECT_TRUE(row->sung.text.isEmpty());
    }
}

TEST_F(KaraokeScheduleTest, TheHundredAndFirstLineIsShown)
{
    QStringList lines;
    for (int n = 0; n < 101; ++n)
        lines.append(scriptLine(karaokeKey(n + 1) + ".000", karaokeKey(n + 2) + ".000", QString::number(n + 1), "500"));
    load(lines);
    run(QStringLiteral("01:40"), 1);
    EXPECT_EQ(schedule.upper().unsung.text, QStringLiteral("101     "));
    run(QStringLiteral("01:41"), 1);
    EXPECT_EQ(schedule.rollingLine(), 100);
    EXPECT_TRUE(schedule.upper().sung.visible);
}

TEST(KaraokeScheduleReadTest, ReadsTheScriptOfATableRowAndReplacesTheLast)
{
    test::ProgramFolderFixture folder;
    const QString path = folder.at(QStringLiteral("歌.ksc"));
    test::writeFile(path, scriptLine("00:02.000", "00:03.000", "愛", "500").toUtf8());

    Table table(karaokeStyleTableCaptions());
    QStringList row(KaraokeCol::Count, QString());
    row[KaraokeCol::Font] = QStringLiteral("黑体");
    row[KaraokeCol::Size] = QStringLiteral("25");
    row[KaraokeCol::Bold] = QStringLiteral("T");
    row[KaraokeCol::ColourNumber] = QStringLiteral("16777215");
    row[KaraokeCol::WipeColourNumber] = QStringLiteral("16711680");
    row[KaraokeCol::Script] = QStringLiteral("jianti");
    row[KaraokeCol::Location] = path;
    table.appendRow(row);
    // Only the location differs from the first row, and no file is written there.
    row[KaraokeCol::Location] = folder.at(QStringLiteral("gone.ksc"));
    table.appendRow(row);

    KaraokeSchedule schedule;
    // An empty string means success; otherwise the returned text is the error.
    EXPECT_TRUE(schedule.read(table, 0, QSize(1280, 720)).isEmpty());
    ASSERT_EQ(schedule.script().lines.size(), 1);
    EXPECT_EQ(schedule.script().lines[0].shownText, "爱");
    EXPECT_EQ(schedule.layout().upperTop, 540);
    EXPECT_TRUE(schedule.layout().displayFont.bold());
    EXPECT_EQ(schedule.layout().sungColour, QColor(0, 0, 255));
    schedule.step(QStringLiteral("00:01"), 1280);
    schedule.step(QStringLiteral("00:02"), 1280);
    EXPECT_TRUE(schedule.upper().sung.visible);

    const QString error = schedule.read(table, 1, QSize(1280, 720));
    EXPECT_TRUE(error.contains(QStringLiteral("gone.ksc"))) << error.toStdString();
    // A failed read drops the script loaded before it and resets the rows and the rolling line, so
    // nothing of the old song can still be drawn.
    EXPECT_FALSE(schedule.hasLines());
    EXPECT_EQ(schedule.rollingLine(), -1);
    EXPECT_FALSE(schedule.upper().unsung.visible);
    EXPECT_FALSE(schedule.upper().sung.visible);
    EXPECT_TRUE(schedule.upper().unsung.text.isEmpty());
    schedule.step(QStringLiteral("00:01"), 1280);  // nothing to show, nothing breaks
    EXPECT_FALSE(schedule.upper().unsung.visible);

    // A row number beyond the table's two rows is reported as an error too.
    EXPECT_FALSE(schedule.read(table, 5, QSize(1280, 720)).isEmpty());
    EXPECT_FALSE(schedule.hasLines());
}

}  // namespace
}  // namespace album
