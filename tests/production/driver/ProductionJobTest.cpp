// Whole productions on a small album: the shipped templates, coloured slot
// pictures and a tone made by the test, checked with ffprobe and the disc
// authoring programs.

#include "ProductionAlbum.h"

#include "FrameComparison.h"

#include "MediaProbe.h"

#include "core/production/AlbumOutput.h"
#include "core/render/FrameOverlay.h"
#include "core/production/ProductionJob.h"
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
using test::ProbedMedia;

// The picture sequence test reads pixel (160, 88), the centre of this size, so the two must change
// together.
const QSize kSmall(320, 176);

// Copies of what the job held after its run, since the job itself ends with produce().
struct Produced {
    ProductionOutcome outcome;
    QStringList errorLog;
    QStringList loadLog;
    QStringList encoderLog;
    QStringList played;
    long long pictures = 0;
};

// Runs one production to its end. frame is the size the album is composed at, not always the size
// encoded: the disc tests compose 320x176 and still expect 720x576 for a PAL DVD. setUp gets the
// job before run(), the moment to hand over callbacks, overlays or a shorter wait. Whatever it
// hands over by pointer or reference must outlive this call, while the job reference must not be
// kept beyond it.
Produced produce(ProductionAlbum &album, const AlbumOutput &output, QSize frame = kSmall,
                 std::function<void(ProductionJob &)> setUp = {})
{
    ProductionJob job(album.project, album.notifier, frame, output);
    // Calling an empty std::function throws, so the default has to be skipped.
    if (setUp)
        setUp(job);
    Produced p;
    p.outcome = job.run();
    p.errorLog = job.errorLog().lines();
    p.loadLog = job.loadLog().lines();
    p.encoderLog = job.encoderLog().lines();
    p.played = job.playedMovies();
    p.pictures = job.pictureCount();
    return p;
}

// One disc type and TV system with the stream expected from it. name ends up in the gtest name, so
// it must be unique and hold letters, digits or underscores alone. aspect is the shape shown on
// screen, not width / height: 720 / 576 is 1.25, yet a DVD is expected to show as 16:9, because
// its pixels are not square.
struct DiscCase {
    const char *name;
    const char *type;
    const char *system;
    const char *codec;
    int width;
    int height;
    const char *rate;
    double aspect;
};

const DiscCase kDiscCases[] = {
    {"DvdPal", "DVD", "PAL", "mpeg2video", 720, 576, "25/1", 16.0 / 9},
    {"DvdNtsc", "DVD", "NTSC", "mpeg2video", 720, 480, "30000/1001", 16.0 / 9},
    {"SvcdPal", "SVCD", "PAL", "mpeg2video", 480, 576, "25/1", 16.0 / 9},
    {"SvcdNtsc", "SVCD", "NTSC", "mpeg2video", 480, 480, "30000/1001", 16.0 / 9},
    {"VcdPal", "VCD", "PAL", "mpeg1video", 352, 288, "25/1", 4.0 / 3},
    {"VcdNtsc", "VCD", "NTSC", "mpeg1video", 352, 240, "30000/1001", 4.0 / 3},
};

class DiscAlbumTest : public ::testing::TestWithParam<DiscCase> {};

