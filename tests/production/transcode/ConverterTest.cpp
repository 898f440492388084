// The outside converter convert090990 run as the Lite edition's transcoding
// batch line runs it: convert090990 -i IN -s W*H OUT -y

#include "DvdInput.h"

#include "MediaProbe.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <memory>

namespace album::test {
namespace {

ProgramRun convert(const QStringList &arguments)
{
    return runBuiltProgram(QStringLiteral("convert090990"), arguments, 120000);
}

// The types of the top-level boxes of an MP4-family file, in file order.
QStringList topLevelBoxes(const QString &path)
{
    // Walks from box to box by their sizes without looking inside. A file that cannot be opened
    // gives an empty list.
    QFile file(path);
    QStringList boxes;
    if (!file.open(QIODevice::ReadOnly))
        return boxes;
    qint64 at = 0;
    // A box header takes at least 8 bytes, 4 of size and 4 of type; a shorter tail ends the walk.
    while (at + 8 <= file.size()) {
        file.seek(at);
        // 16 bytes also cover the 64-bit size that may follow the type. Near the end of the file
        // fewer may arrive, hence the check of head.size() below.
        const QByteArray head = file.read(16);
        // The size counts the header too. A value of 1 means the real size is in the next eight
        // bytes, 0 means the box runs to the end of the file.
        quint64 size = qFromBigEndian<quint32>(head.constData());
        if (size == 1 && head.size() == 16)
            size = qFromBigEndian<quint64>(head.constData() + 8);
        else if (size == 0)
            size = quint64(file.size() - at);
        boxes << QString::fromLatin1(head.mid(4, 4));
        // A size below 8 does not even cover the header, and a size of 0 here would keep the loop
        // on the same spot for ever.
        if (size < 8)
            break;
        at += qint64(size);
    }
    return boxes;
}

// The DVD albums are made once for the whole suite: ffmpeg takes a moment.
class ConverterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Must come first: pal() and ntsc() go through this pointer, which is null until now.
        inputs = std::make_unique<ProgramFolderFixture>();
        ASSERT_EQ(writeDvdInput(pal(), {}), QString());
        ASSERT_EQ(writeDvdInput(ntsc(), {.ntsc = true, .mp2 = true}), QString());
    }
    static void TearDownTestSuite() { inputs.reset(); }

    static QString pal() { return inputs->at(QStringLiteral("pal.mpg")); }
    static QString ntsc() { return inputs->at(QStringLiteral("ntsc.mpg")); }

    // Nothing in the output folder but what the test put there and `expected`.
    void expectOnly(const QStringList &expected)
    {
        // The whole listing is compared, order included, so `expected` has to be in the order
        // listTree gives, with folders ending in a slash.
        EXPECT_EQ(listTree(out.path()), expected);
    }

    // Shared by all tests of the suite, which only read from it. `out` is a plain member, so each
    // test gets a folder of its own.
    static std::unique_ptr<ProgramFolderFixture> inputs;
    ProgramFolderFixture out;
};

std::unique_ptr<ProgramFolderFixture> ConverterTest::inputs;

