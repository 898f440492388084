// Picture effects: the table operations, the shipped decorations, their
// motions and their showing between start and end time.

#include "core/effects/Decorations.h"
#include "core/effects/PictureEffectEditing.h"
#include "core/effects/PictureEffectMotion.h"
#include "core/effects/overlay/PictureEffectOverlay.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include "TestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace album::test {
namespace {

// Each refused input is also wrong in the fields checked after the one its message names, so the
// single expected message proves the order: start time, end time, end after start, decoration,
// motion. Equal times (00:05 and 00:05) are refused too, so an effect can't have zero length. An
// unknown decoration or motion word gets the same message as an empty one.
TEST(PictureEffectTableTest, ChecksRunInOrderAndRowsCarryTheirTimesMotionAndDecoration)
{
    Table effects(pictureEffectTableCaptions());
    RecordingNotifier notifier;
    // Each case also breaks every later input.
    const struct {
        PictureEffectInput input;
        const char *message;
    } refused[] = {
        {{"0:05", "00:61", "", "fly"}, "(画面出现时间)不正确！"},
        {{"00:05", "", "nothing", "fly"}, "(画面结束时间)不正确！"},
        {{"00:05", "00:05", "nothing", "fly"}, "(画面结束时间)必须晚于(画面出现时间)！"},
        {{"00:05", "00:06", "nothing", "fly"}, "(装饰图片)不能为空！"},
        {{"00:05", "00:06", "aixin", "fly"}, "(画面特效)不能为空！"},
    };
    for (const auto &c : refused) {
        // Cleared for each case, so the comparison below also proves that a refusal sends exactly
        // one message.
        notifier.messages.clear();
        EXPECT_FALSE(AddPictureEffect(effects, c.input, notifier)) << c.message;
        EXPECT_EQ(notifier.messages, QStringList{QString::fromUtf8(c.message)});
    }
    EXPECT_TRUE(effects.isEmpty());

    ASSERT_TRUE(AddPictureEffect(effects, {"00:05", "01:02", "xuehua", "xialuo"}, notifier));
    ASSERT_TRUE(AddPictureEffect(effects, {"00:00", "00:01", "xiangkuang", "jingzhi"}, notifier));
    ASSERT_TRUE(AddPictureEffect(effects, {"10:00", "10:30", "caizhi", "shanshuo"}, notifier));
    // The first cell is the length in frames at 25 a second: 00:05 to 01:02 is 57 seconds, and 57
    // x 25 = 1425. A new row starts as "tingzhi", and the last cell holds the decoration's number,
    // not its name.
    EXPECT_EQ(effects.row(0), (QStringList{"1425", "00:05", "01:02", "tingzhi", "xialuo", "4"}));
    EXPECT_EQ(effects.row(1), (QStringList{"25", "00:00", "00:01", "tingzhi", "jingzhi", "1"}));

    notifier.messages.clear();
    EXPECT_FALSE(DeleteSelectedPictureEffects(effects, {}, notifier));
    EXPECT_EQ(notifier.messages, QStringList{QStringLiteral("没有选中已添加的特效！")});
    // All three rows are still there after the refused empty selection. Deleting rows 2 and 0
    // leaves the former row 1, recognised by its decoration number 1.
    ASSERT_TRUE(DeleteSelectedPictureEffects(effects, {2, 0}, notifier));
    ASSERT_EQ(effects.rowCount(), 1);
    EXPECT_EQ(effects.cell(0, PictureEffectCol::Order), QStringLiteral("1"));
    DeleteAllPictureEffects(effects);
    EXPECT_TRUE(effects.isEmpty());
}

// The list is a separate table built from the effects: it moves the length to the end, leaves out
// the running state and turns the stored number and motion word into titles. Decoration 4 becomes
// 雪花 and "xialuo" becomes 下落, while 12 and "yidong" have no title here and pass through unchanged.
TEST(PictureEffectTableTest, ListNamesTheDecorationAndTheMotionOfEveryRow)
{
    Table effects(pictureEffectTableCaptions());
    RecordingNotifier notifier;
    ASSERT_TRUE(AddPictureEffect(effects, {"00:05", "01:02", "xuehua", "xialuo"}, notifier));
    ASSERT_TRUE(AddPictureEffect(effects, {"00:00", "00:01", "xiangkuang", "shangpiao"}, notifier));
    // A row the editor did not make shows its raw cells.
    effects.appendRow({"50", "00:01", "00:03", "tingzhi", "yidong", "12"});
    const Table view = PictureEffectListView(effects);
    EXPECT_EQ(view.captions(), (QStringList{"开始时间", "结束时间", "装饰图片", "画面特效", "帧数"}));
    ASSERT_EQ(view.rowCount(), 3);
    EXPECT_EQ(view.row(0), (QStringList{"00:05", "01:02", "雪花", "下落", "1425"}));
    EXPECT_EQ(view.row(1), (QStringList{"00:00", "00:01", "相框", "上飘", "25"}));
    EXPECT_EQ(view.row(2), (QStringList{"00:01", "00:03", "12", "yidong", "50"}));
}

TEST(PictureEffectTableTest, ShippedDecorationsAreTransparentPicturesWithAMotif)
{
    const QList<Decoration> decorations = shippedDecorations();
    ASSERT_GE(decorations.size(), 8);
    // The file name is appended directly, so the folder must end with a separator.
    const QString folder = decorationFolder(builtProgramFolder());
    for (int i = 0; i < decorations.size(); ++i) {
        const Decoration &decoration = decorations[i];
        // Numbers are one-based positions in the shipped list, and effect rows store them.
        // Reordering the list or inserting in its middle would make existing rows point to other
        // pictures.
        EXPECT_EQ(decorationNumber(decoration.name), i + 1);
        const QImage picture(folder + decoration.name + QStringLiteral(".png"));
        ASSERT_FALSE(picture.isNull()) << decoration.name.toStdString();
        EXPECT_TRUE(picture.hasAlphaChannel()) << decoration.name.toStdString();
        // Alpha values from 1 to 200, such as soft edges, count as neither clear nor solid.
        int clear = 0, solid = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2) {
                const int alpha = qAlpha(picture.pixel(x, y));
                clear += alpha == 0 ? 1 : 0;
                solid += alpha > 200 ? 1 : 0;
            }
        // Every second pixel is sampled in both directions, starting at 0, so an odd size rounds
        // up: a width of 5 samples x = 0, 2 and 4, which is (5 + 1) / 2 = 3.
        const int samples = ((picture.width() + 1) / 2) * ((picture.height() + 1) / 2);
        // Mostly see-through, with a motif of its own.
        EXPECT_GT(clear, samples / 4) << decoration.name.toStdString();
        EXPECT_GT(solid, samples / 50) << decoration.name.toStdString();
        // A frame leaves the picture it surrounds clear.
        if (decoration.fillsFrame) {
            EXPECT_EQ(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 0);
        }
    }
    // Zero stands for an unknown name and can't clash with a real decoration, as numbering starts
    // at 1.
    EXPECT_EQ(decorationNumber(QStringLiteral("none")), 0);
}