// The album lasts (instance frames + 100) / 25 seconds whatever the system,
// the sound is cut to it, and the disc programs accept the file.
TEST_P(DiscAlbumTest, LastsItsTemplatesPlusTheClosingAndIsAccepted)
{
    const DiscCase &c = GetParam();
    ProductionAlbum album;
    album.addInstances(2);
    album.project.settings.Edit_VCDSVCDDVD_leixing = QLatin1String(c.type);
    album.project.settings.Edit_VCDSVCDDVD_zhishi = QLatin1String(c.system);
    const QString song = album.out("song.wav");
    // Three seconds more than the album, so the audio check below fails if the song is not cut.
    // With 400 album frames the album lasts 16 s and the song 19 s.
    test::writeSong(song, album.albumFrames() / 25.0 + 3);
    album.project.MusicTable.appendRow({"1", "song", ".wav", song, "00:00:20", "500", "wu", "wu"});
    const AlbumOutput output = VideoAlbumOutput(album.out("album"), QStringLiteral(".mpg"));

    const Produced p = produce(album, output);
    ASSERT_EQ(p.outcome, ProductionOutcome::Finished) << p.encoderLog.join('\n').toStdString();
    EXPECT_EQ(p.pictures, album.albumFrames());
    EXPECT_TRUE(p.errorLog.isEmpty()) << p.errorLog.join('\n').toStdString();
    EXPECT_TRUE(album.notifier.messages.isEmpty());
    // Two instances and the closing movie.
    EXPECT_EQ(p.played.size(), 3);

    const ProbedMedia media = test::probeMedia(output.edVideoOut);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    const test::ProbedStream &v = media.video.first();
    EXPECT_EQ(v.codec, QLatin1String(c.codec));
    EXPECT_EQ(QSize(v.width, v.height), QSize(c.width, c.height));
    EXPECT_EQ(v.frameRate, QLatin1String(c.rate));
    const QStringList dar = v.displayAspect.split(':');
    // Guards dar[1] below: a stream without a known aspect may not split into two numbers.
    ASSERT_EQ(dar.size(), 2) << v.displayAspect.toStdString();
    EXPECT_NEAR(dar[0].toDouble() / dar[1].toDouble(), c.aspect, 0.01);
    // The length is compared in seconds because the frame counts differ by system: 400 album
    // pictures last 16 s, which is 400 frames at 25 per second but about 479.5 at 30000/1001. One
    // frame of slack covers that fraction.
    const double rate = QLatin1String(c.system) == QLatin1String("PAL") ? 25.0 : 30000.0 / 1001.0;
    const double seconds = v.frames / rate;
    EXPECT_NEAR(seconds, album.albumFrames() / 25.0, 1.0 / rate);
    ASSERT_EQ(media.audio.size(), 1);
    EXPECT_NEAR(media.audio.first().duration, seconds, 0.1);

    QString log;
    if (QLatin1String(c.type) == QLatin1String("DVD")) {
        const QString disc = album.out("disc");
        // dvdauthor takes the TV system from VIDEO_FORMAT, and going through env sets it for that
        // one process, leaving the test's own environment alone.
        const QStringList env{QStringLiteral("VIDEO_FORMAT=") + QLatin1String(c.system), QStringLiteral("dvdauthor"),
                              QStringLiteral("-o"), disc};
        // The title set has to be written first; the -T run then makes the disc's table of
        // contents in the same folder. Exit code 0 does not rule out complaints about the stream,
        // so the log is searched for warnings as well.
        EXPECT_EQ(test::runProgram("env", env + QStringList{"-t", output.edVideoOut}, &log), 0) << log.toStdString();
        EXPECT_FALSE(log.contains("WARN:")) << log.toStdString();
        EXPECT_EQ(test::runProgram("env", env + QStringList{"-T"}, &log), 0) << log.toStdString();
        EXPECT_FALSE(log.contains("WARN:")) << log.toStdString();
    } else {
        const QString kind = QLatin1String(c.type) == QLatin1String("VCD") ? "vcd2" : "svcd";
        EXPECT_EQ(test::runProgram("vcdimager",
                                   {"-t", kind, "-c", album.out("d.cue"), "-b", album.out("d.bin"), output.edVideoOut},
                                   &log, album.dir.path()),
                  0)
            << log.toStdString();
        EXPECT_FALSE(log.contains("WARN", Qt::CaseInsensitive)) << log.toStdString();
    }
}

// The case name replaces gtest's running index, giving test names that end in /DvdPal instead of
// /0.
INSTANTIATE_TEST_SUITE_P(Types, DiscAlbumTest, ::testing::ValuesIn(kDiscCases),
                         [](const auto &info) { return std::string(info.param.name); });

