/*
 * Runs small albums through MclEncoder and checks the written files with a media probe and, for
 * discs, with dvdauthor and vcdimager. AlbumRun plays the part of the encoding job: a single frame
 * file stands for all pictures and is redrawn in each picture's callback, so a picture's colour is
 * on disk only until its callback has run. A test sets the album's fields and the encoder's
 * preset, then calls convert, which connects the callbacks, names the output and starts the
 * conversion. What the callbacks gather stays in the AlbumRun for the expectations that follow.
 * The last tests call the profile functions and the time text directly, with no encoding.
 */
#include "core/production/encoder/MclEncoder.h"
#include "core/production/encoder/MclList.h"

#include "MediaProbe.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace album;
using album::test::ProgramFolderFixture;

namespace {

// Answers source requests from a list, as the encoding job does.
MclEncoder::SourceFunc answerFrom(const MclList &list)
{
    // The list is captured by reference, so it has to outlive every request the encoder makes
    // through this function. An index the list cannot name ends the source; with an empty song
    // list that happens at the first request.
    return [&list](MclSource &source, int index) {
        QString path;
        if (list.MclListGetName(index, &path))
            source.MclSourceSetFile(path);
        else
            source.MclSourceFinished();
    };
}

// A small album: `pictures` frames composed into one frame file, each frame a
// different colour, and optional songs.
struct AlbumRun {
    QString frameFile;
    QStringList songs;
    int pictures = 50;
    QSize frame{1280, 720};
    int abortAfter = -1;       // pictures after which the conversion is stopped
    // Filled by the callbacks and not cleared by convert, so a test that converts in a loop keeps
    // adding to the same lists.
    QStringList errors;
    QStringList progress;
    long long steps = 0;

    void renderFrame(long long n) const
    {
        QImage image(frame, QImage::Format_RGB32);
        // The hue moves 7 degrees per picture and wraps after a full turn: picture 51 has hue 357,
        // picture 52 has 364 % 360 = 4.
        image.fill(QColor::fromHsv(int(n * 7) % 360, 200, 220));
        // ASSERT_TRUE can only be used where nothing is returned, so it sits here and not in
        // convert. A failed save marks the test as failed, but convert carries on.
        ASSERT_TRUE(image.save(frameFile, "BMP"));
    }

