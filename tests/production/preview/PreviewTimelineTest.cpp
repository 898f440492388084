// The album's stretches as the preview's seek bar marks them, and the
// arithmetic of seeking: the spans follow the production's picture list.
#include "core/production/TemplatePlayList.h"
#include "core/production/preview/PreviewTimeline.h"
#include "core/project/Project.h"

#include "PlayListFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace album;
using album::test::FillSamplePlayList;
using album::test::ProgramFolderFixture;

namespace {

TEST(PreviewTimelineTest, SpansFollowThePictureListWithTheirTemplatesAndPhotos)
{
    ProgramFolderFixture dir;
    Project project(Edition::Professional, dir.path());
    FillSamplePlayList(project);

    for (const long long opening : {0LL, 75LL}) {
        const PreviewTimeline timeline(project, opening);
        // What the production gives the encoder: the opening pictures, the
        // instances' frames and the closing template.
        EXPECT_EQ(timeline.totalFrames(), opening + 50 + 30 + kClosingFrames);
        const int first = opening > 0 ? 1 : 0;
        ASSERT_EQ(timeline.spans().size(), first + 3);
        const PreviewSpan &a = timeline.spans()[first];
        const PreviewSpan &b = timeline.spans()[first + 1];
        const PreviewSpan &closing = timeline.spans()[first + 2];
        EXPECT_EQ(a.firstFrame, opening);
        EXPECT_EQ(a.frames, 50);
        EXPECT_EQ(b.firstFrame, opening + 50);
        EXPECT_EQ(closing.firstFrame, opening + 80);
        EXPECT_EQ(closing.kind, PreviewSpan::Kind::Closing);
        EXPECT_EQ(timeline.markText(first), "模板 5 · 横照\n相片：海边.jpg、花园.jpg");
        EXPECT_EQ(timeline.markText(first + 1), "模板 10 · 竖照\n相片：全家福.jpg");
        EXPECT_EQ(timeline.markText(first + 2), "片尾");
        if (opening > 0) {
            EXPECT_EQ(timeline.markText(0), "片头视频");
        }

        // Each picture lies in exactly one span; the boundaries belong to the span they start.
        EXPECT_EQ(timeline.spanAt(-1), -1);
        EXPECT_EQ(timeline.spanAt(opening), first);
        EXPECT_EQ(timeline.spanAt(opening + 49), first);
        EXPECT_EQ(timeline.spanAt(opening + 50), first + 1);
        EXPECT_EQ(timeline.spanAt(timeline.totalFrames() - 1), first + 2);
        EXPECT_EQ(timeline.spanAt(timeline.totalFrames()), -1);
        if (opening > 0) {
            EXPECT_EQ(timeline.spanAt(0), 0);
        }
    }

    // The same count as the production's own list.
    ProgramFolderFixture other;
    Project empty(Edition::Lite, other.path());
    EXPECT_EQ(PreviewTimeline(empty, 0).totalFrames(), BuildTemplatePlayList(empty));
}

TEST(PreviewTimelineTest, ClockStepsAndBarScale)
{
    const struct {
        long long frame;
        const char *text;
    } clocks[] = {{0, "0:00"}, {24, "0:00"}, {25, "0:01"}, {25 * 61, "1:01"}, {25 * 3599, "59:59"},
                  {25 * 3600, "1:00:00"}, {25 * (3600 + 62), "1:01:02"}, {-10, "0:00"}};
    for (const auto &c : clocks)
        EXPECT_EQ(AlbumPreviewTimeText(c.frame), QString::fromUtf8(c.text)) << c.frame;

    const struct {
        long long frame;
        int seconds;
        long long expected;
    } steps[] = {{0, -5, 0}, {100, -5, 0}, {200, -5, 75}, {200, 5, 325}, {990, 5, 999}, {500, 0, 500}};
    for (const auto &s : steps)
        EXPECT_EQ(SteppedFrame(s.frame, s.seconds, 1000), s.expected) << s.frame << " " << s.seconds;
    EXPECT_EQ(SteppedFrame(10, 5, 0), 0);

    // The bar's ends are the first and the last picture; every picture's x
    // leads back to it where the bar has a pixel for each.
    EXPECT_EQ(FrameAtBarX(0, 801, 1001), 0);
    EXPECT_EQ(FrameAtBarX(800, 801, 1001), 1000);
    EXPECT_EQ(FrameAtBarX(-30, 801, 1001), 0);
    EXPECT_EQ(FrameAtBarX(5000, 801, 1001), 1000);
    EXPECT_EQ(FrameAtBarX(400, 801, 1001), 500);
    EXPECT_EQ(BarXOfFrame(500, 801, 1001), 400);
    EXPECT_EQ(BarXOfFrame(2000, 801, 1001), 800);
    for (long long frame = 0; frame < 200; ++frame)
        EXPECT_EQ(FrameAtBarX(BarXOfFrame(frame, 400, 200), 400, 200), frame);
    EXPECT_EQ(FrameAtBarX(10, 1, 1000), 0);
    EXPECT_EQ(BarXOfFrame(10, 400, 1), 0);
}

}  // namespace