// MusicTable stays empty here, so the encoder must count zero samples and the file must have no
// audio stream at all, not a silent one. Unlike the disc types, AVI keeps the composed size, and
// its frame count has to match the album exactly.
TEST(ProductionJobTest, AviIsMpeg4AtTheChosenSizeWithoutSoundWhenThereAreNoSongs)
{
    ProductionAlbum album;
    album.addInstances(1);
    album.project.settings.Edit_VCDSVCDDVD_leixing = QStringLiteral("AVI");
    album.project.settings.Edit_huanmian_zhiliang = QStringLiteral("yiban_huazhi");
    const AlbumOutput output = VideoAlbumOutput(album.out("album"), QStringLiteral(".avi"));
    const Produced p = produce(album, output, QSize(640, 368));
    ASSERT_EQ(p.outcome, ProductionOutcome::Finished);
    EXPECT_TRUE(p.encoderLog.contains(QStringLiteral("Total samples: 0")));
    const ProbedMedia media = test::probeMedia(output.edVideoOut);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    EXPECT_EQ(media.video.first().codec, QStringLiteral("mpeg4"));
    EXPECT_EQ(QSize(media.video.first().width, media.video.first().height), QSize(640, 368));
    EXPECT_EQ(media.video.first().frames, album.albumFrames());
    EXPECT_TRUE(media.audio.isEmpty());
}

// Draws a white square in the corner and records what production asks of it.
class MarkOverlay : public FrameOverlay {
public:
    // Overlays that share one trace string show their order relative to each other. The string has
    // to outlive them; with a null trace nothing is written.
    explicit MarkOverlay(OverlayStep step = OverlayStep::Captions, QString *trace = nullptr)
        : m_step(step), m_trace(trace)
    {
    }
    OverlayStep step() const override { return m_step; }
    void start(const Project &, QSize frame) override { started = frame; }
    void setVisible(bool on) override
    {
        visible = on;
        // Repeated calls with the same state are recorded too, so the string shows every request
        // and not just real changes.
        changes += on ? 'S' : 'H';
    }
    void paint(QPainter &painter) const override
    {
        // Counted before the visibility check, so hidden frames count as well. That is why paints
        // can equal the album length although the opening picture has no mark.
        ++paints;
        // Just the first paint and the first advance leave a trace, which keeps the string to one
        // round of calls.
        if (m_trace && paints == 1)
            *m_trace += QStringLiteral("p%1 ").arg(int(m_step));
        // Pixel (4, 4), which the test reads, lies well inside this square, away from edges that
        // JPEG blurs.
        if (visible)
            painter.fillRect(0, 0, 16, 16, Qt::white);
    }
    void advance(const FrameTick &tick) override
    {
        ticks << tick.albumFrame;
        if (m_trace && ticks.size() == 1)
            *m_trace += QStringLiteral("a%1 ").arg(int(m_step));
        // Ticks may come without clocks. Such a tick leaves clocks shorter than ticks, which the
        // size comparison in the test reports.
        if (tick.clocks)
            clocks << tick.clocks->albumClock;
    }
    void finish() override
    {
        finished = true;
        // Clearing the problem here means the job has to ask for problems() before it calls
        // finish(); asked afterwards, it would get an empty list and the error log would lack the
        // line.
        problem.clear();
    }
    QStringList problems() const override { return problem.isEmpty() ? QStringList() : QStringList{problem}; }

    QSize started;
    bool visible = false;
    QString changes;
    // mutable because paint() is const.
    mutable int paints = 0;
    QList<long long> ticks;
    QStringList clocks;
    bool finished = false;
    QString problem;  // a file it could not read

private:
    OverlayStep m_step;
    QString *m_trace;
};