    bool convert(MclEncoder &encoder, const QString &output)
    {
        MclList pictureList;
        // The entries all name the same path: the list sets how many pictures there are, while
        // what a picture shows depends on what the file holds when it is read.
        for (int i = 0; i < pictures; ++i)
            pictureList.MclListAdd(frameFile, MclList::kPicture);
        MclList soundList;
        for (const QString &song : songs)
            soundList.MclListAdd(song, MclList::kSound);
        // The first picture has to be on disk before the conversion starts, since the callback
        // only draws the ones after it.
        renderFrame(0);
        encoder.MclAssignVideoSource(answerFrom(pictureList));
        encoder.MclAssignAudioSource(answerFrom(soundList));
        encoder.MclAssignVideoFunc([&](long long picture) {
            ++steps;
            // Pictures count from 0, so abortAfter = 20 stops the conversion in the callback of
            // picture 19. A negative value switches this off.
            if (abortAfter >= 0 && picture + 1 >= abortAfter)
                encoder.MclAbort();
            renderFrame(picture + 1);
        });
        encoder.MclAssignProgress([&](int status, long long, long long, int) { progress << QString::number(status); });
        // The text is fetched while the error is being reported, so errors.first() is the earliest
        // one even if others follow.
        encoder.MclAssignError([&](int, int *answer) {
            *answer = 2;
            errors << encoder.MclGetErrorStr();
        });
        encoder.MclVideoSetKeepDuration(-1);
        encoder.MclAudioSetTruncateToVideo(-1);
        // This is the size of the album's frames, not of a disc's picture: the disc tests pass
        // 1280 x 720 here and expect the preset's size in the file.
        encoder.MclVideoSetFormat(frame.width(), frame.height(), 32);
        encoder.MclVideoSetFileName(output);
        // Picture and sound get the same file name; the tests look for both streams in that one
        // file.
        encoder.MclAudioSetFileName(output);
        return encoder.MclConvert();
    }
};

AlbumRun makeAlbum(const QString &frameFile)
{
    AlbumRun run;
    run.frameFile = frameFile;
    return run;
}

class EncoderTest : public ::testing::Test {
protected:
    ProgramFolderFixture dir;
    // dir has to be declared before album, because this initialiser already uses it. The member
    // shares its name with the namespace, yet album::test still works inside the tests, as lookup
    // of a name before :: ignores objects.
    AlbumRun album = makeAlbum(dir.at("tp_load_1.bmp"));
    QString out(const char *name) const { return dir.at(QString::fromUtf8(name)); }
};

struct EncoderDiscCase {
    const char *name;
    int disc;
    int system;
    const char *codec;
    int width;
    int height;
    const char *rate;
    const char *aspect;
    const char *audioCodec;
    int sampleRate;
    // Turns the probe's count of sound frames into seconds: 63 AC-3 frames are 63 x 1536 / 48000 =
    // 2.016 s.
    int samplesPerAudioFrame;
};

const EncoderDiscCase kEncoderDiscCases[] = {
    {"DvdPal", 2, 0, "mpeg2video", 720, 576, "25/1", "16:9", "ac3", 48000, 1536},
    {"DvdNtsc", 2, 1, "mpeg2video", 720, 480, "30000/1001", "16:9", "ac3", 48000, 1536},
    {"SvcdPal", 1, 0, "mpeg2video", 480, 576, "25/1", "16:9", "mp2", 44100, 1152},
    {"SvcdNtsc", 1, 1, "mpeg2video", 480, 480, "30000/1001", "16:9", "mp2", 44100, 1152},
    {"VcdPal", 0, 0, "mpeg1video", 352, 288, "25/1", "4:3", "mp2", 44100, 1152},
    {"VcdNtsc", 0, 1, "mpeg1video", 352, 240, "30000/1001", "4:3", "mp2", 44100, 1152},
};

class DiscPresetTest : public EncoderTest, public ::testing::WithParamInterface<EncoderDiscCase> {};

TEST_P(DiscPresetTest, WritesStandardStreamOfTheAlbumsDurationWithSoundCutToIt)
{
    const EncoderDiscCase &c = GetParam();
    const QString song = out("song.wav");
    album::test::writeToneWav(song, 4.0);  // longer than the 2-second album
    album.songs = {song};
    MclEncoder encoder;
    encoder.MclSetFormatPreset(c.disc, c.system);
    encoder.MclVideoSetBitRate(99999, 2500, 100000);
    const QString file = out("album.mpg");
    ASSERT_TRUE(album.convert(encoder, file)) << encoder.MclGetErrorStr().toStdString();
    EXPECT_TRUE(album.errors.isEmpty());
    // One callback per album picture, not per output frame: NTSC needs about 60 frames for these 2
    // seconds, and steps must still be 50.
    EXPECT_EQ(album.steps, album.pictures);
    EXPECT_EQ(album.progress.first(), QStringLiteral("1"));
    EXPECT_TRUE(album.progress.contains(QStringLiteral("4")));

    const album::test::ProbedMedia media = album::test::probeMedia(file);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    const album::test::ProbedStream &v = media.video.first();
    EXPECT_EQ(v.codec, QLatin1String(c.codec));
    EXPECT_EQ(v.width, c.width);
    EXPECT_EQ(v.height, c.height);
    EXPECT_EQ(v.frameRate, QLatin1String(c.rate));
    // MPEG-1 writes the nearest pixel shape of its table, so compare the value.
    const QStringList dar = v.displayAspect.split(QLatin1Char(':'));
    const QStringList wanted = QString::fromLatin1(c.aspect).split(QLatin1Char(':'));
    ASSERT_EQ(dar.size(), 2) << v.displayAspect.toStdString();
    EXPECT_NEAR(dar[0].toDouble() / dar[1].toDouble(), wanted[0].toDouble() / wanted[1].toDouble(), 0.01);
    // The album lasts pictures / 25 seconds, within one output frame.
    const double rate = c.system == 0 ? 25.0 : 30000.0 / 1001.0;
    const double videoSeconds = v.frames / rate;
    EXPECT_NEAR(videoSeconds, album.pictures / 25.0, 1.0 / rate);

    ASSERT_EQ(media.audio.size(), 1);
    EXPECT_EQ(media.audio.first().codec, QLatin1String(c.audioCodec));
    EXPECT_EQ(media.audio.first().sampleRate, c.sampleRate);
    const double soundSeconds = double(media.audio.first().frames) * c.samplesPerAudioFrame / c.sampleRate;
    // Both streams consist of whole frames, so their ends may lie apart by one of each: 0.04 +
    // 0.032 = 0.072 s for a PAL DVD. An uncut song would last 4 s against 2 s and fail.
    EXPECT_NEAR(soundSeconds, videoSeconds, 1.0 / rate + double(c.samplesPerAudioFrame) / c.sampleRate);
}

// The case name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores and no duplicates.
INSTANTIATE_TEST_SUITE_P(Presets, DiscPresetTest, ::testing::ValuesIn(kEncoderDiscCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EncoderTest, DvdIsAcceptedByDvdauthorWithoutWarnings)
{
    for (const char *system : {"PAL", "NTSC"}) {
        const QString song = out("song.wav");
        album::test::writeToneWav(song, 1.0, 48000);
        album.songs = {song};
        MclEncoder encoder;
        encoder.MclSetFormatPreset(2, QLatin1String(system) == QLatin1String("PAL") ? 0 : 1);
        const QString file = out("dvd.mpg");
        ASSERT_TRUE(album.convert(encoder, file));
        const QString disc = out("disc");
        // Both rounds use the same disc folder, so the PAL titles must be gone before the NTSC
        // round writes its own.
        QDir(disc).removeRecursively();
        QString log;
        // env sets VIDEO_FORMAT for the program it starts; it has to name the same system as the
        // preset chosen above.
        QStringList env = {QStringLiteral("VIDEO_FORMAT=") + QLatin1String(system)};
        const int code = album::test::runProgram(
            QStringLiteral("env"), env + QStringList{QStringLiteral("dvdauthor"), QStringLiteral("-o"), disc,
                                                     QStringLiteral("-t"), file},
            &log);
        EXPECT_EQ(code, 0) << log.toStdString();
        EXPECT_FALSE(log.contains(QLatin1String("WARN:"))) << system << "\n" << log.toStdString();
        QString toc;
        // With -T dvdauthor writes the table of contents for the title sets already in the folder,
        // so this call has to follow the one with -t.
        EXPECT_EQ(album::test::runProgram(QStringLiteral("env"),
                                          env + QStringList{QStringLiteral("dvdauthor"), QStringLiteral("-o"), disc,
                                                            QStringLiteral("-T")},
                                          &toc),
                  0)
            << toc.toStdString();
        EXPECT_FALSE(toc.contains(QLatin1String("WARN:"))) << toc.toStdString();
    }
}

TEST_F(EncoderTest, VcdAndSvcdAreAcceptedByVcdimagerWithoutWarnings)
{
    // The type is passed to vcdimager and also names the .cue and .bin files, so the second round
    // does not overwrite the first one's image.
    const struct {
        int disc;
        const char *type;
    } cases[] = {{0, "vcd2"}, {1, "svcd"}};
    for (const auto &c : cases) {
        const QString song = out("song.wav");
        album::test::writeToneWav(song, 3.0);
        album.songs = {song};
        MclEncoder encoder;
        encoder.MclSetFormatPreset(c.disc, 0);
        const QString file = out("disc.mpg");
        ASSERT_TRUE(album.convert(encoder, file));
        QString log;
        const int code = album::test::runProgram(
            QStringLiteral("vcdimager"),
            {QStringLiteral("-t"), QLatin1String(c.type), QStringLiteral("-c"), out(c.type) + ".cue",
             QStringLiteral("-b"), out(c.type) + ".bin", file},
            &log, dir.path());
        EXPECT_EQ(code, 0) << log.toStdString();
        EXPECT_FALSE(log.contains(QLatin1String("WARN"), Qt::CaseInsensitive)) << c.type << "\n" << log.toStdString();
    }
}

TEST_F(EncoderTest, AviIsMpeg4AtTheFrameSizeWithSound)
{
    const QString song = out("song.wav");
    album::test::writeToneWav(song, 1.0);
    album.songs = {song};
    album.frame = QSize(640, 368);
    // No preset is set, so the format has to follow from the file name, and the picture keeps the
    // album's own size.
    MclEncoder encoder;
    const QString file = out("album.avi");
    ASSERT_TRUE(album.convert(encoder, file)) << encoder.MclGetErrorStr().toStdString();
    const auto media = album::test::probeMedia(file);
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.format, QStringLiteral("avi"));
    ASSERT_EQ(media.video.size(), 1);
    EXPECT_EQ(media.video.first().codec, QStringLiteral("mpeg4"));
    EXPECT_EQ(media.video.first().width, 640);
    EXPECT_EQ(media.video.first().height, 368);
    EXPECT_EQ(media.video.first().frameRate, QStringLiteral("25/1"));
    EXPECT_EQ(media.video.first().frames, album.pictures);
    ASSERT_EQ(media.audio.size(), 1);
    EXPECT_TRUE(media.audio.first().codec == QLatin1String("mp3") || media.audio.first().codec == QLatin1String("mp2"));
}

TEST_F(EncoderTest, NoSongsMeansNoSoundStream)
{
    MclEncoder encoder;
    encoder.MclSetFormatPreset(2, 0);
    const QString file = out("silent.mpg");
    ASSERT_TRUE(album.convert(encoder, file));
    const auto media = album::test::probeMedia(file);
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.video.size(), 1);
    EXPECT_TRUE(media.audio.isEmpty());
}

