// The motion-path table, the motion picker and the seven motions.

#include "core/effects/MotionPaths.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace album::test {
namespace {

// Follows a motion from the picker to the label's movement. A picker entry maps to a row of the
// path table, whose word selects the motion and whose x and y hold the fixed axis of the straight
// paths. motionStart() then places the label just outside the area, and motionStep() gives the
// next position from the current one. The table depends on the area size, so the same area must be
// used for the table and for the start.
const QSize kArea(513, 289);

// The halves are crossed over: the horizontal paths' y is half the width, 513 / 2 = 256, and the
// vertical path's x is half the height, 289 / 2 = 144. Both are cut to whole numbers.
TEST(MotionPathsTest, PathTableTakesHalfTheAreaForTheStraightPaths)
{
    const Table paths = MotionPathTable(kArea);
    ASSERT_EQ(paths.rowCount(), 7);
    EXPECT_EQ(paths.captions(), (QStringList{"文字特效名称", "文字特效名称2", "x_zhi", "y_zhi"}));
    const QStringList expected[] = {
        {"左上向右下", "zuoshangxiangyouxia", "0", "0"},  {"从左向右", "congzuoxiangyou", "0", "256"},
        {"从上向下", "congshangxiangxia", "144", "0"},    {"从右向左", "congyouxiangzuo", "0", "256"},
        {"从左下到右上", "zuoxiadaoyoushang", "0", "0"},  {"从右上到左下", "youshangdaozuoxia", "0", "0"},
        {"从右下到左上", "youxiadaozuoshang", "0", "0"},
    };
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(paths.row(row), expected[row]) << row;
    // The halves follow the area the editor has when it opens.
    const Table wide = MotionPathTable(QSize(800, 451));
    // 800 / 2 = 400 comes from the width, and 451 / 2 = 225 from the height.
    EXPECT_EQ(wide.cell(1, MotionPathCol::Y), QStringLiteral("400"));
    EXPECT_EQ(wide.cell(2, MotionPathCol::X), QStringLiteral("225"));
}

TEST(MotionPathsTest, PickerEntriesMapToTheDefinedMotions)
{
    const QStringList names = motionPickerNames();
    ASSERT_EQ(names.size(), 30);
    EXPECT_EQ(names.first(), QStringLiteral("从左上向右下"));
    EXPECT_EQ(names[6], QStringLiteral("从居中上向左下"));
    EXPECT_EQ(names[12], QStringLiteral("从1/3左上向1/3左下(竖)"));
    EXPECT_EQ(names.last(), QStringLiteral("从居中右向居中左"));
    // A set drops duplicates, so a size of 30 proves that no two entries share a name.
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), 30u);

    // Entries 1 to 7 take the path rows by position.
    for (int entry = 1; entry <= 7; ++entry)
        EXPECT_EQ(motionPathRowForPickerEntry(entry), entry - 1) << entry;
    const Table paths = MotionPathTable(kArea);
    // Later entries take the path of the direction they name.
    const struct {
        // A sample of entries from 8 up, where position no longer decides: entry 8 leads back to
        // the first path row and entry 9 to the last. Several entries can share one path, as 11
        // and 17 do.
        int entry;
        const char *word;
    } named[] = {{8, "zuoshangxiangyouxia"}, {9, "youxiadaozuoshang"}, {10, "zuoxiadaoyoushang"},
                 {11, "congshangxiangxia"},   {12, "zuoxiadaoyoushang"}, {17, "congshangxiangxia"},
                 {19, "congzuoxiangyou"},     {22, "congyouxiangzuo"},   {25, "zuoshangxiangyouxia"},
                 {27, "youshangdaozuoxia"},   {28, "youxiadaozuoshang"}, {29, "congzuoxiangyou"},
                 {30, "congyouxiangzuo"}};
    for (const auto &c : named) {
        const int row = motionPathRowForPickerEntry(c.entry);
        ASSERT_GE(row, 0) << c.entry;
        EXPECT_EQ(paths.cell(row, MotionPathCol::Word), QLatin1String(c.word)) << c.entry;
    }
    // Entries count from 1, so 0 is as invalid as 31, and callers must check for -1 before reading
    // a row.
    for (int entry : {0, -1, 31})
        EXPECT_EQ(motionPathRowForPickerEntry(entry), -1) << entry;
}

TEST(MotionPathsTest, EveryMotionStartsAndStepsAsItsWordSays)
{
    // Width and height differ so that a mix-up of the two would show in the start points.
    const QSize label(40, 20);
    const Table paths = MotionPathTable(kArea);
    const struct {
        const char *word;
        // Positions are the label's top left corner. Coming from the left or top it starts a full
        // label size outside, at -40 or -20; from the right or bottom it starts on the edge
        // itself, at 513 or 289.
        QPoint start;
        QPoint afterOneStep;
    } cases[] = {
        {"zuoshangxiangyouxia", {-40, -20}, {-37, -18}},  // down by 2, not by the step
        {"congzuoxiangyou", {-40, 256}, {-37, 256}},
        {"congshangxiangxia", {144, -20}, {144, -17}},
        {"congyouxiangzuo", {513, 256}, {510, 256}},
        {"zuoxiadaoyoushang", {-40, 289}, {-37, 286}},
        {"youshangdaozuoxia", {513, -20}, {510, -17}},
        {"youxiadaozuoshang", {513, 289}, {510, 286}},
    };
    for (const auto &c : cases) {
        const int row = paths.findRow(MotionPathCol::Word, QLatin1String(c.word));
        ASSERT_GE(row, 0) << c.word;
        // Cells hold text, so the coordinates are converted first. Diagonal paths have 0, 0 here
        // and still start at their own corners, so the point matters to the straight ones only.
        const QPoint fixed(paths.cell(row, MotionPathCol::X).toInt(), paths.cell(row, MotionPathCol::Y).toInt());
        const QString word = QLatin1String(c.word);
        const QPoint start = motionStart(word, kArea, label, fixed);
        EXPECT_EQ(start, c.start) << c.word;
        EXPECT_EQ(motionStep(word, start, 3, fixed), c.afterOneStep) << c.word;
        // The step is the same wherever the label stands; the fixed axis stays put.
        const QPoint moved = motionStep(word, QPoint(100, 100), 3, fixed);
        // The expected change per step is taken from the table above. Straight paths also snap the
        // other axis to the fixed value: from (100, 100), congzuoxiangyou goes to (103, 256).
        const QPoint delta = c.afterOneStep - c.start;
        if (word == QLatin1String("congzuoxiangyou") || word == QLatin1String("congyouxiangzuo"))
            EXPECT_EQ(moved, QPoint(100 + delta.x(), 256)) << c.word;
        else if (word == QLatin1String("congshangxiangxia"))
            EXPECT_EQ(moved, QPoint(144, 100 + delta.y())) << c.word;
        else
            EXPECT_EQ(moved, QPoint(100, 100) + delta) << c.word;
    }
    // A larger step moves further, except the constant sink of the downward diagonal.
    EXPECT_EQ(motionStep(QStringLiteral("youxiadaozuoshang"), QPoint(0, 0), 7, {}), QPoint(-7, -7));
    EXPECT_EQ(motionStep(QStringLiteral("zuoshangxiangyouxia"), QPoint(0, 0), 7, {}), QPoint(7, 2));
}

}  // namespace
}  // namespace album::test
