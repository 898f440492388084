// The caption editor's preview: its clock, its ticks and its stops.

#include "core/effects/CaptionEditing.h"
#include "core/effects/CaptionPreview.h"
#include "core/effects/MotionPaths.h"
#include "core/platform/Notifier.h"
#include "core/project/TableColumns.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace album::test {
namespace {

// Runs a caption preview without a display or real waiting: the wait callback only records the
// milliseconds asked for. Tests fill a caption table through the editor's own add, start the
// preview over it, then call tick() by hand. Each tick advances the clock, which decides when a
// caption starts, and moves the running ones. The preview writes its running state into the same
// table the fixture holds, so tests read results from both sides. start() must succeed before
// tick() does anything, and a preview ends through its last tick or through stop().
const QSize kPreviewArea(513, 289);

// 25 ticks make one clock second and the remainder is dropped, so 1499 ticks give 59 seconds. The
// clock wraps after an hour: 90000 / 25 is 3600 seconds, shown as 00:00 again.
TEST(CaptionPreviewClockTest, ClockIsTheTruncatedTickTimeInMinutesAndSeconds)
{
    const struct {
        long long ticks;
        const char *clock;
    } cases[] = {{0, "00:00"},    {1, "00:00"},    {24, "00:00"},   {25, "00:01"},   {49, "00:01"},
                 {50, "00:02"},   {1499, "00:59"}, {1500, "01:00"}, {1525, "01:01"}, {89999, "59:59"},
                 {90000, "00:00"}, {90025, "00:01"}};
    for (const auto &c : cases)
        EXPECT_EQ(CaptionPreview::clockAfterTicks(c.ticks), QLatin1String(c.clock)) << c.ticks;
}

class CaptionPreviewTest : public ::testing::Test {
protected:
    // Takes `time` as MM:SS and cuts it by position, minutes from the first two characters and
    // seconds from the fourth and fifth. The suffixes give the entries the form the editor's lists
    // use.
    void add(const QString &time, int entry)
    {
        CaptionInput input;
        input.text = QStringLiteral("预览");
        input.minuteEntry = time.left(2) + QStringLiteral("  分");
        input.secondEntry = time.mid(3, 2) + QStringLiteral("  秒");
        input.motionEntry = entry;
        ASSERT_TRUE(AddCaption(captions, MotionPathTable(kPreviewArea), input, notifier));
    }
    Table captions{captionTableCaptions()};
    RecordingNotifier notifier;
    QList<int> waits;
    // Declared last because members are built in order: the preview is given `captions`, and its
    // callback writes to `waits`.
    CaptionPreview preview{captions, kPreviewArea, [this](int ms) { waits << ms; }};
};

TEST_F(CaptionPreviewTest, StartingNeedsCaptionsAndForOneASelection)
{
    // With an empty table the missing captions are reported first, even when a row is passed as
    // selected.
    EXPECT_FALSE(preview.start(CaptionPreview::Mode::All, -1, notifier));
    EXPECT_FALSE(preview.start(CaptionPreview::Mode::Selected, 0, notifier));
    add(QStringLiteral("00:00"), 2);
    EXPECT_FALSE(preview.start(CaptionPreview::Mode::Selected, -1, notifier));
    // Row 1 is one past the only caption, and is refused like no selection at all.
    EXPECT_FALSE(preview.start(CaptionPreview::Mode::Selected, 1, notifier));
    EXPECT_EQ(notifier.messages, (QStringList{"没有添加文字特效!", "没有添加文字特效!", "没有选中已添加的特效！",
                                              "没有选中已添加的特效！"}));
    EXPECT_FALSE(preview.running());
    EXPECT_EQ(preview.labelState(), QStringLiteral("wu"));

    ASSERT_TRUE(preview.start(CaptionPreview::Mode::Selected, 0, notifier));
    EXPECT_EQ(preview.modeText(), QStringLiteral("dangeyulan"));
    EXPECT_EQ(preview.labelState(), QStringLiteral("chuangjian"));
    EXPECT_EQ(preview.labels().size(), 1u);
}

TEST_F(CaptionPreviewTest, PreviewStopsByItselfOnceEveryStartedCaptionHasLeft)
{
    add(QStringLiteral("00:01"), 2);  // left to right at y 256
    add(QStringLiteral("00:03"), 2);
    ASSERT_TRUE(preview.start(CaptionPreview::Mode::All, -1, notifier));
    EXPECT_EQ(preview.modeText(), QStringLiteral("quanbuyulan"));
    // The label's width depends on the font at hand, so the expected positions are worked out from
    // it.
    const int width = preview.labels()[0].size.width();
    ASSERT_GT(width, 0);

    // Nothing starts during the first second of ticks.
    for (int n = 1; n < 25; ++n) {
        // Both captions are stopped here, yet tick() stays true: standing still ends the preview
        // only after something has started.
        ASSERT_TRUE(preview.tick());
        EXPECT_FALSE(preview.started());
    }
    EXPECT_EQ(preview.clock(), QStringLiteral("00:00"));
    ASSERT_TRUE(preview.tick());  // tick 25: "00:01"
    EXPECT_EQ(preview.clock(), QStringLiteral("00:01"));
    EXPECT_TRUE(preview.started());
    // The second caption, still waiting for 00:03, counts as stopped.
    EXPECT_EQ(preview.stoppedCount(), 1);
    EXPECT_EQ(preview.labels()[0].position, QPoint(-width + 3, 256));

    // Each tick waits 50 ms; the preview runs until the second caption,
    // started at tick 75, has passed x 513 too.
    int ticks = 25;
    while (preview.tick())
        ++ticks;
    // The tick that ends the preview returns false, so the loop leaves it uncounted; it did move
    // the caption and wait, and is added here.
    ++ticks;
    // After k moves the left edge is at 3k - width, and it must exceed 513. For a width of 30 that
    // is 543 / 3 + 1 = 182 moves.
    const int movesToLeave = (513 + width) / 3 + 1;
    // The first move falls on tick 75 itself, hence the minus one: 182 moves end on tick 256.
    EXPECT_EQ(ticks, 75 + movesToLeave - 1);
    EXPECT_EQ(waits.size(), ticks);
    EXPECT_EQ(waits.count(50), ticks);

    // Stopped: back to the start.
    EXPECT_FALSE(preview.running());
    EXPECT_EQ(preview.tickCount(), 0);
    EXPECT_EQ(preview.clock(), QStringLiteral("00:00"));
    EXPECT_EQ(preview.labelState(), QStringLiteral("wu"));
    EXPECT_EQ(captions.cell(0, CaptionCol::Running), QStringLiteral("tingzhi"));
    EXPECT_EQ(captions.cell(1, CaptionCol::Running), QStringLiteral("tingzhi"));
}

TEST_F(CaptionPreviewTest, OneCaptionPreviewMovesOnlyTheSelectedRowAndStopResetsAll)
{
    add(QStringLiteral("00:00"), 4);  // right to left: never leaves by itself
    // It has the same start time as row 0, so only the selection can keep it still.
    add(QStringLiteral("00:00"), 1);
    ASSERT_TRUE(preview.start(CaptionPreview::Mode::Selected, 0, notifier));
    for (int n = 0; n < 400; ++n)
        ASSERT_TRUE(preview.tick()) << n;
    EXPECT_EQ(preview.tickCount(), 400);
    EXPECT_EQ(preview.clock(), QStringLiteral("00:16"));
    EXPECT_EQ(captions.cell(0, CaptionCol::Running), QStringLiteral("qidong"));
    EXPECT_EQ(captions.cell(1, CaptionCol::Running), QStringLiteral("tingzhi"));
    EXPECT_FALSE(preview.labels()[1].visible);
    // The unselected row is counted as stopped although it never ran.
    EXPECT_EQ(preview.stoppedCount(), 1);

    preview.stop();
    EXPECT_FALSE(preview.running());
    // Once stopped, a further tick is refused and does not restart the preview.
    EXPECT_FALSE(preview.tick());
    EXPECT_EQ(captions.cell(0, CaptionCol::Running), QStringLiteral("tingzhi"));
    EXPECT_TRUE(preview.labels().empty());
}

}  // namespace
}  // namespace album::test
