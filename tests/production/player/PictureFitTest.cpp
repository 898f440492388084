#include "PlayerTestMovies.h"

#include "production/player/PictureFit.h"

#include <gtest/gtest.h>

namespace album {
namespace {

struct FitCase {
    const char *name;
    QSize picture;
    QSize box;
    QRect covered;  // the part of the box the picture covers
};

class PictureFitTest : public ::testing::TestWithParam<FitCase> {};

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
        FitCase{"FourThreeIntoWide", QSize(1440, 1080), QSize(160, 90), QRect(20, 0, 120, 90)},
        // 1080 x 1080 into a 16:9 box.
        FitCase{"SquareIntoWide", QSize(1080, 1080), QSize(160, 90), QRect(35, 0, 90, 90)},
        // A wide picture into a tall box: full width, bars above and below.
        FitCase{"WideIntoTall", QSize(1920, 1080), QSize(90, 160), QRect(0, 55, 90, 50)},
        // A small picture is enlarged to fill the box's height.
        FitCase{"SmallEnlarged", QSize(16, 9), QSize(64, 64), QRect(0, 14, 64, 36)}),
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

}  // namespace
}  // namespace album