TEST_F(EncoderTest, PictureSequenceWritesOneNumberedPicturePerFrame)
{
    const struct {
        const char *format;
        const char *probeCodec;
    } cases[] = {{"JPG", "mjpeg"}, {"BMP", "bmp"}, {"TGA", "targa"}, {"PCX", "pcx"}};
    album.pictures = 12;
    album.frame = QSize(320, 176);
    for (const auto &c : cases) {
        const QString folder = out(c.format) + QLatin1Char('/');
        QDir().mkpath(folder);
        MclEncoder encoder;
        ASSERT_TRUE(album.convert(encoder, folder + "01." + c.format)) << encoder.MclGetErrorStr().toStdString();
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(files.size(), 12) << c.format;
        EXPECT_EQ(files.first(), QStringLiteral("01.") + c.format);
        // Two digits with a leading zero make name order equal to number order, so first() and
        // last() are pictures 1 and 12. The folder belongs to this format alone, which keeps other
        // rounds out of the count.
        EXPECT_EQ(files.last(), QStringLiteral("12.") + c.format);
        const auto media = album::test::probeMedia(folder + files.last());
        ASSERT_TRUE(media.ok);
        ASSERT_EQ(media.video.size(), 1);
        EXPECT_EQ(media.video.first().codec, QLatin1String(c.probeCodec));
        EXPECT_EQ(media.video.first().width, 320);
        EXPECT_EQ(media.video.first().height, 176);
    }
}

