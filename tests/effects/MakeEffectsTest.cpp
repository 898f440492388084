// albumstudio-make with a caption and a picture effect: both are drawn into
// the album's pictures where they belong.

#include "TestSupport.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <utility>

namespace album::test {
namespace {

bool bright(QRgb p) { return qGray(p) > 160; }
bool dark(QRgb p) { return qGray(p) < 80; }

// Pixels of `area` where two pictures of the same album differ clearly;
// `brightPixels` adds up those that are bright in `a`, `darkPixels` those
// that are dark.
int differing(const QImage &a, const QImage &b, const QRect &area, int *brightPixels = nullptr,
              int *darkPixels = nullptr)
{
    int ofKind = 0;
    const int count = differingPixels(a, b, area, bright, &ofKind);
    if (brightPixels)
        *brightPixels += ofKind;
    if (darkPixels) {
        differingPixels(a, b, area, dark, &ofKind);
        *darkPixels += ofKind;
    }
    return count;
}

// A one-photo picture sequence made twice, without and with effects, with
// the same template draws.
class MakeEffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(QColor(40, 60, 90));
        m_photo = dir.at(QStringLiteral("photo.jpg"));
        ASSERT_TRUE(photo.save(m_photo, "JPEG"));
    }

    // Makes the album at `size` in `format` without effects (plain()) and
    // with `effects` (decorated()); false when either run failed.
    bool makeBoth(QSize size, const QString &format, const QStringList &effects)
    {
        m_format = format;
        m_tag = QStringLiteral("%1x%2-").arg(size.width()).arg(size.height());
        const QStringList common{"--type", "XLTP", "--format", format, "--size",
                                 QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "--seed", "5"};
        for (const auto &[folder, extra] : {std::pair{plain(), QStringList()}, std::pair{decorated(), effects}}) {
            const ProgramRun run =
                runBuiltProgram(QStringLiteral("albumstudio-make"), common + extra + QStringList{"-o", folder, m_photo});
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            if (run.exitCode != 0)
                return false;
        }
        return true;
    }
    QString plain() const { return dir.at(m_tag + QStringLiteral("plain")); }
    QString decorated() const { return dir.at(m_tag + QStringLiteral("decorated")); }
    int pictureCount() const { return int(QDir(plain()).entryList(QDir::Files).size()); }
    QImage picture(const QString &folder, int number) const
    {
        return QImage(folder + QStringLiteral("/%1.%2").arg(number, 2, 10, QLatin1Char('0')).arg(m_format))
            .convertToFormat(QImage::Format_RGB32);
    }

    ProgramFolderFixture dir;

private:
    QString m_photo;
    QString m_format;
    QString m_tag;
};

// Whether two album pictures differ clearly at a pixel, as differingPixels counts it.
bool clearlyDifferent(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) > 48 || qAbs(qGreen(a) - qGreen(b)) > 48 || qAbs(qBlue(a) - qBlue(b)) > 48;
}

