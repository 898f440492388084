// Albums that start with an opening video: its pictures and its sound come
// first, then the album as it is made without one, with every clock and the
// songs starting when the video has ended.

#include "ProductionAlbum.h"

#include "FrameComparison.h"

#include "MediaProbe.h"
#include "TestVideos.h"

#include "core/production/AlbumOutput.h"
#include "core/render/FrameOverlay.h"
#include "core/production/ProductionFiles.h"
#include "core/production/ProductionJob.h"
#include "core/production/opening/VideoClip.h"
#include "core/render/player/TemplatePlayer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace album {
namespace {

using test::meanDifference;
using test::overBlack;
using test::ProductionAlbum;
using test::TestVideo;

const QSize kOpeningFrame(320, 176);
constexpr int kOpening = 50;  // two seconds

// Paints a white square into the top left corner and records its ticks.
class CornerMark : public FrameOverlay {
public:
    OverlayStep step() const override { return OverlayStep::Captions; }
    void start(const Project &, QSize) override {}
    void setVisible(bool on) override { visible = on; }
    void paint(QPainter &painter) const override
    {
        ++paints;
        if (visible)
            painter.fillRect(0, 0, 16, 16, Qt::white);
    }
    void advance(const FrameTick &tick) override
    {
        ticks << tick.albumFrame;
        clocks << tick.clocks->albumClock;
    }
    void finish() override {}