TEST_F(EncoderTest, AbortLeavesAValidShorterFile)
{
    album.pictures = 200;
    album.abortAfter = 20;
    MclEncoder encoder;
    encoder.MclSetFormatPreset(2, 0);
    const QString file = out("stopped.mpg");
    EXPECT_TRUE(album.convert(encoder, file));
    // The abort is requested in the 20th callback, and the limits leave room for a few pictures
    // either way. PAL output has one frame per picture here, so frames compare directly with
    // pictures. Stopping counts as success, hence the true result above.
    EXPECT_LT(album.steps, 25);
    const auto media = album::test::probeMedia(file);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    EXPECT_GE(media.video.first().frames, 15);
    EXPECT_LE(media.video.first().frames, 25);
}

TEST_F(EncoderTest, AbortAtTheFirstPictureStillWritesIt)
{
    album.pictures = 200;
    album.abortAfter = 1;
    MclEncoder encoder;
    encoder.MclSetFormatPreset(2, 0);
    const QString file = out("first.mpg");
    EXPECT_TRUE(album.convert(encoder, file));
    const auto media = album::test::probeMedia(file);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    EXPECT_GE(media.video.first().frames, 1);
    EXPECT_LE(media.video.first().frames, 2);
}

TEST_F(EncoderTest, UnwritableOutputIsAnErrorNamingThePath)
{
    // A plain file stands where the output's folder would have to be, so the path cannot be opened
    // whatever rights the user has.
    test::writeFile(out("blocker"));
    MclEncoder encoder;
    encoder.MclSetFormatPreset(2, 0);
    const QString file = out("blocker/album.mpg");
    EXPECT_FALSE(album.convert(encoder, file));
    EXPECT_NE(encoder.MclGetError(), 0);
    ASSERT_FALSE(album.errors.isEmpty());
    EXPECT_TRUE(album.errors.first().contains(file)) << album.errors.first().toStdString();
}

