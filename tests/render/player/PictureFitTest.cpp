#include "PlayerTestMovies.h"

#include "core/render/player/PictureFit.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace album {
namespace {

struct PictureFitCase {
    const char *name;
    QSize picture;
    QSize box;
    QRect covered;  // the part of the box the picture covers
};

class PictureFitTest : public ::testing::TestWithParam<PictureFitCase> {};

TEST_P(PictureFitTest, KeepsShapeAndCentres)
{
    const QImage picture = test::twoColourPicture(GetParam().picture, Qt::red, Qt::red);
    const QImage fitted = fitPictureIntoBox(picture, GetParam().box);
    ASSERT_EQ(fitted.size(), GetParam().box);
    const QRect covered = GetParam().covered;
    // Inside the covered part the picture shows; outside it the box is clear.
    EXPECT_TRUE(test::sameColour(fitted.pixelColor(covered.center()), QColor(Qt::red)));
    EXPECT_TRUE(test::sameColour(fitted.pixelColor(covered.topLeft() + QPoint(1, 1)), QColor(Qt::red)));
    EXPECT_TRUE(test::sameColour(fitted.pixelColor(covered.bottomRight() - QPoint(1, 1)), QColor(Qt::red)));
    if (covered.left() > 0) {
        EXPECT_EQ(fitted.pixelColor(covered.left() - 2, covered.center().y()).alpha(), 0);
    }
    if (covered.top() > 0) {
        EXPECT_EQ(fitted.pixelColor(covered.center().x(), covered.top() - 2).alpha(), 0);
    }
    if (covered.right() < GetParam().box.width() - 1) {
        EXPECT_EQ(fitted.pixelColor(covered.right() + 2, covered.center().y()).alpha(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PictureFitTest,
    ::testing::Values(
        // 1440 x 1080 (4:3) into a 16:9 box: full height, bars left and right.
        PictureFitCase{"FourThreeIntoWide", QSize(1440, 1080), QSize(160, 90), QRect(20, 0, 120, 90)},
        // 1080 x 1080 into a 16:9 box.
        PictureFitCase{"SquareIntoWide", QSize(1080, 1080), QSize(160, 90), QRect(35, 0, 90, 90)},
        // A wide picture into a tall box: full width, bars above and below.
        PictureFitCase{"WideIntoTall", QSize(1920, 1080), QSize(90, 160), QRect(0, 55, 90, 50)},
        // A small picture is enlarged to fill the box's height.
        PictureFitCase{"SmallEnlarged", QSize(16, 9), QSize(64, 64), QRect(0, 14, 64, 36)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PictureFitExactTest, PictureOfTheBoxSizeIsUsedAsItIs)
{
    const QImage picture = test::twoColourPicture(QSize(40, 20), Qt::red, Qt::blue);
    const QImage fitted = fitPictureIntoBox(picture, QSize(40, 20));
    EXPECT_EQ(fitted, picture);
    EXPECT_EQ(fitted.format(), picture.format());
}

TEST(PictureFitExactTest, NoBoxKeepsThePicture)
{
    const QImage picture = test::twoColourPicture(QSize(40, 20), Qt::red, Qt::blue);
    EXPECT_EQ(fitPictureIntoBox(picture, QSize()), picture);
    EXPECT_TRUE(fitPictureIntoBox(QImage(), QSize(10, 10)).isNull());
}

struct CoverCase {
    const char *name;
    QSize picture;
    QSize box;
};

class PictureCoverTest : public ::testing::TestWithParam<CoverCase> {};

// A picture whose outer tenth on every side is blue and the rest red: covered
// into a box of another shape, the long sides lose their blue and nothing of
// the box stays clear.
TEST_P(PictureCoverTest, CoversTheWholeBoxCuttingTheLongSidesEvenly)
{
    const QSize size = GetParam().picture;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(size.width() / 10, size.height() / 10, size.width() * 8 / 10, size.height() * 8 / 10), Qt::red);
    }
    const QImage covered = coverBoxWithPicture(picture, GetParam().box);
    ASSERT_EQ(covered.size(), GetParam().box);
    for (int y = 0; y < covered.height(); ++y) {
        for (int x = 0; x < covered.width(); ++x)
            ASSERT_EQ(covered.pixelColor(x, y).alpha(), 255) << x << "," << y;
    }
    const QSize box = GetParam().box;
    const bool widerPicture = double(size.width()) / size.height() > double(box.width()) / box.height();
    // The sides that were cut are red right to the edge, the others still blue.
    const QColor left = covered.pixelColor(1, box.height() / 2);
    const QColor right = covered.pixelColor(box.width() - 2, box.height() / 2);
    const QColor top = covered.pixelColor(box.width() / 2, 1);
    const QColor bottom = covered.pixelColor(box.width() / 2, box.height() - 2);
    EXPECT_EQ(test::sameColour(left, Qt::red, 40), widerPicture);
    EXPECT_EQ(test::sameColour(right, Qt::red, 40), widerPicture);
    EXPECT_EQ(test::sameColour(top, Qt::red, 40), !widerPicture);
    EXPECT_EQ(test::sameColour(bottom, Qt::red, 40), !widerPicture);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PictureCoverTest,
                         ::testing::Values(CoverCase{"WideIntoSquare", QSize(400, 200), QSize(100, 100)},
                                           CoverCase{"TallIntoWide", QSize(200, 400), QSize(160, 90)},
                                           CoverCase{"SmallEnlarged", QSize(30, 20), QSize(90, 90)}),
                         [](const auto &info) { return std::string(info.param.name); });

struct FrameBoxCase {
    const char *name;
    QSize picture;
    QSize box;
    QSize expected;
};

class FrameBoxTest : public ::testing::TestWithParam<FrameBoxCase> {};

TEST_P(FrameBoxTest, TakesThePicturesShapeInsideTheWrittenBox)
{
    EXPECT_EQ(frameBoxForPicture(GetParam().picture, GetParam().box), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FrameBoxTest,
    ::testing::Values(
        // The default portrait import of a 3:4 photo is square: a 720 x 1080 box loses its bands.
        FrameBoxCase{"SquareIntoPortrait", QSize(1080, 1080), QSize(720, 1080), QSize(720, 720)},
        FrameBoxCase{"FullScreenIntoThreeTwo", QSize(1920, 1080), QSize(1620, 1080), QSize(1620, 911)},
        FrameBoxCase{"NarrowIntoPortrait", QSize(607, 1080), QSize(720, 1080), QSize(607, 1080)},
        FrameBoxCase{"ReducedPreviewPicture", QSize(450, 450), QSize(960, 1080), QSize(960, 960)},
        // Within one per cent the written box stays.
        FrameBoxCase{"AlmostTheSameShape", QSize(1919, 1080), QSize(1920, 1080), QSize(1920, 1080)},
        FrameBoxCase{"NoBox", QSize(100, 50), QSize(), QSize()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PictureForBoxTest, FrameStretchesToTheBoxItWasGivenAndContainKeepsTheBands)
{
    const QImage picture = test::twoColourPicture(QSize(200, 100), Qt::red, Qt::blue);
    const QImage framed = pictureForBox(picture, QSize(101, 50), PictureFitMode::Frame);
    ASSERT_EQ(framed.size(), QSize(101, 50));
    EXPECT_TRUE(test::sameColour(framed.pixelColor(0, 0), Qt::red));
    EXPECT_TRUE(test::sameColour(framed.pixelColor(100, 49), Qt::blue));
    const QImage contained = pictureForBox(picture, QSize(100, 100), PictureFitMode::Contain);
    EXPECT_EQ(contained.pixelColor(50, 5).alpha(), 0);
    EXPECT_EQ(pictureFitModeOf(QStringLiteral("cover")), PictureFitMode::Cover);
    EXPECT_EQ(pictureFitModeOf(QStringLiteral("frame")), PictureFitMode::Frame);
    EXPECT_EQ(pictureFitModeOf(QStringLiteral("Frame")), PictureFitMode::Contain);
    EXPECT_EQ(pictureFitModeOf(QString()), PictureFitMode::Contain);
}

}  // namespace
}  // namespace album