// Falling pictures start just above the area, at y = -90, and rising ones just below it, at 360.
// Either way the trip is 360 + 90 = 450 pixels, which at 2 a frame repeats every 225 frames. At
// frame 224 a falling picture is at 358 and still shows two rows. Blinking repeats every 25
// frames, with 0 to 12 shown and 13 to 24 hidden, and the position stays the same while hidden.
TEST(PictureEffectMotionTest, EachMotionPlacesItsPictureFrameByFrame)
{
    const QSize area(640, 360);
    const QSize motif(90, 90);
    const int v = pictureSpeed(area);
    // The positions below are worked out for 2 pixels a frame, so another speed stops the test
    // here.
    ASSERT_EQ(v, 2);
    const struct {
        const char *word;
        long long frames;
        QPoint position;
        bool shown;
    } cases[] = {
        {"jingzhi", 0, {640 - 90 - 16, 16}, true},
        {"jingzhi", 500, {640 - 90 - 16, 16}, true},
        {"xialuo", 0, {275, -90}, true},
        {"xialuo", 10, {275, -90 + 20}, true},
        {"xialuo", 224, {275, -90 + 448}, true},
        {"xialuo", 225, {275, -90}, true},  // gone below: falls again from above
        {"shangpiao", 0, {275, 360}, true},
        {"shangpiao", 100, {275, 160}, true},
        {"shangpiao", 225, {275, 360}, true},
        {"shanshuo", 0, {640 - 90 - 16, 16}, true},
        {"shanshuo", 12, {640 - 90 - 16, 16}, true},
        {"shanshuo", 13, {640 - 90 - 16, 16}, false},
        {"shanshuo", 24, {640 - 90 - 16, 16}, false},
        {"shanshuo", 25, {640 - 90 - 16, 16}, true},
    };
    for (const auto &c : cases) {
        const PicturePlacement placement = placePicture(QLatin1String(c.word), area, motif, c.frames);
        EXPECT_EQ(placement.position, c.position) << c.word << " " << c.frames;
        EXPECT_EQ(placement.shown, c.shown) << c.word << " " << c.frames;
    }
    // A frame decoration covers the picture where it stands still.
    EXPECT_EQ(placePicture(QStringLiteral("jingzhi"), area, area, 7).position, QPoint(0, 0));
    EXPECT_EQ(pictureMotionWords().size(), 4);
    // Every motion word on offer needs a title, which the effect list shows.
    for (const QString &word : pictureMotionWords())
        EXPECT_FALSE(pictureMotionTitle(word).isEmpty());
}