    bool visible = false;
    mutable int paints = 0;
    QList<long long> ticks;
    QStringList clocks;
};

QString colourAt(const QImage &picture, int x, int y)
{
    const QRgb p = picture.pixel(x, y);
    if (qRed(p) < 24 && qGreen(p) < 24 && qBlue(p) < 24)
        return QStringLiteral("black");
    if (qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 230)
        return QStringLiteral("white");
    if (qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80)
        return QStringLiteral("red");
    if (qBlue(p) > 180 && qRed(p) < 80 && qGreen(p) < 80)
        return QStringLiteral("blue");
    return QStringLiteral("other");
}

// A 2 s AVI: one second red, one second blue, with a 1000 Hz tone of
// `toneSeconds` or silent.
QString writeOpening(ProductionAlbum &album, const QString &name, bool sound, double toneSeconds = 2)
{
    TestVideo video;
    video.colours = {"red", "blue"};
    video.soundSeconds = toneSeconds;
    if (!sound)
        video.audioCodec.clear();
    const QString path = album.out(name);
    QString log;
    EXPECT_TRUE(test::writeTestVideo(path, video, &log)) << log.toStdString();
    return path;
}

TEST(OpeningVideoProductionTest, VideoPicturesComeFirstThenTheAlbumAsWithoutOne)
{
    ProductionAlbum album;
    album.addInstances(2);
    album.project.settings.Edit_VCDSVCDDVD_leixing = QStringLiteral("XLTP");
    album.project.settings.OpeningVideoPath = writeOpening(album, QStringLiteral("opening.avi"), true);
    AlbumOutput output;
    const QString folder = album.out("pictures");
    ASSERT_TRUE(PreparePictureSequenceOutput(folder, QStringLiteral("JPG"), album.notifier, &output));

    CornerMark mark;
    ProductionJob job(album.project, album.notifier, kOpeningFrame, output);
    job.setOverlays({&mark});
    QList<long long> numbers;
    QStringList reportedColours;
    long long lastValue = 0;
    long long lastMaximum = 0;
    ProductionJob::Callbacks callbacks;
    callbacks.overall = [&](long long value, long long maximum) {
        lastValue = value;
        lastMaximum = maximum;
    };
    callbacks.frame = [&](const QImage &frame, long long number) {
        numbers << number;
        if (number < kOpening)
            reportedColours << colourAt(frame, 160, 88);
    };
    job.setCallbacks(callbacks);
    ASSERT_EQ(job.run(), ProductionOutcome::Finished) << job.encoderLog().lines().join('\n').toStdString();
    EXPECT_TRUE(album.notifier.messages.isEmpty());
    EXPECT_EQ(job.openingFrames(), kOpening);
    EXPECT_EQ(job.pictureCount(), album.albumFrames() + kOpening);
    // Handed to the encoder, which leaves the sound out of a picture sequence.
    EXPECT_EQ(job.leadingSound().frames, kOpening);
    // The overall bar counts the opening's pictures as well.
    EXPECT_EQ(lastMaximum, 2 * (album.albumFrames() + kOpening));
    EXPECT_EQ(lastValue, lastMaximum);

    const QStringList pictures = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(pictures.size(), album.albumFrames() + kOpening);
    auto picture = [&](int number) {
        return QImage(folder + QStringLiteral("/%1.JPG").arg(number, 2, 10, QLatin1Char('0')));
    };
    // Pictures 1 to 50 are the video alone, fitted (4:3 in 16:9, black at
    // the sides); nothing is drawn over them.
    for (int number = 1; number <= kOpening; ++number) {
        SCOPED_TRACE(number);
        const QImage p = picture(number);
        ASSERT_EQ(p.size(), kOpeningFrame);
        EXPECT_EQ(colourAt(p, 160, 88), number <= 25 ? QStringLiteral("red") : QStringLiteral("blue"));
        EXPECT_EQ(colourAt(p, 4, 4), QStringLiteral("black"));
        EXPECT_EQ(colourAt(p, 315, 88), QStringLiteral("black"));
    }
    // Then the black opening picture and the album with its overlay.
    EXPECT_EQ(colourAt(picture(kOpening + 1), 160, 88), QStringLiteral("black"));
    EXPECT_EQ(colourAt(picture(kOpening + 1), 4, 4), QStringLiteral("black"));
    for (int number : {kOpening + 2, kOpening + 60, int(album.albumFrames()) + kOpening})
        EXPECT_EQ(colourAt(picture(number), 4, 4), QStringLiteral("white")) << number;

    // Album picture k after the opening shows movie frame k - 1 of the first
    // template, as without an opening video.
    QImage black(kOpeningFrame, QImage::Format_RGB32);
    black.fill(Qt::black);
    ASSERT_TRUE(black.save(ProductionFiles(album.project).handOverPicture, "JPEG"));
    TemplatePlayer player(kOpeningFrame);
    ASSERT_TRUE(player.Movie(album.project.paths().instanceFolder(1) + "w_j_1.rar"));
    for (int k = 20; k < 24; ++k) {
        const QImage p = picture(kOpening + k + 1);
        const double same = meanDifference(p, overBlack(player.FrameNum(k - 1)));
        EXPECT_LT(same, 3.0) << k;
        EXPECT_LT(same, meanDifference(p, overBlack(player.FrameNum(k + 1)))) << k;
    }

    // The overlays and their clocks run from the end of the opening: one tick
    // per composed frame, the album clock at 00:01 after 25 of them.
    ASSERT_EQ(mark.ticks.size(), album.albumFrames());
    EXPECT_EQ(mark.ticks.first(), 1);
    EXPECT_EQ(mark.ticks.last(), album.albumFrames());
    EXPECT_EQ(mark.paints, album.albumFrames());
    EXPECT_EQ(mark.clocks[23], QStringLiteral("00:00"));
    EXPECT_EQ(mark.clocks[24], QStringLiteral("00:01"));

    // Every picture made after the first is reported with its place in the
    // picture list; the black opening picture (place 50) is made at the start.
    QList<long long> expected;
    for (long long n = 1; n < kOpening; ++n)
        expected << n;
    for (long long n = kOpening + 1; n <= kOpening + album.albumFrames(); ++n)
        expected << n;
    EXPECT_EQ(numbers, expected);
    ASSERT_EQ(reportedColours.size(), kOpening - 1);
    EXPECT_EQ(reportedColours.count(QStringLiteral("red")), 24);
    EXPECT_EQ(reportedColours.count(QStringLiteral("blue")), 25);
}

struct SoundCase {
    const char *name;
    bool videoSound;
    bool song;
    double toneSeconds;  // of the video's sound
};

class OpeningSoundTest : public ::testing::TestWithParam<SoundCase> {};

// The video's own sound plays during it, padded with silence when it is
// shorter and all silence when there is none, and the songs start when the
// video ends; the album is N + 50 pictures long.
TEST_P(OpeningSoundTest, VideoSoundThenTheSongs)
{
    const SoundCase &c = GetParam();
    ProductionAlbum album;
    album.addInstances(1);
    album.project.settings.Edit_VCDSVCDDVD_leixing = QStringLiteral("AVI");
    album.project.settings.OpeningVideoPath = writeOpening(album, QStringLiteral("opening.avi"), c.videoSound, c.toneSeconds);
    if (c.song) {
        const QString song = album.out("song.wav");
        test::writeSong(song, album.albumFrames() / 25.0 + 5);
        album.project.MusicTable.appendRow({"1", "song", ".wav", song, "00:00:20", "500", "wu", "wu"});
    }
    const AlbumOutput output = VideoAlbumOutput(album.out("album"), QStringLiteral(".avi"));
    ProductionJob job(album.project, album.notifier, kOpeningFrame, output);
    ASSERT_EQ(job.run(), ProductionOutcome::Finished) << job.encoderLog().lines().join('\n').toStdString();
    EXPECT_TRUE(job.errorLog().lines().isEmpty()) << job.errorLog().lines().join('\n').toStdString();
    EXPECT_EQ(job.leadingSound().isSet(), c.videoSound || c.song);

    const test::ProbedMedia media = test::probeMedia(output.edVideoOut);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    EXPECT_EQ(media.video.first().frames, album.albumFrames() + kOpening);
    // Read back by its time stamps as an opening video would be: the MP3
    // sound does not move the pictures.
    EXPECT_EQ(VideoClip(output.edVideoOut).frameCount(), album.albumFrames() + kOpening);
    if (!c.videoSound && !c.song) {
        EXPECT_TRUE(media.audio.isEmpty());
        EXPECT_TRUE(job.encoderLog().lines().contains(QStringLiteral("Total samples: 0")));
        return;
    }
    ASSERT_EQ(media.audio.size(), 1);
    if (!c.song) {
        // Only the opening has sound: it ends with the video.
        EXPECT_TRUE(job.encoderLog().lines().contains(QStringLiteral("Total samples: 88200")));
        EXPECT_NEAR(media.audio.first().duration, 2.0, 0.1);
    }

    constexpr int kRate = 8000;
    const QVector<qint16> sound = test::decodeMonoSound(output.edVideoOut, kRate);
    auto at = [](double seconds) { return int(seconds * kRate); };
    ASSERT_GT(sound.size(), at(c.song ? 4.0 : 1.9));
    // During the opening: the tone of the video, or silence, up to its end
    // (the album's MP3 sound reads about 20 ms late).
    for (const double start : {0.1, 0.7, 1.2, 1.84}) {
        SCOPED_TRACE(start);
        const int from = at(start);
        const int to = at(start + 0.14);
        if (c.videoSound && start < c.toneSeconds) {
            EXPECT_NEAR(test::toneFrequency(sound, kRate, from, to), 1000.0, 40.0);
            EXPECT_GT(test::soundLevel(sound, from, to), 1000.0);
        } else {
            EXPECT_LT(test::soundLevel(sound, from, to), 30.0);
        }
    }
    // From 2 s on: the song from its start.
    if (c.song) {
        for (const double start : {2.04, 3.0, 3.8}) {
            SCOPED_TRACE(start);
            EXPECT_NEAR(test::toneFrequency(sound, kRate, at(start), at(start + 0.14)), 440.0, 20.0);
        }
    }
}

const SoundCase kSoundCases[] = {
    {"ToneThenSong", true, true, 2},
    {"ShortToneThenSong", true, true, 1},
    {"SilenceThenSong", false, true, 0},
    {"ToneOnly", true, false, 2},
    {"NoSound", false, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Openings, OpeningSoundTest, ::testing::ValuesIn(kSoundCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(OpeningVideoProductionTest, UnreadableVideoStopsProductionBeforeAnythingIsWritten)
{
    ProductionAlbum album;
    album.addInstances(1);
    const QString notVideo = album.out("notes.avi");
    test::writeFile(notVideo, "只是一段文字\n");
    album.project.settings.OpeningVideoPath = notVideo;
    const AlbumOutput output = VideoAlbumOutput(album.out("album"), QStringLiteral(".mpg"));
    ProductionJob job(album.project, album.notifier, kOpeningFrame, output);
    EXPECT_EQ(job.run(), ProductionOutcome::Failed);
    ASSERT_EQ(album.notifier.messages.size(), 1);
    EXPECT_TRUE(album.notifier.messages.first().startsWith(QStringLiteral("相册制作失败：无法使用片头视频：") + notVideo))
        << album.notifier.messages.first().toStdString();
    EXPECT_FALSE(QFile::exists(output.edVideoOut));
    EXPECT_FALSE(QFile::exists(ProductionFiles(album.project).frameFile));
}

}  // namespace
}  // namespace album