TEST(ProductionJobTest, PictureSequenceHasOnePicturePerAlbumFrameWithTheOverlays)
{
    ProductionAlbum album;
    album.addInstances(2);
    album.project.settings.Edit_VCDSVCDDVD_leixing = QStringLiteral("XLTP");
    AlbumOutput output;
    const QString folder = album.out("pictures");
    ASSERT_TRUE(PreparePictureSequenceOutput(folder, QStringLiteral("JPG"), album.notifier, &output));
    // Given back to front as captions, then karaoke: they paint in that order
    // and advance in the order of their steps.
    QString trace;
    MarkOverlay overlay(OverlayStep::Captions, &trace);
    MarkOverlay karaoke(OverlayStep::Karaoke, &trace);
    karaoke.problem = QStringLiteral("无法读取歌词文件：/gone.ksc");
    // The job gets plain pointers, so both overlays are locals of the test and outlive the job
    // inside produce().
    const Produced p =
        produce(album, output, kSmall, [&](ProductionJob &job) { job.setOverlays({&overlay, &karaoke}); });
    // In the trace 7 is the captions step and 5 the karaoke step. Both overlays paint before
    // either advances, so a frame is finished before the state moves on.
    ASSERT_EQ(p.outcome, ProductionOutcome::Finished);
    EXPECT_EQ(trace, QStringLiteral("p7 p5 a5 a7 "));
    // What an overlay could not read reaches the player error log once.
    const QStringList problems = p.errorLog.filter(QStringLiteral("/gone.ksc"));
    ASSERT_EQ(problems.size(), 1);
    // endsWith, because a numbered log puts its line number in front of the text.
    EXPECT_TRUE(problems.first().endsWith(QStringLiteral("无法读取歌词文件：/gone.ksc")));

    const QStringList pictures = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(pictures.size(), album.albumFrames());
    EXPECT_EQ(pictures.first(), QStringLiteral("01.JPG"));
    // The first picture is the black opening; every later one carries the mark.
    const QImage first(folder + "/" + pictures.first());
    // Name order is not number order past 99, as 100.JPG sorts before 11.JPG. Index 40 is
    // therefore just some picture after the opening, which is enough for the mark check; 01.JPG
    // still comes first.
    const QImage later(folder + "/" + pictures[40]);
    ASSERT_EQ(later.size(), kSmall);
    // JPEG shifts levels a little, hence limits of 4 and 240 in place of 0 and 255. The corner is
    // black too, so the mark was hidden for this picture.
    EXPECT_LE(qGray(first.pixel(4, 4)), 4);
    EXPECT_LE(qGray(first.pixel(160, 88)), 4);
    EXPECT_GT(qGray(later.pixel(4, 4)), 240);

    // Album picture k shows movie frame k - 1 of the first template, whichever
    // thread rendered it; the picture it takes over is the black opening.
    QImage black(kSmall, QImage::Format_RGB32);
    black.fill(Qt::black);
    // The hand-over picture has to be in place before the movie is loaded, so that this player
    // starts from the same picture as the job did. Naming the format makes the file's suffix
    // irrelevant.
    const QString handOver = ProductionFiles(album.project).handOverPicture;
    ASSERT_TRUE(black.save(handOver, "JPEG"));
    TemplatePlayer player(kSmall);
    ASSERT_TRUE(player.Movie(album.project.paths().instanceFolder(1) + "w_j_1.rar"));
    // k counts album pictures from 0 while files count from 1: for k = 20 the file is 21.JPG and
    // the movie frame is 19.
    for (int k = 20; k < 26; ++k) {
        // The encoder numbers the pictures from 01 on.
        const QImage picture(folder + QStringLiteral("/%1.JPG").arg(k + 1, 2, 10, QLatin1Char('0')));
        ASSERT_FALSE(picture.isNull()) << k;
        // The white mark differs from the movie frame in both comparisons, but covers only 256 of
        // 56320 pixels.
        const double same = meanDifference(picture, overBlack(player.FrameNum(k - 1)));
        EXPECT_LT(same, 3.0) << k;
        // Neighbouring frames of a slow animation can all be within 3.0, so the picture must also
        // be nearer to frame k - 1 than to k + 1.
        EXPECT_LT(same, meanDifference(picture, overBlack(player.FrameNum(k + 1)))) << k;
    }

    EXPECT_EQ(overlay.started, kSmall);
    EXPECT_TRUE(overlay.finished);
    EXPECT_EQ(overlay.paints, album.albumFrames());
    ASSERT_EQ(overlay.ticks.size(), album.albumFrames());
    // Ticks count from 1, so the last one equals the album length.
    EXPECT_EQ(overlay.ticks.first(), 1);
    EXPECT_EQ(overlay.ticks.last(), album.albumFrames());
    // The album clock the overlays see is the clock of the frames composed.
    ASSERT_EQ(overlay.clocks.size(), overlay.ticks.size());
    // Index 24 is tick 25, the first to complete a second; index 23 is tick 24 and still shows
    // 00:00.
    EXPECT_EQ(overlay.clocks[24], QStringLiteral("00:01"));
    EXPECT_EQ(overlay.clocks[23], QStringLiteral("00:00"));
    // Hidden and shown around each of the three loads, and for both hand-overs.
    EXPECT_EQ(overlay.changes, QStringLiteral("HSHSHSHSHS"));
}