// Tests add rows to the project's table, then call start(), then step with frameAt(). Rows must be
// added before start(), which is where the overlay is given the project.
class PictureEffectOverlayTest : public ::testing::Test {
protected:
    // Advances to album frame `frame` and paints the overlay over black.
    QImage frameAt(long long frame)
    {
        // Ticks go out one by one without gaps, the first being frame 1. The count can't go back:
        // asking for a frame already reached paints the current state again, and frameAt(0) paints
        // before any tick.
        while (frames < frame)
            overlay.advance(FrameTick{++frames, size, &clocks});
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        overlay.paint(painter);
        return picture;
    }
    // Counts pixels that differ from the black background at all. QRect's bottom() and right() are
    // inclusive, hence <=, and the area must lie inside the picture because pixel() needs valid
    // coordinates.
    static int lit(const QImage &picture, const QRect &area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += picture.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
        return count;
    }

    // Declared before the project, which is constructed with this folder's path.
    ProgramFolderFixture dir;
    Project project{Edition::Professional, dir.path()};
    RecordingNotifier notifier;
    PictureEffectOverlay overlay{decorationFolder(builtProgramFolder())};
    OverlayClocks clocks;
    const QSize size{320, 176};
    long long frames = 0;
};

// At 25 frames a second the star runs from frame 50 up to but not including frame 100: the start
// time is inclusive and the end time exclusive.
TEST_F(PictureEffectOverlayTest, AnEffectShowsOnlyFromItsStartToItsEndTime)
{
    ASSERT_TRUE(AddPictureEffect(project.PictureEffectTable, {"00:02", "00:04", "xingxing", "jingzhi"}, notifier));
    ASSERT_TRUE(AddPictureEffect(project.PictureEffectTable, {"00:03", "00:05", "aixin", "xialuo"}, notifier));
    overlay.start(project, size);
    EXPECT_TRUE(overlay.problems().isEmpty()) << overlay.problems().join(' ').toStdString();
    ASSERT_EQ(overlay.pictures().size(), 2u);
    EXPECT_EQ(overlay.pictures()[0].image.size(), QSize(44, 44));
    // The star stands still at x = 268 to 311. The hearts fall in the centred column, x = 138 to
    // 181, so they can't light this box although they are still running at frame 100.
    const QRect corner(320 - 44 - 8, 8, 44, 44);

    const struct {
        long long frame;
        bool star;
        const char *state;
    } cases[] = {
        {0, false, "tingzhi"},  {1, false, "tingzhi"}, {49, false, "tingzhi"}, {50, true, "qidong"},
        {74, true, "qidong"},   {99, true, "qidong"},  {100, false, "tingzhi"}, {200, false, "tingzhi"},
    };
    // The cases must stay in ascending order, because frameAt() only moves forward.
    for (const auto &c : cases) {
        const QImage picture = frameAt(c.frame);
        EXPECT_EQ(overlay.effects().cell(0, PictureEffectCol::Running), QLatin1String(c.state)) << c.frame;
        if (c.star)
            EXPECT_GT(lit(picture, corner), 200) << c.frame;
        else
            EXPECT_EQ(lit(picture, corner), 0) << c.frame;
    }
    // The hearts fell from 00:03 to 00:05 (frames 75 to 124) and are gone after.
    EXPECT_EQ(overlay.effects().cell(1, PictureEffectCol::Running), QStringLiteral("tingzhi"));
    EXPECT_EQ(lit(frameAt(300), QRect(QPoint(0, 0), size)), 0);
    EXPECT_EQ(project.PictureEffectTable.cell(0, PictureEffectCol::Running), QStringLiteral("tingzhi"));
}

