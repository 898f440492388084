// MP4 albums made by the whole production: the shipped templates, coloured
// slot pictures and a tone made by the test, read back with ffprobe.

#include "ProductionAlbum.h"

#include "MediaProbe.h"

#include "core/production/AlbumOutput.h"
#include "core/production/ProductionJob.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace album {
namespace {

using test::ProbedMedia;
using test::ProbedStream;
using test::ProductionAlbum;

// The job is a local of makeMp4, so whatever the tests check after the run is copied out into this
// struct. The outcome starts as Failed, so a value that was never set cannot pass for a finished
// album.
struct Mp4Run {
    ProductionOutcome outcome = ProductionOutcome::Failed;
    QStringList encoderLog;
    AlbumOutput output;
};

// Makes an MP4 album named "旅行" of `frame` size. With `stopAfter` > 0 the
// production is stopped once that many album frames were composed.
Mp4Run makeMp4(ProductionAlbum &album, QSize frame, const QString &codec, long long stopAfter = 0)
{
    album.project.settings.Edit_VCDSVCDDVD_leixing = QStringLiteral("MP4");
    Mp4Run run;
    AlbumTypeOutput type;
    // EXPECT rather than ASSERT: a fatal Google Test assertion returns without a value, which does
    // not compile in a function that returns an Mp4Run.
    EXPECT_TRUE(AlbumTypeOutputFor(QStringLiteral("MP4"), &type));
    // The name matters beyond the path: expectMp4Container looks for the same "旅行" as the title
    // inside the file.
    run.output = VideoAlbumOutput(album.out(QStringLiteral("旅行")), type.extension);
    ProductionJob job(album.project, album.notifier, frame, run.output);
    job.setVideoCodec(codec);
    if (stopAfter > 0) {
        ProductionJob::Callbacks callbacks;
        callbacks.overall = [&job, stopAfter](long long value, long long maximum) {
            // The bar's maximum is twice the number of pictures, and album frames are counted in
            // its second half. With 200 pictures the maximum is 400, so a stopAfter of 25 stops
            // the job at 225. The test is for equality, so it relies on the bar reporting that
            // exact value.
            if (value == maximum / 2 + stopAfter)
                job.stop();
        };
        // The callback holds a reference to the job. That holds good because run() returns before
        // the job goes out of scope at the end of this function.
        job.setCallbacks(callbacks);
    }
    run.outcome = job.run();
    run.encoderLog = job.encoderLog().lines();
    return run;
}

// Writes a tone of the given length and lists it as the album's only added song. The "00:00:20" in
// the row is fixed text and does not follow `seconds`. Callers pass the album's length plus 3
// seconds, so that the sound has to be cut.
void addSong(ProductionAlbum &album, double seconds)
{
    const QString song = album.out("song.wav");
    test::writeSong(song, seconds);
    album.project.MusicTable.appendRow({"1", "song", ".wav", song, "00:00:20", "500", "wu", "wu"});
}

// What every MP4 album holds: the index before the pictures (a player starts
// before the whole file is there), square pixels and AAC-LC 48 kHz stereo.
void expectMp4Container(const QString &path, const ProbedMedia &media)
{
    const QStringList boxes = test::topLevelBoxes(path);
    const int moov = int(boxes.indexOf(QStringLiteral("moov")));
    const int mdat = int(boxes.indexOf(QStringLiteral("mdat")));
    // indexOf gives -1 for a box that is not there. Without these two checks a file lacking moov
    // would pass the order check below, as -1 is less than any position.
    ASSERT_GE(moov, 0) << boxes.join(' ').toStdString();
    ASSERT_GE(mdat, 0) << boxes.join(' ').toStdString();
    EXPECT_LT(moov, mdat) << boxes.join(' ').toStdString();
    EXPECT_TRUE(media.format.contains(QLatin1String("mp4"))) << media.format.toStdString();
    EXPECT_EQ(media.title, QStringLiteral("旅行"));
    // A failed ASSERT leaves only this helper and the calling test carries on. That is why the
    // tests check the stream counts again before they call first() themselves.
    ASSERT_EQ(media.video.size(), 1);
    const ProbedStream &v = media.video.first();
    EXPECT_EQ(v.pixelFormat, QLatin1String("yuv420p"));
    EXPECT_EQ(v.sampleAspect, QLatin1String("1:1"));
    ASSERT_EQ(media.audio.size(), 1);
    const ProbedStream &a = media.audio.first();
    EXPECT_EQ(a.codec, QLatin1String("aac"));
    EXPECT_EQ(a.profile, QLatin1String("LC"));
    EXPECT_EQ(a.sampleRate, 48000);
    EXPECT_EQ(a.channels, 2);
    // Accepts 172000 to 212000 bits per second, as the measured rate of a short AAC stream is not
    // exactly the nominal one.
    EXPECT_NEAR(double(a.bitRate), 192000.0, 20000.0);
}

// With `tagged` false the three fields must be empty, so a file that names some other colour
// standard fails as well as one tagged BT.709.
void expectBt709(const ProbedStream &v, bool tagged)
{
    const QString expected = tagged ? QStringLiteral("bt709") : QString();
    EXPECT_EQ(v.colorPrimaries, expected);
    EXPECT_EQ(v.colorTransfer, expected);
    EXPECT_EQ(v.colorSpace, expected);
}

// The full run at 1280 x 720: it must finish without any message to the user, and picture count,
// duration and sound length are all measured against the play list.
TEST(Mp4AlbumTest, HdAlbumIsH264HighOfThePlayListsLengthWithItsSong)
{
    ProductionAlbum album;
    album.addInstances(1);
    addSong(album, album.albumFrames() / 25.0 + 3);
    const Mp4Run run = makeMp4(album, QSize(1280, 720), QStringLiteral("H.264"));
    ASSERT_EQ(run.outcome, ProductionOutcome::Finished) << run.encoderLog.join('\n').toStdString();
    EXPECT_TRUE(album.notifier.messages.isEmpty()) << album.notifier.messages.join('\n').toStdString();
    EXPECT_TRUE(run.output.edVideoOut.endsWith(QStringLiteral("/旅行.mp4")));

    const ProbedMedia media = test::probeMedia(run.output.edVideoOut);
    ASSERT_TRUE(media.ok);
    expectMp4Container(run.output.edVideoOut, media);
    ASSERT_EQ(media.video.size(), 1);
    const ProbedStream &v = media.video.first();
    EXPECT_EQ(v.codec, QLatin1String("h264"));
    EXPECT_EQ(v.profile, QLatin1String("High"));
    EXPECT_EQ(QSize(v.width, v.height), QSize(1280, 720));
    EXPECT_EQ(v.frameRate, QLatin1String("25/1"));
    expectBt709(v, true);
    // Every picture of the play list, at 25 per second; the song is cut there.
    EXPECT_NEAR(double(v.frames), double(album.albumFrames()), 1.0);
    // One picture of tolerance, 0.04 s. The song is 3 s longer than the album, so the sound check
    // below, with its 0.05 s, fails if the song is not cut.
    EXPECT_NEAR(v.duration, album.albumFrames() / 25.0, 1.0 / 25);
    ASSERT_EQ(media.audio.size(), 1);
    EXPECT_NEAR(media.audio.first().duration, v.duration, 0.05);
}

// About one second of a 3840 x 2160 album: stopped early, still a whole file.
TEST(Mp4AlbumTest, StoppedUltraHdAlbumIsAValidShortFile)
{
    ProductionAlbum album;
    album.addInstances(1);
    addSong(album, album.albumFrames() / 25.0 + 3);
    // 25 composed frames are one second of album. The song still covers the whole album, so the
    // sound has to be cut at the stopping point instead of at the play list's end.
    const Mp4Run run = makeMp4(album, QSize(3840, 2160), QStringLiteral("H.264"), 25);
    ASSERT_EQ(run.outcome, ProductionOutcome::Stopped) << run.encoderLog.join('\n').toStdString();

    const ProbedMedia media = test::probeMedia(run.output.edVideoOut);
    ASSERT_TRUE(media.ok);
    expectMp4Container(run.output.edVideoOut, media);
    ASSERT_EQ(media.video.size(), 1);
    const ProbedStream &v = media.video.first();
    EXPECT_EQ(v.codec, QLatin1String("h264"));
    EXPECT_EQ(v.profile, QLatin1String("High"));
    EXPECT_EQ(QSize(v.width, v.height), QSize(3840, 2160));
    expectBt709(v, true);
    // The stop is only a request made from a callback, so the number of pictures in the file is
    // held to a range around 25 and not to an exact value.
    EXPECT_GE(v.frames, 20);
    EXPECT_LE(v.frames, 40);
    // Measured against the pictures really in the file, since the play list's length no longer
    // applies to a stopped album.
    EXPECT_NEAR(v.duration, v.frames / 25.0, 1.0 / 25);
    ASSERT_EQ(media.audio.size(), 1);
    EXPECT_NEAR(media.audio.first().duration, v.duration, 0.05);
}

// H.265 under the tag Apple players need; NTSC keeps the album's duration at
// 30000/1001 frames per second; below HD the pictures carry no BT.709 tags.
TEST(Mp4AlbumTest, H265NtscAlbumIsHevcTaggedHvc1)
{
    ProductionAlbum album;
    album.addInstances(1);
    album.project.settings.Edit_VCDSVCDDVD_zhishi = QStringLiteral("NTSC");
    album.project.settings.Edit_huanmian_zhiliang = QStringLiteral("yiban_huazhi");
    addSong(album, album.albumFrames() / 25.0 + 3);
    const Mp4Run run = makeMp4(album, QSize(640, 368), QStringLiteral("H.265"));
    ASSERT_EQ(run.outcome, ProductionOutcome::Finished) << run.encoderLog.join('\n').toStdString();

    const ProbedMedia media = test::probeMedia(run.output.edVideoOut);
    ASSERT_TRUE(media.ok);
    expectMp4Container(run.output.edVideoOut, media);
    ASSERT_EQ(media.video.size(), 1);
    const ProbedStream &v = media.video.first();
    EXPECT_EQ(v.codec, QLatin1String("hevc"));
    EXPECT_EQ(v.codecTag, QLatin1String("hvc1"));
    EXPECT_EQ(QSize(v.width, v.height), QSize(640, 368));
    EXPECT_EQ(v.frameRate, QLatin1String("30000/1001"));
    expectBt709(v, false);
    const double rate = 30000.0 / 1001.0;
    // For example, 100 album frames last 4 s, which is 119.88 pictures at 29.97 per second. A file
    // of 119 or 120 pictures passes, while one that kept the 100 pictures would last only 3.34 s
    // and fail.
    EXPECT_NEAR(v.frames / rate, album.albumFrames() / 25.0, 1.0 / rate);
}

// Builds its job directly because makeMp4 always writes to a path it can use. The failure must
// reach the user as exactly one message that names the file, and no partial file may stay behind.
TEST(Mp4AlbumTest, UnwritableOutputFailsAndLeavesNothing)
{
    ProductionAlbum album;
    album.addInstances(1);
    album.project.settings.Edit_VCDSVCDDVD_leixing = QStringLiteral("MP4");
    const AlbumOutput output = VideoAlbumOutput(album.out("no/such/folder/album"), QStringLiteral(".mp4"));
    ProductionJob job(album.project, album.notifier, QSize(320, 176), output);
    EXPECT_EQ(job.run(), ProductionOutcome::Failed);
    // Fatal on purpose: the lines below call first(), which must not be done on an empty list.
    ASSERT_EQ(album.notifier.messages.size(), 1);
    EXPECT_TRUE(album.notifier.messages.first().startsWith(QStringLiteral("相册制作失败：无法写入输出文件 ")))
        << album.notifier.messages.first().toStdString();
    EXPECT_TRUE(album.notifier.messages.first().contains(QStringLiteral("album.mp4")));
    EXPECT_FALSE(QFile::exists(output.edVideoOut));
}

}  // namespace
}  // namespace album