TEST_F(EncoderTest, UndecodableSongIsReportedAndTheVideoStillWritten)
{
    test::writeFile(out("broken.mp3"), QByteArray(1000, 'x'));
    album.songs = {out("broken.mp3")};
    MclEncoder encoder;
    encoder.MclSetFormatPreset(2, 0);
    const QString file = out("album.mpg");
    // False does not mean that no file was written: the bad song fails the result, yet the video
    // has to be complete enough to probe.
    EXPECT_FALSE(album.convert(encoder, file));
    ASSERT_FALSE(album.errors.isEmpty());
    EXPECT_TRUE(album.errors.first().contains(QLatin1String("broken.mp3")));
    const auto media = album::test::probeMedia(file);
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.video.size(), 1);
}

TEST(OutputProfileTest, AlbumFramesKeepTheirShapeInTheDiscPicture)
{
    // The expected width or height follows from the two shapes. 16:9 in a 4:3 picture takes (4/3)
    // / (16/9) = 0.75 of the height: 288 gives 216, with 36 above. 800 x 480 in 16:9 takes 0.9375
    // of the width, 675, which becomes the even 674, and the margin of 23 becomes 22. An aspect of
    // 0/1 gives no shape, and the frame fills a picture of its own size.
    const struct {
        QSize album;
        QSize picture;
        AVRational aspect;
        QRect expected;
    } cases[] = {
        {{1280, 720}, {720, 576}, {16, 9}, {0, 0, 720, 576}},
        {{1920, 1080}, {352, 288}, {4, 3}, {0, 36, 352, 216}},
        {{800, 480}, {720, 576}, {16, 9}, {22, 0, 674, 576}},
        {{1080, 1080}, {720, 480}, {4, 3}, {90, 0, 540, 480}},
        {{640, 368}, {640, 368}, {0, 1}, {0, 0, 640, 368}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fittedRect(c.album, c.picture, c.aspect), c.expected) << c.album.width() << "x" << c.album.height();
}

TEST(OutputProfileTest, DiscAspectFollowsTheAlbumShape)
{
    EXPECT_EQ(discProfile(DiscFormat::DVD, TvSystem::PAL, true, {1280, 720}).displayAspect.num, 16);
    EXPECT_EQ(discProfile(DiscFormat::DVD, TvSystem::PAL, true, {1080, 1080}).displayAspect.num, 4);
    // A VCD stays 4:3 even for a wide album, while a DVD changes with the album's shape.
    EXPECT_EQ(discProfile(DiscFormat::VCD, TvSystem::NTSC, true, {1920, 1080}).displayAspect.num, 4);
    const OutputProfile high = discProfile(DiscFormat::DVD, TvSystem::PAL, true, {1280, 720});
    const OutputProfile normal = discProfile(DiscFormat::DVD, TvSystem::PAL, false, {1280, 720});
    EXPECT_GT(high.videoBitRate, normal.videoBitRate);
    EXPECT_LE(high.videoBitRate, high.maxRate);
    OutputProfile sequence;
    EXPECT_FALSE(pictureSequenceProfile(QStringLiteral("GIF"), true, &sequence));
    EXPECT_TRUE(pictureSequenceProfile(QStringLiteral("pcx"), true, &sequence));
}

TEST(MclTimeTest, TimeText)
{
    EXPECT_EQ(MclEncoder::MclMakeTimeStr(0), QStringLiteral("00:00:00"));
    // 3725.4 s is 3600 + 2 x 60 + 5.4; the fraction is not shown. A negative time reads as zero.
    EXPECT_EQ(MclEncoder::MclMakeTimeStr(3725.4), QStringLiteral("01:02:05"));
    EXPECT_EQ(MclEncoder::MclMakeTimeStr(-3), QStringLiteral("00:00:00"));
}

}  // namespace
