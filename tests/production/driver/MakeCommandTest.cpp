// albumstudio-make as a script would use it.

#include "ProductionAlbum.h"

#include "MediaProbe.h"

#include <QDir>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace album::test {
namespace {

using MakeRun = ProgramRun;

// Runs the built program as a separate process, so the tests judge it only by its exit code, its
// out and err texts and the files it leaves.
MakeRun make(const QStringList &arguments)
{
    return runBuiltProgram(QStringLiteral("albumstudio-make"), arguments);
}

// googletest builds a new fixture object for each test, so every test works with its own `dir`.
class MakeCommandTest : public ::testing::Test {
protected:
    // Photo 1 is the only portrait one (300x400); the others are 400x300. The hue is i * 50 and
    // QColor takes hues up to 359, so `count` can be at most 8 (7 * 50 = 350).
    QStringList photos(int count)
    {
        QStringList files;
        for (int i = 0; i < count; ++i) {
            QImage photo(i == 1 ? QSize(300, 400) : QSize(400, 300), QImage::Format_RGB32);
            photo.fill(QColor::fromHsv(i * 50, 200, 220));
            const QString path = dir.at(QStringLiteral("photos/%1.jpg").arg(i));
            // QImage::save does not create folders, so photos/ has to exist before it runs; the
            // save then replaces this empty file.
            writeFile(path, QByteArray());
            // ASSERT_TRUE cannot be used here, because it returns without a value and this
            // function returns a list. A failed save fails the test but the path is still listed.
            EXPECT_TRUE(photo.save(path, "JPEG"));
            files << path;
        }
        return files;
    }
    ProgramFolderFixture dir;
};

TEST_F(MakeCommandTest, HelpExplainsEveryOption)
{
    const MakeRun run = make({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    for (const char *word : {"-o OUTPUT PHOTO", "--type", "DVD", "SVCD", "VCD", "AVI", "XLTP", "--system", "NTSC",
                             "--quality", "yiban_huazhi", "--size", "1920x1080", "--format", "PCX", "--edition",
                             "MP4", "--codec", "h265", "3840x2160",
                             "--music", "--seed", "--plan", "temporary program folder"})
        EXPECT_TRUE(run.out.contains(QLatin1String(word))) << word;
}

// A command line that cannot be accepted exits with 2, while a well-formed one whose production
// fails exits with 1.
TEST_F(MakeCommandTest, WrongCommandLinesAreRefused)
{
    // The photo really exists, so a refusal comes from the arguments and not from a missing file.
    const QString photo = photos(1).first();
    const QString out = dir.at(QStringLiteral("a.mpg"));
    // `message` is only a part of the expected err text. The 1000x500 case names no type and is
    // still measured against DVD, which shows that DVD is the default.
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"-o", out}, "no photos"},
        {{photo}, "no output"},
        {{"--type", "MKV", "-o", out, photo}, "--type"},
        {{"--codec", "h265", "-o", out, photo}, "--codec is for MP4"},
        {{"--type", "MP4", "--codec", "vp9", "-o", out, photo}, "--codec"},
        {{"--type", "DVD", "--size", "3840x2160", "-o", out, photo}, "not a size of DVD"},
        {{"--type", "VCD", "--size", "1920x1080", "-o", out, photo}, "not a size of VCD"},
        {{"--size", "1000x500", "-o", out, photo}, "not a size of DVD"},
        {{"--size", "big", "-o", out, photo}, "WIDTHxHEIGHT"},
        {{"--format", "BMP", "-o", out, photo}, "--format"},
        {{"--system", "SECAM", "-o", out, photo}, "--system"},
        {{"--seed", "x", "-o", out, photo}, "--seed"},
        {{"--bogus", "-o", out, photo}, "unknown option"},
        {{"-o"}, "needs a value"},
    };
    for (const auto &c : cases) {
        const MakeRun run = make(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
    }
    // The cases that name an output share this one path, so a single check after the loop covers
    // them all.
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(MakeCommandTest, PlanListsPhotosAndTemplatesRepeatablyWithASeed)
{
    const QStringList files = photos(4);
    const QStringList arguments = QStringList{"--plan", "--seed", "11"} + files;
    const MakeRun first = make(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // A second process with the same seed and photos must print the same plan, character for
    // character.
    EXPECT_EQ(make(arguments).out, first.out);

    // A blank line separates the photo table from the play table. Splitting there takes the line
    // end off the first block, so it needs no trimming, unlike the second one below.
    const QStringList blocks = first.out.split(QStringLiteral("\n\n"));
    ASSERT_EQ(blocks.size(), 2) << first.out.toStdString();
    const QStringList photoLines = blocks[0].split('\n');
    EXPECT_EQ(photoLines.first(), QStringLiteral("序号\t位置\t竖照or横照\t相片宽度\t相片高度\t模板文件夹\t对应主模板编号\t图片名称\t"
                                                 "所需照片_宽度尺寸\t所需照片_高度尺寸\t剪裁窗口\t人脸位置"));
    // The header and four rows. This must stop the test on a mismatch, as the loops below index
    // rows 1 to 4.
    ASSERT_EQ(photoLines.size(), 5);
    // Photos keep the given order; the portrait one is classified as such.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(photoLines[i + 1].split('\t').value(1), files[i]);
    // Row 0 is the header, so row 2 is photos/1.jpg, the 300x400 one.
    EXPECT_EQ(photoLines[2].split('\t').value(2), QStringLiteral("shu_zhao"));
    // Plain pictures have no faces: each slot shows the part at the photo's
    // top-left corner, within the photo.
    for (int i = 1; i <= 4; ++i) {
        // split keeps empty parts, so a row whose last column (the faces) is empty still gives 12
        // cells.
        const QStringList cells = photoLines[i].split('\t');
        ASSERT_EQ(cells.size(), 12) << photoLines[i].toStdString();
        EXPECT_EQ(cells[11], QString()) << photoLines[i].toStdString();
        // The window reads left, top, width, height. With left and top at 0, it lies within the
        // photo when its width and height do not exceed cells 3 and 4.
        const QStringList window = cells[10].split(',');
        ASSERT_EQ(window.size(), 4) << photoLines[i].toStdString();
        EXPECT_EQ(window[0], QStringLiteral("0"));
        EXPECT_EQ(window[1], QStringLiteral("0"));
        EXPECT_LE(window[2].toInt(), cells[3].toInt());
        EXPECT_LE(window[3].toInt(), cells[4].toInt());
        // A zero side fails here, and so does text that is not a number, since toInt turns it into
        // 0.
        EXPECT_GT(window[2].toInt() * window[3].toInt(), 0);
    }
    const QStringList playLines = blocks[1].trimmed().split('\n');
    EXPECT_EQ(playLines.first(), QStringLiteral("序号\t模板文件夹\t对应主模板编号\t对应模板所需照片数量\t模板地址\t模板_竖照横照\t"
                                                "模板_相片JPG名称\t模板swf总帧数\t解压后的模板地址"));
    EXPECT_GE(playLines.size(), 2);
    EXPECT_TRUE(playLines[1].startsWith(QStringLiteral("1\t1\t")));
    EXPECT_TRUE(playLines[1].endsWith(QStringLiteral("\tsmxcwjj/tp_wjj/tp_wjj/tp_wjj_1/w_j_1.rar"))) << playLines[1].toStdString();
    EXPECT_TRUE(playLines[1].contains(QStringLiteral("\tsmxcwjj/wj_0_or_2/wjj_01/"))) << playLines[1].toStdString();

    // The Lite edition's working folders carry their prefix.
    const MakeRun lite = make(QStringList{"--plan", "--edition", "lite", "--seed", "11"} + files);
    ASSERT_EQ(lite.exitCode, 0) << lite.err.toStdString();
    EXPECT_TRUE(lite.out.contains(QStringLiteral("\tsmxcwjj/2_tp_wjj/tp_wjj/tp_wjj_1/w_j_1.rar\n"))) << lite.out.toStdString();
}

TEST_F(MakeCommandTest, MakesADvdAlbumFromPhotosAndASong)
{
    const QString song = dir.at(QStringLiteral("song.wav"));
    writeSong(song, 30);
    const QString out = dir.at(QStringLiteral("album.mpg"));
    // No --type is given, so this makes the default DVD album. The 30 second song is longer than
    // the longest album expected here, 325 / 25 = 13 seconds.
    const MakeRun run = make(QStringList{"--size", "320x176", "--seed", "3", "--music", song, "-o", out} + photos(1));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("相册已完成：") + out)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("100%")));
    const ProbedMedia media = probeMedia(out);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    // DVD pictures are 720 wide even though the album was composed at 320x176.
    EXPECT_EQ(media.video.first().width, 720);
    ASSERT_EQ(media.audio.size(), 1);
    // One template of 150 to 225 frames plus the closing 100.
    EXPECT_GE(media.video.first().frames, 250);
    EXPECT_LE(media.video.first().frames, 325);
    // At 25 frames a second 250 frames last 10 seconds, so the song has to be cut to the pictures,
    // within 0.1 s or 2.5 frames.
    EXPECT_NEAR(media.audio.first().duration, media.video.first().frames / 25.0, 0.1);
}

