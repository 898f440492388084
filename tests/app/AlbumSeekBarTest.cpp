// The album preview's seek bar through the mouse: a click and a drag ask
// for the picture under the pointer; resting on a template's mark names it.
#include "app/production/AlbumSeekBar.h"

#include "core/project/Project.h"

#include "PlayListFixture.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;

namespace {

TEST(AlbumSeekBarTest, ClicksAndDragsSeekAndMarksNameTheirTemplates)
{
    test::ProgramFolderFixture dir;
    Project project(Edition::Professional, dir.path());
    test::FillSamplePlayList(project);
    AlbumSeekBar bar;
    bar.setTimeline(PreviewTimeline(project, 0));
    // 50 + 30 + 100 pictures over a groove of 180 pixels from x = 7.
    bar.resize(194, 24);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    ASSERT_EQ(bar.timeline().totalFrames(), 180);

    QSignalSpy seeks(&bar, &AlbumSeekBar::seekRequested);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(7, 12));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.markX(1), 12));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(190, 12));
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(20, 12));
    QTest::mouseMove(&bar, QPoint(100, 12));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(100, 12));
    QList<long long> frames;
    for (const QList<QVariant> &seek : seeks)
        frames << seek[0].toLongLong();
    // The start, the second template's first picture, the last picture, and
    // the drag's two places.
    ASSERT_EQ(frames.size(), 5);
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(bar.timeline().spanAt(frames[1]), 1);
    EXPECT_EQ(bar.timeline().spanAt(frames[1] - 1), 0);
    EXPECT_EQ(frames[2], 179);
    EXPECT_LT(frames[3], frames[4]);
    EXPECT_EQ(frames[4], FrameAtBarX(100 - 7, 180, 180));

    // Resting beside a mark names its template; away from them, nothing.
    QTest::mouseMove(&bar, QPoint(bar.markX(1) + 2, 12));
    EXPECT_EQ(bar.hoveredMark(), 1);
    QTest::mouseMove(&bar, QPoint(bar.markX(2), 12));
    EXPECT_EQ(bar.hoveredMark(), 2);
    EXPECT_EQ(bar.timeline().markText(bar.hoveredMark()), QStringLiteral("片尾"));
    QTest::mouseMove(&bar, QPoint((bar.markX(1) + bar.markX(2)) / 2, 12));
    EXPECT_EQ(bar.hoveredMark(), -1);

    bar.setPosition(90);
    EXPECT_EQ(bar.position(), 90);
}

}  // namespace
