// albumstudio-make with a caption and a picture effect: both are drawn into
// the album's pictures where they belong.

#include "TestSupport.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace album::test {
namespace {

bool bright(QRgb p) { return qGray(p) > 160; }

// Pixels of `area` where two pictures of the same album differ clearly;
// `brightPixels` adds up those that are bright in `a`.
int differing(const QImage &a, const QImage &b, const QRect &area, int *brightPixels = nullptr)
{
    int ofKind = 0;
    const int count = differingPixels(a, b, area, bright, &ofKind);
    if (brightPixels)
        *brightPixels += ofKind;
    return count;
}

TEST(MakeEffectsTest, CaptionAndPictureEffectAppearInTheFramesWhereTheyBelong)
{
    ProgramFolderFixture dir;
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(QColor(40, 60, 90));
    const QString photoPath = dir.at(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo.save(photoPath, "JPEG"));

    const QStringList common{"--type", "XLTP", "--format", "BMP", "--size", "320x176", "--seed", "5"};
    const QString plain = dir.at(QStringLiteral("plain"));
    const QString decorated = dir.at(QStringLiteral("decorated"));
    const ProgramRun without =
        runBuiltProgram(QStringLiteral("albumstudio-make"), common + QStringList{"-o", plain, photoPath});
    ASSERT_EQ(without.exitCode, 0) << without.err.toStdString();
    // Without lyrics the caption clock stays at 00:00: a caption of 00:00
    // falls down its column (x 144) again and again. The stars stand in the
    // top right corner from 00:02 to 00:04 of the album.
    const ProgramRun with = runBuiltProgram(
        QStringLiteral("albumstudio-make"),
        common + QStringList{"--caption", "00:00,3,测试文字", "--effect", "00:02,00:04,xingxing,jingzhi", "-o",
                             decorated, photoPath});
    ASSERT_EQ(with.exitCode, 0) << with.err.toStdString();

    const QStringList pictures = QDir(plain).entryList(QDir::Files, QDir::Name);
    ASSERT_GE(pictures.size(), 250);
    EXPECT_EQ(QDir(decorated).entryList(QDir::Files, QDir::Name), pictures);
    auto picture = [](const QString &folder, int number) {
        return QImage(folder + QStringLiteral("/%1.BMP").arg(number, 2, 10, QLatin1Char('0')));
    };

    const QRect column(140, 0, 60, 176);
    const QRect corner(320 - 44 - 8, 8, 44, 44);
    // Picture n shows what the overlays were after album frame n - 2: the
    // stars from frame 50 (00:02) to frame 99, in pictures 52 to 101.
    int withCaption = 0, captionPixels = 0, brightPixels = 0;
    for (int number = 2; number <= 200; ++number) {
        const QImage a = picture(decorated, number);
        const QImage b = picture(plain, number);
        ASSERT_FALSE(a.isNull()) << number;
        ASSERT_EQ(a.size(), QSize(320, 176));
        const int caption = differing(a, b, column, &brightPixels);
        captionPixels += caption;
        withCaption += caption > 8 ? 1 : 0;
        const int stars = differing(a, b, corner);
        if (number >= 52 && number <= 101)
            EXPECT_GT(stars, 150) << number;
        else
            EXPECT_EQ(stars, 0) << number;
        // Nothing else differs.
        EXPECT_EQ(differing(a, b, a.rect()), caption + stars) << number;
    }
    // The caption shows in most pictures, in white. It is off the picture
    // while it re-enters from above, and white text on the template's light
    // mat and sky is too close to its background to count.
    EXPECT_GT(withCaption, 100);
    EXPECT_GT(brightPixels, captionPixels / 4);
    // The opening picture is black in both.
    EXPECT_EQ(differing(picture(decorated, 1), picture(plain, 1), QRect(0, 0, 320, 176)), 0);
}

TEST(MakeEffectsTest, BadCaptionOrEffectOptionsAreRefused)
{
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"--caption", "00:00,99,x", "-o", "out", "p.jpg"}, "--caption"},
        {{"--effect", "00:03,00:02,aixin,xialuo", "-o", "out", "p.jpg"}, "not after"},
        {{"--effect"}, "needs a value"},
    };
    for (const auto &c : cases) {
        const ProgramRun run = runBuiltProgram(QStringLiteral("albumstudio-make"), c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
    }
    const ProgramRun help = runBuiltProgram(QStringLiteral("albumstudio-make"), {"--help"});
    for (const char *word : {"--caption \"MM:SS,N,TEXT\"", "--effect \"MM:SS,MM:SS,NAME,WORD\"", "xingxing", "xialuo"})
        EXPECT_TRUE(help.out.contains(QLatin1String(word))) << word;
}

}  // namespace
}  // namespace album::test
