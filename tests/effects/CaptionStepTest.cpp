// One caption step: starting by the clock, moving, stopping at the edges.

#include "core/effects/CaptionEditing.h"
#include "core/effects/CaptionStep.h"
#include "core/effects/MotionPaths.h"
#include "core/platform/Notifier.h"
#include "core/project/TableColumns.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace album::test {
namespace {

const QSize kStepArea(513, 289);

// Captions added through the editor's add, each with a 30 x 12 label.
class CaptionStepTest : public ::testing::Test {
protected:
    void add(const QString &time, int entry, const QString &text = QStringLiteral("字"))
    {
        CaptionInput input;
        input.text = text;
        input.minuteEntry = time.left(2) + QStringLiteral("  分");
        input.secondEntry = time.mid(3, 2) + QStringLiteral("  秒");
        input.motionEntry = entry;
        ASSERT_TRUE(AddCaption(captions, MotionPathTable(kStepArea), input, notifier));
        CaptionLabel label;
        label.size = QSize(30, 12);
        labels.push_back(label);
    }
    QString state(int row) const { return captions.cell(row, CaptionCol::Running); }
    void step(const QString &clock) { stepCaptions(captions, labels, clock, kStepArea, kCaptionStep); }

    Table captions{captionTableCaptions()};
    std::vector<CaptionLabel> labels;
    RecordingNotifier notifier;
};

TEST_F(CaptionStepTest, LeftToRightRunsAtItsRowAndStopsOncePastTheRightEdge)
{
    add(QStringLiteral("00:02"), 2);  // entry 2 takes "congzuoxiangyou" by position
    step(QStringLiteral("00:01"));
    EXPECT_EQ(state(0), QStringLiteral("tingzhi"));
    EXPECT_FALSE(labels[0].visible);

    // Started in this step, and already moved once.
    step(QStringLiteral("00:02"));
    EXPECT_EQ(state(0), QStringLiteral("qidong"));
    EXPECT_TRUE(labels[0].visible);
    EXPECT_EQ(labels[0].position, QPoint(-30 + 3, 256));

    // Left edge -27 + 3k passes 513 at k = 181 (x = 516).
    int steps = 1;
    while (state(0) == QLatin1String("qidong") && steps < 1000) {
        ASSERT_LE(labels[0].position.x(), 513);
        step(QStringLiteral("00:03"));
        ++steps;
    }
    EXPECT_EQ(steps, 182);
    EXPECT_EQ(labels[0].position, QPoint(516, 256));
    // It keeps its last place while stopped and starts again at its time.
    step(QStringLiteral("00:03"));
    EXPECT_EQ(labels[0].position, QPoint(516, 256));
    step(QStringLiteral("00:02"));
    EXPECT_EQ(state(0), QStringLiteral("qidong"));
    EXPECT_EQ(labels[0].position, QPoint(-27, 256));
}

TEST_F(CaptionStepTest, RightToLeftAndRisingLeftNeverStop)
{
    add(QStringLiteral("00:00"), 4);  // "congyouxiangzuo"
    add(QStringLiteral("00:00"), 7);  // "youxiadaozuoshang"
    for (int i = 0; i < 2000; ++i)
        step(QStringLiteral("00:00"));
    EXPECT_EQ(state(0), QStringLiteral("qidong"));
    EXPECT_EQ(state(1), QStringLiteral("qidong"));
    // Far off the left of the area, and never restarted.
    EXPECT_EQ(labels[0].position, QPoint(513 - 3 * 2000, 256));
    EXPECT_EQ(labels[1].position, QPoint(513 - 3 * 2000, 289 - 3 * 2000));
}

TEST_F(CaptionStepTest, RightToLeftBelowTheAreaStopsAfterItsFirstMove)
{
    add(QStringLiteral("00:00"), 4);
    // An area lower than the path's y (256).
    stepCaptions(captions, labels, QStringLiteral("00:00"), QSize(513, 200), kCaptionStep);
    EXPECT_EQ(state(0), QStringLiteral("tingzhi"));
    EXPECT_EQ(labels[0].position, QPoint(510, 256));
}

TEST_F(CaptionStepTest, CaptionsWithOneStartTimeStartInTheSameStep)
{
    add(QStringLiteral("00:05"), 1);
    add(QStringLiteral("00:06"), 3);
    add(QStringLiteral("00:05"), 5);
    step(QStringLiteral("00:04"));
    EXPECT_EQ(captions.rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(state(row), QStringLiteral("tingzhi")) << row;
    step(QStringLiteral("00:05"));
    EXPECT_EQ(state(0), QStringLiteral("qidong"));
    EXPECT_EQ(state(1), QStringLiteral("tingzhi"));
    EXPECT_EQ(state(2), QStringLiteral("qidong"));
    EXPECT_EQ(labels[0].position, QPoint(-27, -10));
    EXPECT_EQ(labels[2].position, QPoint(-27, 286));
    EXPECT_FALSE(labels[1].visible);
}

TEST_F(CaptionStepTest, DownwardPathsStopOncePastTheBottom)
{
    add(QStringLiteral("00:00"), 3);  // "congshangxiangxia": by position row 3
    // Top -12 + 3k passes 289 at k = 101.
    int steps = 0;
    do {
        step(QStringLiteral("00:00"));
        ++steps;
    } while (state(0) == QLatin1String("qidong") && steps < 1000);
    EXPECT_EQ(steps, 101);
    EXPECT_EQ(labels[0].position, QPoint(144, 291));
}

}  // namespace
}  // namespace album::test