TEST(ProductionJobTest, StoppingDuringTheFirstTemplateLeavesAShorterValidFileAndNoWorkFiles)
{
    ProductionAlbum album;
    album.addInstances(2);
    const AlbumOutput output = VideoAlbumOutput(album.out("album"), QStringLiteral(".mpg"));
    QString frameFile;
    const Produced p = produce(album, output, kSmall, [&](ProductionJob &job) {
        frameFile = job.files().frameFile;
        ProductionJob::Callbacks callbacks;
        // The job is stopped from inside its own run, by its progress callback. The trigger lies
        // 30 steps past the middle of the overall range, and the checks below expect a file of
        // between 20 and 60 frames, still inside the first template. It compares for equality, so
        // progress must pass through that exact value; if it jumped over it, the album would run
        // to its end.
        callbacks.overall = [&job](long long value, long long maximum) {
            if (value == maximum / 2 + 30)
                job.stop();
        };
        job.setCallbacks(callbacks);
    });
    EXPECT_EQ(p.outcome, ProductionOutcome::Stopped);
    EXPECT_EQ(p.played.size(), 1);
    EXPECT_TRUE(album.notifier.messages.isEmpty());
    const ProbedMedia media = test::probeMedia(output.edVideoOut);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    EXPECT_GT(media.video.first().frames, 20);
    EXPECT_LT(media.video.first().frames, 60);
    // The job is gone by now; a second ProductionFiles built from the same project names the same
    // work files.
    const ProductionFiles files(album.project);
    for (const QString &path : {files.frameFile, files.handOverBmp, files.handOverJpeg, files.handOverPicture})
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
}

// The folder in the path does not exist and must not be created on the way. The user gets exactly
// one message, which names the file.
TEST(ProductionJobTest, UnwritableOutputIsReportedNotClaimedAsDone)
{
    ProductionAlbum album;
    album.addInstances(1);
    const AlbumOutput output = VideoAlbumOutput(album.out("no/such/folder/album"), QStringLiteral(".mpg"));
    const Produced p = produce(album, output);
    EXPECT_EQ(p.outcome, ProductionOutcome::Failed);
    ASSERT_EQ(album.notifier.messages.size(), 1);
    EXPECT_TRUE(album.notifier.messages.first().startsWith(QStringLiteral("相册制作失败：")));
    EXPECT_TRUE(album.notifier.messages.first().contains(QStringLiteral("album.mpg")))
        << album.notifier.messages.first().toStdString();
    EXPECT_FALSE(QFile::exists(output.edVideoOut));
    // The encoder logs this line after a failure too, so it is no sign of success; the outcome is.
    EXPECT_TRUE(p.encoderLog.contains(QStringLiteral("Conversion ended.")));
}

