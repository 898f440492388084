/*
 * Checks that the karaoke preview shows the same two rows as the album would at a given moment.
 * The preview is asked for arbitrary positions in milliseconds, while the reference schedule is
 * stepped through the frames one at a time; both must end in the same label state. SetUp reads a
 * four-line script before each test, which then moves the rows with advanceTo and inspects their
 * labels.
 */
#include "core/music_lyrics/karaoke/KaraokePreviewRows.h"

#include "core/music_lyrics/ksc/KaraokeScriptReader.h"
#include "core/render/FrameClock.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace album {
namespace {

using namespace album::test;

// The script the sample song comes with.
QString sampleScript()
{
    return QStringLiteral(
        "karaoke := CreateKaraokeObject;\n"
        "karaoke.add('00:02.000', '00:06.000', '春风轻轻吹过', '500,500,1000,500,500,1000');\n"
        "karaoke.add('00:06.000', '00:10.000', '小河弯弯流淌', '500,500,500,500,1500,500');\n"
        "karaoke.add('00:10.000', '00:14.000', '我在桥边等你', '500,500,1000,500,500,1000');\n"
        "karaoke.add('00:14.000', '00:18.000', '月光亮', '1000,1000,2000');\n");
}

class KaraokePreviewRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeFile(dir.at("a.ksc"), sampleScript().toUtf8());
        style.location = dir.at("a.ksc");
        // A fatal failure in SetUp keeps the test body from running, so the tests can index the
        // script's lines without checking again.
        ASSERT_TRUE(rows.read(style).isEmpty());
        ASSERT_EQ(rows.script().lines.size(), 4);
    }
    // The album's own course: the schedule stepped frame by frame on the
    // preview panel, as production steps it.
    void stepReference(KaraokeSchedule &reference, qint64 &frame, qint64 until)
    {
        // No frame in between is skipped. The caller keeps the frame number, so the next call goes
        // on from there, and a target already reached does nothing.
        while (frame < until) {
            ++frame;
            reference.step(FramesToClock(frame), kKaraokePreviewWidth);
        }
    }

    ProgramFolderFixture dir;
    KaraokeStyle style;
    KaraokePreviewRows rows;
};

void expectSameLabel(const KaraokeLabel &shown, const KaraokeLabel &album)
{
    EXPECT_EQ(shown.visible, album.visible);
    EXPECT_EQ(shown.text, album.text);
    EXPECT_EQ(shown.geometry, album.geometry);
}

// However irregularly the position is read, the rows are those of the
// album's frame at that position: never a frame behind, never ahead.
TEST_F(KaraokePreviewRowsTest, AtEveryPositionTheRowsAreTheAlbumsFrame)
{
    const KaraokeLayout layout = karaokeLayout(style, QSize(kKaraokePreviewWidth, kKaraokePreviewHeight));
    KaraokeSchedule reference;
    // The reference reads the same script file with the layout for the preview panel's size, so
    // its geometry can be compared directly with that of the rows.
    reference.load(layout, readKaraokeScript(style.location, {layout.measuringFont, style.chineseScript}));
    qint64 referenceFrame = 0;

    // The fixed seed repeats the same positions in every run. Steps of 1 to 96 ms sometimes stay
    // within one 40 ms frame and sometimes jump two or three, so repeated and skipped frames are
    // both covered.
    QRandomGenerator random(7);
    for (qint64 position = 0; position < 20000; position += random.bounded(1, 97)) {
        rows.advanceTo(position);
        stepReference(reference, referenceFrame, position / 40);
        ASSERT_EQ(rows.frame(), position / 40);
        SCOPED_TRACE(position);
        expectSameLabel(rows.schedule().upper().unsung, reference.upper().unsung);
        expectSameLabel(rows.schedule().upper().sung, reference.upper().sung);
        expectSameLabel(rows.schedule().lower().unsung, reference.lower().unsung);
        expectSameLabel(rows.schedule().lower().sung, reference.lower().sung);
        // The helper's EXPECTs do not end the loop, and one wrong frame could be followed by
        // hundreds more.
        if (HasFailure())
            return;
    }
}

TEST_F(KaraokePreviewRowsTest, TheFirstLineIsWipedToItsFullWidthByItsEnd)
{
    const KaraokeLine &first = rows.script().lines[0];
    const int full = first.units.last().runningWidth;
    // A reference into the live schedule, so after each advanceTo it shows the current wipe
    // without being fetched again.
    const KaraokeLabel &sung = rows.schedule().upper().sung;

    rows.advanceTo(1999);
    EXPECT_TRUE(rows.schedule().upper().unsung.visible) << "the line shows a second before it is sung";
    EXPECT_FALSE(sung.visible);
    int last = 0;
    for (qint64 position = 2000; position < 6000; position += 40) {
        rows.advanceTo(position);
        ASSERT_TRUE(sung.visible);
        EXPECT_GE(sung.geometry.width(), last) << position;
        last = sung.geometry.width();
        // At 3000 ms two units of 500 ms each are over, out of six lasting 4000 ms together, so
        // some but not all of the width is wiped.
        if (position == 3000) {
            EXPECT_GT(last, 0);
            EXPECT_LT(last, full) << "half-way the line is partly sung";
        }
    }
    // 5999 / 40 is 149, the last frame before the line ends at 6000, and the full width must be
    // reached by then.
    rows.advanceTo(5999);
    EXPECT_GE(sung.geometry.width(), full);
}

TEST_F(KaraokePreviewRowsTest, GoingBackStartsTheSongAgain)
{
    rows.advanceTo(4000);
    const int width = rows.schedule().upper().sung.geometry.width();
    rows.advanceTo(9000);
    // 900 / 40 gives frame 22, which is before the first line appears, a second ahead of its start
    // at 2000 ms. Going back has to rebuild the state from the start, or labels from 9000 ms could
    // still be visible.
    rows.advanceTo(900);
    EXPECT_EQ(rows.frame(), 22);
    EXPECT_FALSE(rows.schedule().upper().unsung.visible);
    EXPECT_FALSE(rows.schedule().lower().unsung.visible);
    rows.advanceTo(4000);
    EXPECT_EQ(rows.schedule().upper().sung.geometry.width(), width);

    rows.rewind();
    EXPECT_EQ(rows.frame(), 0);
    EXPECT_FALSE(rows.schedule().upper().unsung.visible);
    rows.clear();
    // With the script cleared, advancing is still allowed and shows nothing.
    rows.advanceTo(4000);
    EXPECT_FALSE(rows.hasScript());
    EXPECT_FALSE(rows.schedule().upper().unsung.visible);
}

}  // namespace
}  // namespace album