TEST_F(ConverterTest, WritesEveryFormatAtTheRequestedSizeAndLength)
{
    // Besides the format, the rows vary the input standard, the letter case of the extension and
    // the size separator, '*' or 'x'. A false indexFirst means the box order is not checked, not
    // that moov must come last.
    const struct {
        const char *name;   // the output file name; its extension picks the format
        bool ntscInput;
        const char *size;
        int width, height;
        const char *video, *audio;
        bool indexFirst;    // moov before mdat
    } cases[] = {
        {"a_MP4.MP4", false, "320*176", 320, 176, "h264", "aac", true},
        {"a_MOV.mov", true, "320*176", 320, 176, "h264", "aac", false},
        {"a_AVI.AVI", false, "320x176", 320, 176, "mpeg4", "mp3", false},
        {"a_FLV.flv", true, "320*176", 320, 176, "h264", "aac", false},
        {"a_F4V.F4V", false, "320*176", 320, 176, "h264", "aac", true},
        {"big.mp4", true, "1280*720", 1280, 720, "h264", "aac", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = c.ntscInput ? ntsc() : pal();
        const QString output = out.at(QLatin1String(c.name));
        const ProgramRun run = convert({"-i", input, "-s", c.size, output, "-y"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, QString());

        // Progress lines rise to 100; the last line names the finished file.
        const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // At least one progress line before the end, the one for 100 % and the closing message.
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines.last(), QStringLiteral("转码完成：") + output);
        EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("progress 100%"));
        // Below 0, so that a first report of 0 % already counts as a rise.
        int previous = -1;
        for (const QString &line : lines.mid(0, lines.size() - 1)) {
            ASSERT_TRUE(line.startsWith(QLatin1String("progress ")) && line.endsWith(QLatin1Char('%'))) << line.toStdString();
            // "progress " is 9 characters and '%' one more: for "progress 57%", 12 characters
            // long, this takes 2 characters from position 9, "57". Text that is no number becomes
            // 0 and fails the strict rise on any line but the first.
            const int percent = line.mid(9, line.size() - 10).toInt();
            EXPECT_GT(percent, previous);
            previous = percent;
        }

        const ProbedMedia in = probeMedia(input);
        const ProbedMedia media = probeMedia(output);
        ASSERT_TRUE(media.ok);
        ASSERT_EQ(media.video.size(), 1);
        ASSERT_EQ(media.audio.size(), 1);
        EXPECT_EQ(media.video[0].codec, QLatin1String(c.video));
        EXPECT_EQ(media.audio[0].codec, QLatin1String(c.audio));
        EXPECT_EQ(media.video[0].width, c.width);
        EXPECT_EQ(media.video[0].height, c.height);
        // The rate is carried over, not normalised: 25 for the PAL album, 30000/1001 for the NTSC
        // one.
        EXPECT_EQ(media.video[0].frameRate, in.video[0].frameRate);
        EXPECT_EQ(media.audio[0].sampleRate, 48000);
        // Every picture of the album is there, and the file lasts as long.
        EXPECT_EQ(media.video[0].frames, in.video[0].frames);
        // A tenth of a second is two and a half PAL pictures; it leaves room for sound codecs that
        // work in whole blocks of samples.
        EXPECT_NEAR(media.duration, in.duration, 0.1);
        // The sound lasts as long as the pictures (FLV does not say per stream).
        if (media.audio[0].duration > 0 && media.video[0].duration > 0) {
            EXPECT_NEAR(media.audio[0].duration, media.video[0].duration, 0.1);
        }

        const QStringList boxes = topLevelBoxes(output);
        if (c.indexFirst) {
            // Both must be present before their places are compared: indexOf gives -1 for a
            // missing box, so a file without moov would pass the next check.
            ASSERT_TRUE(boxes.contains(QLatin1String("moov")) && boxes.contains(QLatin1String("mdat"))) << boxes.join(' ').toStdString();
            // With moov in front a player can start before the whole file has arrived.
            EXPECT_LT(boxes.indexOf(QLatin1String("moov")), boxes.indexOf(QLatin1String("mdat")));
        }
    }
    // Only the finished files; no temporary file is left beside them.
    QStringList names;
    for (const auto &c : cases)
        names << QLatin1String(c.name);
    // Brings the case order into listing order; a_F4V.F4V, for one, moves ahead of a_FLV.flv
    // because '4' sorts before 'L'.
    names.sort();
    expectOnly(names);
}