TEST_F(PictureEffectOverlayTest, FallingPicturesMoveAndStartOverWhenTheyStartAgain)
{
    ASSERT_TRUE(AddPictureEffect(project.PictureEffectTable, {"00:01", "00:03", "aixin", "xialuo"}, notifier));
    overlay.start(project, size);
    // 00:01 is frame 25, and the picture's own count is 0 on that frame, so its motion begins
    // above the picture whatever the album frame. Album frame 45 is therefore its frame 20.
    frameAt(25);
    EXPECT_EQ(overlay.pictures()[0].frames, 0);
    EXPECT_EQ(overlay.pictures()[0].position, QPoint((320 - 44) / 2, -44));
    const QImage picture = frameAt(45);
    EXPECT_EQ(overlay.pictures()[0].frames, 20);
    const QPoint at = overlay.pictures()[0].position;
    EXPECT_EQ(at, QPoint((320 - 44) / 2, -44 + 20 * pictureSpeed(size)));
    // The box may still reach above the picture (at a speed of 1 its top is -44 + 20 = -24), so it
    // is clipped before pixels are read.
    EXPECT_GT(lit(picture, QRect(at, QSize(44, 44)).intersected(picture.rect())), 50);

    // Hidden around a template change; shown again while running.
    overlay.setVisible(false);
    EXPECT_EQ(lit(frameAt(46), QRect(QPoint(0, 0), size)), 0);
    overlay.setVisible(true);
    // The effect runs until frame 75, so it is still due at frame 47, and making the overlay
    // visible is enough to bring it back.
    EXPECT_GT(lit(frameAt(47), QRect(QPoint(0, 0), size)), 50);
    overlay.finish();
    EXPECT_TRUE(overlay.pictures().empty());
}

// A missing picture doesn't stop start(): it leaves one problem ending in the file name, and later
// calls still work.
TEST_F(PictureEffectOverlayTest, AMissingDecorationIsReportedAndDrawsNothing)
{
    PictureEffectOverlay elsewhere(dir.at(QStringLiteral("nowhere/")));
    ASSERT_TRUE(AddPictureEffect(project.PictureEffectTable, {"00:00", "00:09", "qiqiu", "jingzhi"}, notifier));
    elsewhere.start(project, size);
    ASSERT_EQ(elsewhere.problems().size(), 1);
    EXPECT_TRUE(elsewhere.problems().first().endsWith(QStringLiteral("qiqiu.png")));
    // Ticked directly, since frameAt() drives the fixture's own overlay. Frame 1 lies within 00:00
    // to 00:09, so the black result comes from the missing picture, not from the time.
    elsewhere.advance(FrameTick{1, size, &clocks});
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    elsewhere.paint(painter);
    EXPECT_EQ(lit(picture, picture.rect()), 0);
}

}  // namespace
}  // namespace album::test