TEST_F(MakeEffectsTest, CaptionAndPictureEffectAppearInTheFramesWhereTheyBelong)
{
    // The caption falls down its column (x 144 of the editor's 513, 90 of
    // 320) once from the album's 00:00; the stars stand in the top right
    // corner from 00:02 to 00:04 of the album.
    ASSERT_TRUE(makeBoth(QSize(320, 176), QStringLiteral("BMP"),
                         {"--caption", "00:00,3,测试文字", "--effect", "00:02,00:04,xingxing,jingzhi"}));
    ASSERT_GE(pictureCount(), 250);
    EXPECT_EQ(QDir(decorated()).entryList(QDir::Files, QDir::Name), QDir(plain()).entryList(QDir::Files, QDir::Name));

    const QRect column(86, 0, 44, 176);
    const QRect corner(320 - 44 - 8, 8, 44, 44);
    // Picture n shows what the overlays were after album frame n - 2: the
    // stars from frame 50 (00:02) to frame 99, in pictures 52 to 101. The
    // caption starts at frame 1 and sinks 3 x 176 / 289 pixels a frame, off
    // the picture after about a hundred frames; it does not come back.
    int withCaption = 0, captionPixels = 0, brightPixels = 0, darkPixels = 0;
    for (int number = 2; number <= 200; ++number) {
        const QImage a = picture(decorated(), number);
        const QImage b = picture(plain(), number);
        ASSERT_FALSE(a.isNull()) << number;
        ASSERT_EQ(a.size(), QSize(320, 176));
        const int caption = differing(a, b, column, &brightPixels, &darkPixels);
        captionPixels += caption;
        withCaption += caption > 8 ? 1 : 0;
        if (number > 110) {
            EXPECT_EQ(caption, 0) << number;
        }
        const int stars = differing(a, b, corner);
        if (number >= 52 && number <= 101)
            EXPECT_GT(stars, 150) << number;
        else
            EXPECT_EQ(stars, 0) << number;
        // Nothing else differs.
        EXPECT_EQ(differing(a, b, a.rect()), caption + stars) << number;
    }
    // The caption shows in most of its hundred pictures, in white within its
    // dark outline. White letters on the template's light mat and sky are too
    // close to their background to count; there the outline shows them. At
    // this small size most changed pixels are the outline and the letters'
    // soft edges.
    EXPECT_GT(withCaption, 60);
    EXPECT_GT(brightPixels, captionPixels / 20);
    EXPECT_GT(darkPixels, captionPixels / 5);
    // The opening picture is black in both.
    EXPECT_EQ(differing(picture(decorated(), 1), picture(plain(), 1), QRect(0, 0, 320, 176)), 0);
}

// Left to right along the bottom (y 256 of the preview's 289), from 00:02 of
// an album without lyrics: at the smallest and the largest frame the caption
// runs in the picture's lower fifth, wholly inside it, and first shows within
// the album's third second.
TEST_F(MakeEffectsTest, BottomCaptionKeepsItsPlaceAtEverySizeAndStartsByTheAlbumClock)
{
    for (const auto &[size, format] : {std::pair{QSize(320, 176), "BMP"}, std::pair{QSize(1920, 1080), "JPG"}}) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(makeBoth(size, QLatin1String(format), {"--caption", "00:02,2,底边字幕测试"}));
        ASSERT_GE(pictureCount(), 250);

        // Pictures 2 to 160: the seconds before the caption and most of its way across.
        int first = 0;
        QRect covered;  // every differing pixel of every picture
        int centre[2] = {0, 0};  // where the caption is across in pictures 80 and 150
        for (int number = 2; number <= 160; ++number) {
            const QImage a = picture(decorated(), number);
            const QImage b = picture(plain(), number);
            ASSERT_EQ(a.size(), size) << number;
            ASSERT_EQ(b.size(), size) << number;
            QRect box;
            for (int y = 0; y < size.height(); ++y) {
                const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
                const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
                for (int x = 0; x < size.width(); ++x) {
                    if (clearlyDifferent(pa[x], pb[x]))
                        box |= QRect(x, y, 1, 1);
                }
            }
            if (!box.isEmpty() && first == 0)
                first = number;
            covered |= box;
            if (number == 80 || number == 150)
                centre[number == 150] = box.isEmpty() ? -1 : box.center().x();
        }
        // Album frame 50 is the first of 00:02; picture 52 shows it.
        EXPECT_GE(first, 52);
        EXPECT_LE(first, 60);
        ASSERT_FALSE(covered.isEmpty());
        EXPECT_GE(covered.top(), size.height() * 4 / 5);
        EXPECT_LT(covered.bottom(), size.height() - 1);
        // It moves to the right.
        EXPECT_GT(centre[0], 0);
        EXPECT_GT(centre[1], centre[0]);
    }
}

TEST_F(MakeEffectsTest, BadCaptionOrEffectOptionsAreRefused)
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
    // The caption's clock and its scaling are explained.
    for (const char *word : {"--caption \"MM:SS,N,TEXT\"", "--effect \"MM:SS,MM:SS,NAME,WORD\"", "xingxing", "xialuo",
                             "the album's time", "with --music and --lyrics", "513x289", "scaled to the frame size"})
        EXPECT_TRUE(help.out.contains(QLatin1String(word))) << word;
    EXPECT_FALSE(help.out.contains(QLatin1String("stays at 00:00")));
}

}  // namespace
}  // namespace album::test
