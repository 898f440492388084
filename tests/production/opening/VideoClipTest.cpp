// Reading a video file on the album's timeline: its length and size, the
// picture of each album frame, and the files that cannot be used.

#include "core/production/opening/VideoClip.h"

#include "MediaProbe.h"
#include "TestSupport.h"
#include "TestVideos.h"

#include <gtest/gtest.h>

namespace album {
namespace {

using test::TestVideo;

// The colour a test picture shows at a point, by its strongest channel.
QString clipColourAt(const QImage &picture, int x, int y)
{
    const QRgb p = picture.pixel(x, y);
    // The limits leave room for the colour shifts of lossy codecs. A named colour needs one
    // channel above 180 and the other two below 80, so no pixel fits two names; (200, 90, 10) is
    // "other" and fails any comparison.
    if (qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40)
        return QStringLiteral("black");
    if (qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80)
        return QStringLiteral("red");
    if (qBlue(p) > 180 && qRed(p) < 80 && qGreen(p) < 80)
        return QStringLiteral("blue");
    if (qGreen(p) > 180 && qRed(p) < 80 && qBlue(p) < 80)
        return QStringLiteral("lime");
    return QStringLiteral("other");
}

class VideoClipTest : public ::testing::Test {
protected:
    QString write(const QString &name, const TestVideo &video)
    {
        const QString path = dir.at(name);
        QString log;
        // EXPECT_TRUE, because ASSERT_TRUE cannot be used in a method that returns a value. The
        // path is returned even after a failure, and the test goes on with it.
        EXPECT_TRUE(test::writeTestVideo(path, video, &log)) << log.toStdString();
        return path;
    }
    test::ProgramFolderFixture dir;
};

// The ending of the file name goes with the container under test; an empty audioCodec stands for a
// video without sound.
struct ContainerCase {
    const char *file;
    const char *videoCodec;
    const char *audioCodec;
    int rate;
    QSize size;
};

// Two seconds are 50 album frames whatever the container, codec or picture rate.
TEST_F(VideoClipTest, LengthSizeAndSoundOfEveryContainer)
{
    const ContainerCase cases[] = {
        {"mp3.avi", "mpeg4", "libmp3lame", 25, {320, 240}},
        {"silent.avi", "mpeg4", "", 25, {320, 240}},
        {"h264.mp4", "libx264", "aac", 30, {320, 240}},
        {"clip.mov", "mpeg4", "aac", 30, {640, 360}},
        {"clip.mpg", "mpeg1video", "mp2", 30, {352, 240}},
        {"clip.mkv", "libx264", "aac", 24, {320, 240}},
        {"clip.wmv", "wmv2", "wmav2", 30, {320, 240}},
    };
    for (const ContainerCase &c : cases) {
        SCOPED_TRACE(c.file);
        TestVideo video;
        video.videoCodec = QLatin1String(c.videoCodec);
        video.audioCodec = QLatin1String(c.audioCodec);
        video.rate = c.rate;
        video.size = c.size;
        const QString path = write(QLatin1String(c.file), video);
        VideoClip clip(path);
        EXPECT_EQ(clip.path(), path);
        EXPECT_EQ(clip.frameCount(), 50);
        EXPECT_EQ(clip.size(), c.size);
        EXPECT_EQ(clip.hasSound(), *c.audioCodec != '\0');
        // The test pattern moves: the first and the last picture differ.
        const QImage first = clip.frame(0, QSize(320, 180));
        // Frames count from 0, so 49 is the last of 50. A 4:3 video leaves black bars in this 16:9
        // box, but they are alike in both pictures, so the differences counted come from the
        // moving pattern.
        const QImage last = clip.frame(49, QSize(320, 180));
        ASSERT_EQ(first.size(), QSize(320, 180));
        EXPECT_EQ(first.format(), QImage::Format_RGB32);
        EXPECT_GT(test::differingPixels(first, last, first.rect()), 100);
    }
}

// Album frame k shows the picture the video shows at k / 25 s, whether the
// video has fewer or more pictures per second than the album; past its end
// the last picture stays, and going back reads the file again.
TEST_F(VideoClipTest, AlbumFrameShowsThePictureOfItsTime)
{
    // The 10-per-second video is the strict case. Album frame 24 lies at 0.96 s, inside source
    // picture 9, which is still red; rounding 9.6 to the nearest picture would already show blue.
    const struct {
        const char *file;
        const char *codec;
        int rate;
    } cases[] = {
        {"ten.avi", "mpeg4", 10},
        {"album-rate.avi", "mpeg4", 25},
        {"thirty.mp4", "libx264", 30},
        {"ntsc.mkv", "libx264", 60},
    };
    // The order is part of the test, as one clip answers all requests: forwards through the
    // colours, past the end, back to 10 and forwards again to 26. Each colour lasts one second, or
    // 25 album frames.
    const struct {
        long long frame;
        const char *colour;
    } expected[] = {{0, "red"},   {24, "red"},   {25, "blue"}, {49, "blue"}, {50, "lime"},
                    {74, "lime"}, {75, "lime"}, {400, "lime"}, {10, "red"},  {26, "blue"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TestVideo video;
        video.colours = {"red", "blue", "lime"};
        video.seconds = 3;
        video.rate = c.rate;
        video.videoCodec = QLatin1String(c.codec);
        video.audioCodec.clear();
        VideoClip clip(write(QLatin1String(c.file), video));
        EXPECT_EQ(clip.frameCount(), 75);
        for (const auto &e : expected) {
            const QImage picture = clip.frame(e.frame, QSize(160, 120));
            EXPECT_EQ(clipColourAt(picture, 80, 60), QLatin1String(e.colour)) << "album frame " << e.frame;
        }
    }
}

// The picture is scaled as large as fits, keeping the shape it is shown with
// (a stored pixel aspect included), centred on black.
TEST_F(VideoClipTest, PictureFitsTheBoxKeepingItsShape)
{
    // The second case stores 160 x 240 with pixels twice as wide as high, so it is shown as 320 x
    // 240 and must land where the first one does: scaled by 1.5 to 480 x 360, with (640 - 480) / 2
    // = 80 at each side.
    const struct {
        const char *file;
        QSize stored;
        const char *sampleAspect;
        QSize box;
        QRect shown;
    } cases[] = {
        {"four-three.avi", {320, 240}, "", {640, 360}, {80, 0, 480, 360}},
        {"wide-pixels.avi", {160, 240}, "2/1", {640, 360}, {80, 0, 480, 360}},
        {"wide.avi", {640, 240}, "", {320, 240}, {0, 60, 320, 120}},
        {"same.avi", {320, 240}, "", {320, 240}, {0, 0, 320, 240}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TestVideo video;
        video.colours = {"red"};
        video.seconds = 1;
        video.size = c.stored;
        video.sampleAspect = QLatin1String(c.sampleAspect);
        video.audioCodec.clear();
        VideoClip clip(write(QLatin1String(c.file), video));
        // size() reports the stored pixels, without the pixel aspect: 160 x 240 for the wide-pixel
        // video.
        EXPECT_EQ(clip.size(), c.stored);
        const QImage picture = clip.frame(0, c.box);
        ASSERT_EQ(picture.size(), c.box);
        const QRect &r = c.shown;
        // Points stay 3 pixels away from the edge, where scaling and compression blend red with
        // black. QRect's right() and bottom() are the last pixels inside, so 80 + 480 gives
        // right() = 559 and the bar is probed at 562.
        for (const QPoint inside : {r.topLeft() + QPoint(3, 3), r.bottomRight() - QPoint(3, 3), r.center()})
            EXPECT_EQ(clipColourAt(picture, inside.x(), inside.y()), QStringLiteral("red")) << inside.x() << "," << inside.y();
        // Without a bar the outer points would lie outside the image, where pixel() has no valid
        // result.
        if (r.left() > 0) {
            EXPECT_EQ(clipColourAt(picture, r.left() - 3, r.center().y()), QStringLiteral("black"));
            EXPECT_EQ(clipColourAt(picture, r.right() + 3, r.center().y()), QStringLiteral("black"));
        }
        if (r.top() > 0) {
            EXPECT_EQ(clipColourAt(picture, r.center().x(), r.top() - 3), QStringLiteral("black"));
            EXPECT_EQ(clipColourAt(picture, r.center().x(), r.bottom() + 3), QStringLiteral("black"));
        }
    }
}

TEST_F(VideoClipTest, FilesThatCannotBeUsedAreRefusedNamingFileAndCause)
{
    const QString text = dir.at(QStringLiteral("notes.avi"));
    // The name ends in .avi but the content is text, so the refusal has to come from reading the
    // file.
    test::writeFile(text, "这不是视频，只是一段文字。\n");
    const QString song = dir.at(QStringLiteral("song.wav"));
    test::writeToneWav(song, 1.0);
    TestVideo empty;
    empty.seconds = 1;
    const QString noPictures = dir.at(QStringLiteral("no-pictures.avi"));
    QString log;
    // -frames:v 0 leaves a video stream without a single picture beside a second of sound. That
    // sets this file apart from song.wav, which has no video stream at all.
    ASSERT_EQ(test::runProgram(QStringLiteral("ffmpeg"),
                               {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=s=320x240",
                                "-f", "lavfi", "-i", "sine", "-t", "1", "-map", "0:v", "-map", "1:a", "-c:v", "mpeg4",
                                "-c:a", "libmp3lame", "-frames:v", "0", noPictures},
                               &log),
              0)
        << log.toStdString();
    const struct {
        QString path;
        const char *cause;
    } cases[] = {
        {text, "不是可以读取的视频文件"},
        {dir.at(QStringLiteral("missing.avi")), "文件不存在"},
        {song, "文件中没有视频"},
        {noPictures, "视频中没有画面"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The constructor does the checking, so a refused file never yields a VideoClip. An
        // exception of another type is not caught here and fails the test too.
        try {
            VideoClip clip(c.path);
            ADD_FAILURE() << "accepted";
        } catch (const VideoClipError &e) {
            EXPECT_EQ(e.file(), c.path);
            // Only the start of the cause is fixed; further detail may follow it.
            EXPECT_TRUE(e.cause().startsWith(QString::fromUtf8(c.cause))) << e.cause().toStdString();
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("无法使用片头视频：") + c.path)) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.cause)));
        }
    }
}

}  // namespace
}  // namespace album
