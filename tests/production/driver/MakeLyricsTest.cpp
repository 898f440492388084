// albumstudio-make with a song, its LRC lyrics and its karaoke script: the
// lyric line and the karaoke rows are drawn into the album's pictures where
// they belong, and the wipe moves through the sung line.

#include "TestSupport.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace album::test {
namespace {

const QSize kAlbumFrame(640, 368);

bool sungBlue(QRgb p) { return qBlue(p) > 150 && qRed(p) < 110 && qGreen(p) < 110; }

// Pixels of `area` where the album with lyrics differs from the one without.
int differing(const QImage &with, const QImage &without, const QRect &area)
{
    return differingPixels(with, without, area);
}

TEST(MakeLyricsTest, LyricLineAndKaraokeRowsAppearWhereTheyBelongAndTheWipeAdvances)
{
    ProgramFolderFixture dir;
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(QColor(40, 60, 90));
    const QString photoPath = dir.at(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo.save(photoPath, "JPEG"));

    // The sample song with its lyrics: the first line is sung from 00:02 to
    // 00:06, the second from 00:06; the karaoke line appears a second early.
    const QString samples = builtProgramFolder() + QStringLiteral("yinyuegeci/");
    const QStringList common{"--type", "XLTP", "--size", "640x368", "--seed", "3",
                             "--music", samples + QStringLiteral("甜蜜蜜.mp3")};
    const QString plain = dir.at(QStringLiteral("plain"));
    const QString sung = dir.at(QStringLiteral("sung"));
    const ProgramRun without =
        runBuiltProgram(QStringLiteral("albumstudio-make"), common + QStringList{"-o", plain, photoPath});
    ASSERT_EQ(without.exitCode, 0) << without.err.toStdString();
    const ProgramRun with = runBuiltProgram(
        QStringLiteral("albumstudio-make"),
        common + QStringList{"--lyrics", samples + QStringLiteral("甜蜜蜜.lrc"), "--ksc",
                             samples + QStringLiteral("甜蜜蜜.ksc"), "-o", sung, photoPath});
    ASSERT_EQ(with.exitCode, 0) << with.err.toStdString();
    ASSERT_GE(QDir(plain).entryList(QDir::Files).size(), 200);

    auto picture = [](const QString &folder, int number) {
        return QImage(folder + QStringLiteral("/%1.JPG").arg(number, 2, 10, QLatin1Char('0')));
    };
    // Picture n shows the overlays as album frame n - 2 left them, so clock
    // second s starts at picture 25 s + 2.
    // The lyric line: centred, 10 pixels above the bottom.
    const QRect lyricLine(120, 336, 400, 32);
    // The upper karaoke row: from x 75 x 640 / 800 = 60, y 338 x 368 / 450 = 276.
    const QRect upperRow(48, 272, 400, 40);
    const struct {
        int first, last;
        bool line, row;
    } spans[] = {
        {2, 26, false, false},   // second 0: nothing yet
        {28, 50, false, true},   // second 1: the karaoke line appears, the LRC line not yet
        {53, 120, true, true},   // from 00:02 both
    };
    for (const auto &span : spans) {
        for (int number = span.first; number <= span.last; ++number) {
            SCOPED_TRACE(number);
            const QImage a = picture(sung, number);
            const QImage b = picture(plain, number);
            ASSERT_EQ(a.size(), kAlbumFrame);
            ASSERT_EQ(b.size(), kAlbumFrame);
            if (span.line)
                EXPECT_GT(differing(a, b, lyricLine), 40);
            else
                EXPECT_EQ(differing(a, b, lyricLine), 0);
            if (span.row)
                EXPECT_GT(differing(a, b, upperRow), 40);
            else
                EXPECT_EQ(differing(a, b, upperRow), 0);
        }
    }

    // The wipe: more of the upper row turns blue as the line is sung.
    int lastBlue = 0;
    for (int number : {52, 60, 80, 100, 120, 140}) {
        SCOPED_TRACE(number);
        int blue = 0;
        differingPixels(picture(sung, number), picture(plain, number), upperRow, sungBlue, &blue);
        EXPECT_GT(blue, lastBlue);
        lastBlue = blue;
    }
}

}  // namespace
}  // namespace album::test