// If the converter dropped the one-second offset, the tone would begin at 0 and the first window
// would be loud. The windows end at 0.9 and begin at 1.1, so a small shift around the true start
// at 1.0 does no harm. A failed measurement is not a number and fails both comparisons.
TEST_F(ConverterTest, SoundThatStartsLateStaysInStepWithThePictures)
{
    const QString input = out.at(QStringLiteral("late.mpg"));
    ASSERT_EQ(writeDvdInput(input, {.soundDelay = 1.0}), QString());
    for (const char *name : {"late.mp4", "late.avi", "late.flv"}) {
        SCOPED_TRACE(name);
        const QString output = out.at(QLatin1String(name));
        const ProgramRun run = convert({"-i", input, "-s", "320*176", output, "-y"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Silence while the album's sound has not begun, the tone after it.
        EXPECT_LT(loudestSound(output, 0.0, 0.9), -60.0);
        EXPECT_GT(loudestSound(output, 1.1, 2.0), -30.0);
        EXPECT_NEAR(probeMedia(output).duration, probeMedia(input).duration, 0.1);
    }
}

TEST_F(ConverterTest, AnAlbumWithoutSoundGivesPicturesOnly)
{
    const QString input = out.at(QStringLiteral("mute.mpg"));
    ASSERT_EQ(writeDvdInput(input, {.withSound = false, .seconds = 2}), QString());
    const QString output = out.at(QStringLiteral("mute.mp4"));
    const ProgramRun run = convert({"-i", input, "-s", "320*176", output, "-y"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const ProbedMedia media = probeMedia(output);
    ASSERT_EQ(media.video.size(), 1);
    // No sound stream at all, rather than a silent one.
    EXPECT_TRUE(media.audio.isEmpty());
    EXPECT_NEAR(media.duration, 2.0, 0.1);
}

// The steps build on each other: the old file must outlive the first two runs so that the third
// has something to replace.
TEST_F(ConverterTest, YReplacesAnExistingFileWithoutItTheFileIsKept)
{
    const QString output = out.at(QStringLiteral("a.mp4"));
    writeFile(output, "old file");

    ProgramRun run = convert({"-i", pal(), "-s", "320*176", output});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("输出文件已存在：") + output)) << run.err.toStdString();
    QFile kept(output);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old file"));
    // Closed after each look, because the same QFile is opened again after the next run and open()
    // fails on a file that is already open.
    kept.close();

    // A conversion that fails keeps the old file even with -y.
    run = convert({"-i", out.at(QStringLiteral("none.mpg")), "-s", "320*176", output, "-y"});
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old file"));
    kept.close();

    run = convert({"-i", pal(), "-s", "320*176", output, "-y"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // value(0) gives an empty entry when there is no video, so the check fails instead of reading
    // past the list.
    EXPECT_EQ(probeMedia(output).video.value(0).codec, QStringLiteral("h264"));
    expectOnly({QStringLiteral("a.mp4")});
}

TEST_F(ConverterTest, FailuresNameTheFileAndLeaveNoOutput)
{
    const QString audioOnly = out.at(QStringLiteral("in/sound.mpg"));
    QDir().mkpath(out.at(QStringLiteral("in")));
    ASSERT_EQ(writeDvdInput(audioOnly, {.withPictures = false, .seconds = 1}), QString());
    const QString damaged = out.at(QStringLiteral("in/damaged.mpg"));
    // It exists and can be read but holds no MPEG data, which sets it apart from the missing file.
    writeFile(damaged, QByteArray(4096, 'x'));

    // A folder nobody may write into. Root writes into any folder whatever
    // its mode, so then a system folder that refuses new files stands in.
    QString readOnly = out.at(QStringLiteral("ro"));
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    // Asks the system whether the mode has any effect, instead of assuming it from the user.
    if (::access(QFile::encodeName(readOnly).constData(), W_OK) == 0)
        readOnly = QStringLiteral("/sys");

    const QString missing = out.at(QStringLiteral("none.mpg"));
    const QString good = out.at(QStringLiteral("out/a.mp4"));
    // The out folder exists, so the cases that write there fail for their input, format or size
    // and not for want of a folder.
    QDir().mkpath(out.at(QStringLiteral("out")));
    // Unusable files and formats end with 1, a bad picture size with 2. The size cases use a good
    // input and name the output file. 321*176 is only one column off the size used elsewhere: an
    // odd width is refused.
    const struct {
        QStringList arguments;
        QString named;       // the file the message names
        const char *cause;
        int exitCode;
        QString output;      // must not exist afterwards
    } cases[] = {
        {{"-i", missing, "-s", "320*176", good, "-y"}, missing, "无法打开输入文件", 1, good},
        {{"-i", damaged, "-s", "320*176", good, "-y"}, damaged, "无法打开输入文件", 1, good},
        {{"-i", audioOnly, "-s", "320*176", good, "-y"}, audioOnly, "没有视频", 1, good},
        {{"-i", pal(), "-s", "320*176", out.at("nofolder/a.mp4"), "-y"}, out.at("nofolder/a.mp4"), "无法写入输出文件", 1,
         out.at("nofolder/a.mp4")},
        {{"-i", pal(), "-s", "320*176", readOnly + "/a.mp4", "-y"}, readOnly + "/a.mp4", "无法写入输出文件", 1,
         readOnly + "/a.mp4"},
        {{"-i", pal(), "-s", "320*176", out.at("out/a.mkv"), "-y"}, out.at("out/a.mkv"), "不支持的输出格式", 1,
         out.at("out/a.mkv")},
        {{"-i", pal(), "-s", "320*176", out.at("out/a"), "-y"}, out.at("out/a"), "不支持的输出格式", 1, out.at("out/a")},
        {{"-i", pal(), "-s", "320*abc", good, "-y"}, good, "画面尺寸无效：320*abc", 2, good},
        {{"-i", pal(), "-s", "321*176", good, "-y"}, good, "画面尺寸无效：321*176", 2, good},
        {{"-i", pal(), "-s", "0x0", good, "-y"}, good, "画面尺寸无效：0x0", 2, good},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = convert(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // One message, in the user's language, naming the file and the cause.
        EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.cause))) << run.err.toStdString();
        // FFmpeg's log lines start with a context such as "[mpeg @ 0x...]", so the two pieces
        // together give them away.
        EXPECT_FALSE(run.err.contains(QLatin1String("[")) && run.err.contains(QLatin1String(" @ 0x")))
            << "FFmpeg's own log reached the terminal: " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(c.output));
    }
    // nofolder is not in the list: a missing output folder is reported, not created. The out and
    // ro folders are left empty.
    expectOnly({"in/", "in/damaged.mpg", "in/sound.mpg", "out/", "ro/"});
}

TEST_F(ConverterTest, WrongCommandLinesShowTheUsage)
{
    const QString output = out.at(QStringLiteral("a.mp4"));
    // In order: nothing at all, no -i, no -s, no output, an unknown option, two outputs, -i given
    // twice, and a final -s without its value.
    const QStringList cases[] = {
        {},
        {"-s", "320*176", output, "-y"},
        {"-i", pal(), output, "-y"},
        {"-i", pal(), "-s", "320*176", "-y"},
        {"-i", pal(), "-s", "320*176", output, "-y", "-q"},
        {"-i", pal(), "-s", "320*176", output, output + ".mp4"},
        {"-i", pal(), "-i", pal(), "-s", "320*176", output},
        {"-i", pal(), "-s", "320*176", output, "-s"},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = convert(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("用法：convert090990 -i"))) << run.err.toStdString();
        // The usage goes to the error stream only, and no progress line may appear before it.
        EXPECT_EQ(run.out, QString());
    }
    expectOnly({});
}

}  // namespace
}  // namespace album::test