TEST(ProductionJobTest, TemplateThatNeverReportsIsLoggedAndSkipped)
{
    ProductionAlbum album;
    album.addInstances(2);
    // Instance 1 lost its slot picture, so its movie never reports "picture_0".
    ASSERT_TRUE(QFile::remove(album.project.paths().instanceFolder(1) + "picture_1.rar"));
    album.project.settings.Edit_VCDSVCDDVD_leixing = QStringLiteral("AVI");
    const AlbumOutput output = VideoAlbumOutput(album.out("album"), QStringLiteral(".avi"));
    // The movie will never report, so the run sits out the whole wait; 300 ms keeps that short.
    const Produced p = produce(album, output, kSmall, [](ProductionJob &job) { job.setPictureWaitMs(300); });
    ASSERT_EQ(p.outcome, ProductionOutcome::Finished);
    ASSERT_EQ(p.errorLog.size(), 1);
    EXPECT_TRUE(p.errorLog.first().startsWith(QStringLiteral("1"))) << p.errorLog.first().toStdString();
    EXPECT_TRUE(p.errorLog.first().contains(QStringLiteral("w_j_1.rar"))) << p.errorLog.first().toStdString();
    EXPECT_TRUE(p.errorLog.first().contains(QStringLiteral("picture_1.rar"))) << p.errorLog.first().toStdString();
    // A skipped movie is missing from the list of played ones: instance 2 and the closing movie
    // remain.
    ASSERT_EQ(p.played.size(), 2);
    EXPECT_TRUE(p.played.first().endsWith(QStringLiteral("w_j_2.rar")));
    EXPECT_TRUE(p.played.last().endsWith(QStringLiteral("w_j_zuihou.rar")));
    // The album keeps its length; the closing template fills it.
    const ProbedMedia media = test::probeMedia(output.edVideoOut);
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.video.first().frames, album.albumFrames());
    // The whole list is compared because the numbers run on through both kinds of line; one reload
    // more or less would shift them.
    EXPECT_EQ(p.loadLog, (QStringList{"1B-卸载创建的FLASH完成！", "2B-创建FLASH控件完成！", "3B-卸载创建的FLASH完成！",
                                      "4B-创建FLASH控件完成！"}));
    EXPECT_TRUE(p.encoderLog.contains(QStringLiteral("Total frames:  %1").arg(album.albumFrames())));
    EXPECT_TRUE(p.encoderLog.contains(QStringLiteral("Starting conversion...")));
}

TEST(ProductionJobTest, MovieWithoutTheMarkerEndsProductionBeforeAnythingIsWritten)
{
    ProductionAlbum album;
    album.addInstances(1);
    const QString movie = album.project.paths().instanceFolder(1) + "w_j_1.rar";
    QFile file(movie);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // replace() does nothing when the text is absent, so this proves that the movie had the marker
    // to lose.
    ASSERT_TRUE(text.contains("velquor-album-template-1"));
    text.replace("velquor-album-template-1", "another-maker-template");
    // The replacement is two bytes shorter, so without truncation the old tail would stay behind
    // the new text.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    const AlbumOutput output = VideoAlbumOutput(album.out("album"), QStringLiteral(".mpg"));
    QStringList reported;
    const Produced p = produce(album, output, kSmall, [&](ProductionJob &job) {
        ProductionJob::Callbacks callbacks;
        callbacks.foreignTemplate = [&](const QString &path) { reported << path; };
        job.setCallbacks(callbacks);
    });
    EXPECT_EQ(p.outcome, ProductionOutcome::ForeignTemplate);
    // Comparing with a one-element list also checks that the callback came exactly once.
    EXPECT_EQ(reported, QStringList{movie});
    // With neither the album nor the frame work file on disk, the marker must have been examined
    // before encoding began.
    EXPECT_FALSE(QFile::exists(output.edVideoOut));
    EXPECT_FALSE(QFile::exists(ProductionFiles(album.project).frameFile));
}

}  // namespace
}  // namespace album