TEST_F(MakeCommandTest, MakesAnH265Mp4AlbumWithItsSong)
{
    const QString song = dir.at(QStringLiteral("song.wav"));
    writeSong(song, 30);
    const QString out = dir.at(QStringLiteral("album.mp4"));
    const MakeRun run = make(QStringList{"--type", "MP4", "--codec", "h265", "--size", "320x176", "--seed", "3",
                                         "--music", song, "-o", out} + photos(1));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("相册已完成：") + out)) << run.err.toStdString();
    const ProbedMedia media = probeMedia(out);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    EXPECT_EQ(media.video.first().codec, QStringLiteral("hevc"));
    // HEVC in MP4 can be tagged hvc1 or hev1, and Apple's players accept only the first.
    EXPECT_EQ(media.video.first().codecTag, QStringLiteral("hvc1"));
    // Composed at the chosen size, not fitted into a disc picture.
    EXPECT_EQ(QSize(media.video.first().width, media.video.first().height), QSize(320, 176));
    ASSERT_EQ(media.audio.size(), 1);
    EXPECT_EQ(media.audio.first().codec, QStringLiteral("aac"));
    EXPECT_GE(media.video.first().frames, 250);
    EXPECT_LE(media.video.first().frames, 325);
    EXPECT_NEAR(media.audio.first().duration, media.video.first().frames / 25.0, 0.1);
}

