// Adding, deleting and copying back captions in the caption editor.

#include "core/effects/CaptionEditing.h"
#include "core/effects/MotionPaths.h"
#include "core/platform/Notifier.h"
#include "core/project/TableColumns.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace album::test {
namespace {

// The framework builds a new fixture for each test, so every test starts with no captions and no
// messages. Within one test both pile up across calls, which is why some loops clear the messages
// or read the last row.
class CaptionEditingTest : public ::testing::Test {
protected:
    Table captions{captionTableCaptions()};
    // AddCaption() takes the motion word and the X and Y of a new row from this table, so the
    // literal 0 and 256 expected further down depend on it.
    const Table paths = MotionPathTable(QSize(513, 289));
    RecordingNotifier notifier;
};

TEST_F(CaptionEditingTest, PickerEntriesAreTheTwoDigitNumbersWithTheirUnits)
{
    const QStringList minutes = minutePickerEntries();
    ASSERT_EQ(minutes.size(), 60);
    // The two spaces before the unit belong to the entry, and typed text has to match them
    // exactly.
    EXPECT_EQ(minutes.first(), QStringLiteral("00  分"));
    EXPECT_EQ(minutes.last(), QStringLiteral("59  分"));
    // Entries start at zero, so the index equals the number shown.
    EXPECT_EQ(secondPickerEntries()[7], QStringLiteral("07  秒"));
    const QStringList sizes = sizePickerEntries();
    // Both ends are included: 10 to 40 makes 31 entries.
    ASSERT_EQ(sizes.size(), 31);
    EXPECT_EQ(sizes.first(), QStringLiteral("10"));
    EXPECT_EQ(sizes.last(), QStringLiteral("40"));
}

TEST_F(CaptionEditingTest, TypedPickerTextCountsOnlyWhenItIsAnEntry)
{
    const struct {
        QString minute, second;
        const char *clock;  // nothing chosen: empty
    } cases[] = {
        {"05  分", "30  秒", "05:30"},
        {"59  分", "00  秒", "59:00"},
        {"05", "30  秒", ""},       // typed without the unit
        {"05  分", "", ""},
        {"60  分", "00  秒", ""},   // no such entry
        {"", "", ""},
    };
    for (const auto &c : cases) {
        // The check takes two steps: text that is not in the list becomes empty, and one empty
        // half makes the whole clock text empty. So "05" without its unit spoils a valid "30  秒",
        // while "05  分" with "30  秒" gives "05:30".
        const QString minute = chosenPickerEntry(minutePickerEntries(), c.minute);
        const QString second = chosenPickerEntry(secondPickerEntries(), c.second);
        EXPECT_EQ(pickerClockText(minute, second), QLatin1String(c.clock)) << c.minute.toStdString();
    }
    EXPECT_EQ(chosenPickerEntry(sizePickerEntries(), QStringLiteral("40")), QStringLiteral("40"));
    EXPECT_EQ(chosenPickerEntry(sizePickerEntries(), QStringLiteral("9")), QString());
}

TEST_F(CaptionEditingTest, ChecksRunInOrderAndTheFirstFailureIsReported)
{
    // Each case breaks its own input and every later one, so only the order
    // decides which message shows.
    const struct {
        // Minute and second share one message, so cases 1 and 2 look alike from outside.
        int broken;  // inputs broken from this one on: 0 text, 1 minute, 2 second, 3 motion, 4 font, 5 size
        const char *message;
    } cases[] = {
        {0, "没有输入文字内容！"},  {1, "(文字出现时间)不能为空！"}, {2, "(文字出现时间)不能为空！"},
        {3, "(文字特效)不能为空！"}, {4, "(文字字体)不能为空！"},    {5, "(文字大小)不能为空！"},
    };
    for (const auto &c : cases) {
        // A default input is complete and would be accepted, so only the fields cleared below can
        // cause the refusal.
        CaptionInput input;
        // The comparisons cascade: with broken = 3 the text, minute and second stay valid, while
        // motion, font and size are spoiled. The motion message must then win over the two later
        // ones.
        if (c.broken <= 0)
            input.text.clear();
        if (c.broken <= 1)
            input.minuteEntry.clear();
        if (c.broken <= 2)
            input.secondEntry.clear();
        // Motion entries count from 1, so 0 means none chosen.
        if (c.broken <= 3)
            input.motionEntry = 0;
        if (c.broken <= 4)
            input.font.clear();
        // Needs no condition, since even the last case breaks the size.
        input.size.clear();
        notifier.messages.clear();
        EXPECT_FALSE(AddCaption(captions, paths, input, notifier)) << c.message;
        // Comparing the whole list also proves that the checks stop at the first failure instead
        // of reporting each one.
        EXPECT_EQ(notifier.messages, QStringList{QString::fromUtf8(c.message)});
    }
    EXPECT_TRUE(captions.isEmpty());
}

TEST_F(CaptionEditingTest, AddedRowHoldsAllFifteenFields)
{
    CaptionInput input;
    input.text = QStringLiteral("生日快乐");
    input.minuteEntry = QStringLiteral("01  分");
    input.secondEntry = QStringLiteral("30  秒");
    input.motionEntry = 2;
    input.colourName = QStringLiteral("clRed");
    input.colourNumber = QStringLiteral("255");
    input.font = QStringLiteral("宋体");
    input.size = QStringLiteral("24");
    input.bold = true;
    input.underline = true;
    // Adding leaves the input as it was, so the second caption below changes only its motion and
    // styles and keeps the text, time, colour, font and size.
    ASSERT_TRUE(AddCaption(captions, paths, input, notifier));
    // Entry 24 takes the right-to-left path.
    input.motionEntry = 24;
    input.bold = false;
    input.italic = true;
    input.underline = false;
    ASSERT_TRUE(AddCaption(captions, paths, input, notifier));
    EXPECT_TRUE(notifier.messages.isEmpty());
    ASSERT_EQ(captions.rowCount(), 2);
    // "01  分" and "30  秒" are stored as "01:30". A style that is on is stored as its word and one
    // that is off as "0", and the colour number stands last, apart from the colour name.
    EXPECT_EQ(captions.row(0), (QStringList{"生日快乐", "01:30", "暂无", "tingzhi", "congzuoxiangyou", "0", "256",
                                            "从左下到右下", "clRed", "宋体", "24", "cuti", "0", "xiahuaxian", "255"}));
    EXPECT_EQ(captions.row(1), (QStringList{"生日快乐", "01:30", "暂无", "tingzhi", "congyouxiangzuo", "0", "256",
                                            "从1/2右向1/2左(横)", "clRed", "宋体", "24", "0", "xieti", "0", "255"}));
}

TEST_F(CaptionEditingTest, OpeningResetsTheInputsButKeepsTheStyles)
{
    CaptionInput input;
    input.text = QStringLiteral("旧");
    // Each field is moved away from its default first, so a field the reset forgot would show.
    // Italic stays off, to prove that the reset does not switch styles on either.
    input.minuteEntry.clear();
    input.secondEntry = QStringLiteral("12  秒");
    input.motionEntry = 17;
    ASSERT_TRUE(ChooseCaptionColour(input, QStringLiteral("clRed")));
    input.font = QStringLiteral("宋体");
    input.size = QStringLiteral("33");
    input.bold = true;
    input.underline = true;
    ResetCaptionInput(input);
    EXPECT_EQ(input.text, QStringLiteral("此处输入文字"));
    EXPECT_EQ(input.minuteEntry, QStringLiteral("00  分"));
    EXPECT_EQ(input.secondEntry, QStringLiteral("00  秒"));
    EXPECT_EQ(input.motionEntry, 1);
    EXPECT_EQ(input.colourName, QStringLiteral("clWhite"));
    EXPECT_EQ(input.colourNumber, QStringLiteral("16777215"));
    EXPECT_EQ(input.font, QStringLiteral("黑体"));
    EXPECT_EQ(input.size, QStringLiteral("10"));
    EXPECT_TRUE(input.bold);
    EXPECT_FALSE(input.italic);
    EXPECT_TRUE(input.underline);

    const struct {
        const char *name;
        // The number holds red in its lowest byte and blue in its highest: blue is 255 * 65536 =
        // 16711680, and yellow, red plus green, is 255 + 255 * 256 = 65535.
        const char *number;
    } colours[] = {{"clRed", "255"}, {"clBlue", "16711680"}, {"clYellow", "65535"}, {"clBlack", "0"}};
    for (const auto &c : colours) {
        ASSERT_TRUE(ChooseCaptionColour(input, QLatin1String(c.name))) << c.name;
        EXPECT_EQ(input.colourNumber, QLatin1String(c.number)) << c.name;
    }
    // An unknown name is refused and the last accepted colour, clBlack from the loop above, stays
    // chosen.
    EXPECT_FALSE(ChooseCaptionColour(input, QStringLiteral("clNothing")));
    EXPECT_EQ(input.colourName, QStringLiteral("clBlack"));
}

TEST_F(CaptionEditingTest, VisibleListNamesTheStyles)
{
    CaptionInput input;
    input.motionEntry = 9;
    input.italic = true;
    ASSERT_TRUE(AddCaption(captions, paths, input, notifier));
    input.italic = false;
    input.bold = true;
    input.underline = true;
    ASSERT_TRUE(AddCaption(captions, paths, input, notifier));
    // The view keeps nine columns of the fifteen and turns stored style values into readable ones:
    // "0" becomes "无" and "cuti" becomes "粗体". The motion word, the coordinates and the colour
    // number are left out.
    const Table view = CaptionListView(captions);
    EXPECT_EQ(view.captions(), (QStringList{"文字内容", "开始时间", "文字特效名称", "字体颜色", "字体名称", "字体大小",
                                            "粗体字型", "斜体字型", "下划线字型"}));
    ASSERT_EQ(view.rowCount(), 2);
    EXPECT_EQ(view.row(0), (QStringList{"此处输入文字", "00:00", "从居中下向左上", "clWhite", "黑体", "10", "无",
                                        "斜体", "无"}));
    // The three style columns start at index 6.
    EXPECT_EQ(view.row(1).mid(6), (QStringList{"粗体", "无", "下划线"}));
}

TEST_F(CaptionEditingTest, EveryPickerEntryStoresOneOfTheSevenPaths)
{
    QStringList words;
    for (int row = 0; row < paths.rowCount(); ++row)
        words << paths.cell(row, MotionPathCol::Word);
    for (int entry = 1; entry <= 30; ++entry) {
        CaptionInput input;
        input.motionEntry = entry;
        ASSERT_TRUE(AddCaption(captions, paths, input, notifier)) << entry;
        // Captions accumulate over the loop, so the row just added is the last one.
        const QStringList &row = captions.row(captions.rowCount() - 1);
        const int path = words.indexOf(row[CaptionCol::Motion]);
        // indexOf() gives -1 for a word that no path has, which must not be used as a row below.
        ASSERT_GE(path, 0) << entry;
        EXPECT_EQ(row[CaptionCol::X], paths.cell(path, MotionPathCol::X)) << entry;
        EXPECT_EQ(row[CaptionCol::Y], paths.cell(path, MotionPathCol::Y)) << entry;
        // Several entries share a path, so the row keeps the picker's own name, found at entry - 1
        // because entries count from 1.
        EXPECT_EQ(row[CaptionCol::EffectName], motionPickerNames()[entry - 1]) << entry;
    }
}

TEST_F(CaptionEditingTest, DeletingRemovesEverySelectedRowOrRefuses)
{
    for (const char *text : {"a", "b", "c", "d", "e"}) {
        CaptionInput input;
        input.text = QLatin1String(text);
        ASSERT_TRUE(AddCaption(captions, paths, input, notifier));
    }
    // An empty selection is refused with a message and changes nothing.
    EXPECT_FALSE(DeleteSelectedCaptions(captions, {}, notifier));
    EXPECT_EQ(notifier.messages, QStringList{QStringLiteral("没有选中已添加的特效！")});
    EXPECT_EQ(captions.rowCount(), 5);

    // In any order, duplicates and stale indexes ignored.
    ASSERT_TRUE(DeleteSelectedCaptions(captions, {1, 4, 3, 1, 9}, notifier));
    ASSERT_EQ(captions.rowCount(), 2);
    EXPECT_EQ(captions.cell(0, CaptionCol::Text), QStringLiteral("a"));
    EXPECT_EQ(captions.cell(1, CaptionCol::Text), QStringLiteral("c"));

    // The target starts with three rows against two in the source, so the comparison fails if
    // copying appends or leaves a surplus row behind.
    Table main{captionTableCaptions()};
    main.appendRow(captions.row(0));
    main.appendRow(captions.row(0));
    main.appendRow(captions.row(0));
    CopyCaptionsBack(captions, main);
    EXPECT_EQ(main.rows(), captions.rows());

    DeleteAllCaptions(captions);
    EXPECT_TRUE(captions.isEmpty());
    // Copying back an empty table empties the target too, so deleting every caption reaches the
    // main table.
    CopyCaptionsBack(captions, main);
    EXPECT_TRUE(main.isEmpty());
}

}  // namespace
}  // namespace album::test
