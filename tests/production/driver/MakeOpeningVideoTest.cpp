// albumstudio-make with an opening video: the video's pictures come first,
// untouched by the lyrics and karaoke rows, and the album made without it
// follows picture for picture, its lyrics, karaoke and templates as late as
// the video is long.

#include "TestSupport.h"
#include "TestVideos.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace album::test {
namespace {

QImage picture(const QString &folder, int number)
{
    return QImage(folder + QStringLiteral("/%1.JPG").arg(number, 2, 10, QLatin1Char('0')));
}

TEST(MakeOpeningVideoTest, AlbumFollowsTheVideoAsItIsWithoutOne)
{
    ProgramFolderFixture dir;
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(QColor(40, 60, 90));
    const QString photoPath = dir.at(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo.save(photoPath, "JPEG"));
    TestVideo video;
    video.colours = {"red", "blue"};
    const QString opening = dir.at(QStringLiteral("片头.avi"));
    QString log;
    ASSERT_TRUE(writeTestVideo(opening, video, &log)) << log.toStdString();

    const QString samples = builtProgramFolder() + QStringLiteral("yinyuegeci/");
    const QStringList common{"--type", "XLTP", "--size", "640x368", "--seed", "3",
                             "--music", samples + QStringLiteral("甜蜜蜜.mp3"),
                             "--lyrics", samples + QStringLiteral("甜蜜蜜.lrc"),
                             "--ksc", samples + QStringLiteral("甜蜜蜜.ksc")};
    const QString plain = dir.at(QStringLiteral("plain"));
    const QString opened = dir.at(QStringLiteral("opened"));
    const ProgramRun without =
        runBuiltProgram(QStringLiteral("albumstudio-make"), common + QStringList{"-o", plain, photoPath});
    ASSERT_EQ(without.exitCode, 0) << without.err.toStdString();
    const ProgramRun with = runBuiltProgram(QStringLiteral("albumstudio-make"),
                                            common + QStringList{"--opening-video", opening, "-o", opened, photoPath});
    ASSERT_EQ(with.exitCode, 0) << with.err.toStdString();

    const int plainCount = int(QDir(plain).entryList(QDir::Files).size());
    ASSERT_GE(plainCount, 200);
    ASSERT_EQ(QDir(opened).entryList(QDir::Files).size(), plainCount + 50);

    // The opening: the video alone; the lyric line and the karaoke rows
    // (which the album without it shows from its second second on) are not
    // drawn over it.
    const QImage firstRed = picture(opened, 1);
    const QImage firstBlue = picture(opened, 26);
    ASSERT_EQ(firstRed.size(), QSize(640, 368));
    const QRgb red = firstRed.pixel(320, 184);
    const QRgb blue = firstBlue.pixel(320, 184);
    EXPECT_TRUE(qRed(red) > 200 && qGreen(red) < 60 && qBlue(red) < 60);
    EXPECT_TRUE(qBlue(blue) > 200 && qGreen(blue) < 60 && qRed(blue) < 60);
    for (int number = 2; number <= 50; ++number) {
        SCOPED_TRACE(number);
        const QImage same = number <= 25 ? firstRed : firstBlue;
        EXPECT_EQ(differingPixels(picture(opened, number), same, same.rect()), 0);
    }
    EXPECT_GT(differingPixels(firstRed, firstBlue, firstRed.rect()), 100000);

    // Then the album as without the opening, 50 pictures later: the black
    // opening picture, the template, the lyric line from 00:02 of the song.
    for (int number : {1, 2, 30, 52, 60, 100, 140, 180, plainCount}) {
        SCOPED_TRACE(number);
        const QImage a = picture(plain, number);
        const QImage b = picture(opened, number + 50);
        ASSERT_EQ(a.size(), b.size());
        EXPECT_EQ(differingPixels(a, b, a.rect()), 0);
    }
}

TEST(MakeOpeningVideoTest, VideoThatCannotBeUsedIsNamedBeforeAnyWork)
{
    ProgramFolderFixture dir;
    const QString photo = dir.at(QStringLiteral("photo.jpg"));
    QImage(400, 300, QImage::Format_RGB32).save(photo, "JPEG");
    const QString text = dir.at(QStringLiteral("notes.avi"));
    writeFile(text, "不是视频\n");
    const QString out = dir.at(QStringLiteral("album.mpg"));
    const ProgramRun run =
        runBuiltProgram(QStringLiteral("albumstudio-make"), {"--opening-video", text, "-o", out, photo});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("无法使用片头视频：") + text)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));

    const ProgramRun help = runBuiltProgram(QStringLiteral("albumstudio-make"), {"--help"});
    EXPECT_TRUE(help.out.contains(QStringLiteral("--opening-video FILE")));
}

}  // namespace
}  // namespace album::test