TEST_F(MakeCommandTest, FailuresAreReportedWithoutClaimingSuccess)
{
    const QStringList one = photos(1);
    const QString taken = dir.at(QStringLiteral("taken"));
    // For XLTP the output is a folder of pictures, so a folder that already exists counts as a
    // name in use, even when empty.
    QDir().mkpath(taken);
    const MakeRun sequence = make(QStringList{"--type", "XLTP", "--size", "320x176", "-o", taken} + one);
    EXPECT_EQ(sequence.exitCode, 1);
    EXPECT_TRUE(sequence.err.contains(QStringLiteral("输入的文件名存在, 请更换保存的文件名！"))) << sequence.err.toStdString();
    EXPECT_TRUE(QDir(taken).isEmpty());

    // Nothing creates no/such, so the album file cannot be opened for writing.
    const MakeRun unwritable = make(QStringList{"--size", "320x176", "-o", dir.at("no/such/album.mpg")} + one);
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("相册制作失败："))) << unwritable.err.toStdString();
    EXPECT_FALSE(unwritable.err.contains(QStringLiteral("相册已完成")));

    // The command line itself is complete, so the missing photo gives exit code 1, not the 2 of a
    // call that names no photos.
    const MakeRun noPhotos = make({"-o", dir.at("x.mpg"), dir.at("missing.jpg")});
    EXPECT_EQ(noPhotos.exitCode, 1);
    EXPECT_TRUE(noPhotos.err.contains(QStringLiteral("没有添加相片文件！"))) << noPhotos.err.toStdString();
}

}  // namespace
}  // namespace album::test
