/*
 * Pins down the geometry of the photo browser and the thumbnails drawn in it. The first tests call
 * the layout functions with plain sizes: display box and icon spacing from the zoom, picture size
 * within a box, window size, and control positions. The last two draw thumbnails and probe single
 * pixels on both sides of the expected edges, so a shift of one pixel there is caught. They rely
 * on the same fitting rule that the size tests check.
 */
#include "PictureFixtures.h"
#include "TestSupport.h"

#include "core/photos/browser/BrowserLayout.h"
#include "core/photos/browser/BrowserThumbnail.h"
#include "core/image/PictureError.h"
#include "core/platform/ColourNumber.h"

#include <QImage>

#include <gtest/gtest.h>

namespace album {
namespace {

// The box grows by 55 × 41 a zoom step, and the spacing adds 20 to its width and 40 to its height:
// zoom 4 gives 220 × 164 and 240 × 204. The opening box of 235 × 195 is not one of these steps.
TEST(PhotoBrowserLayoutTest, ZoomSetsTheDisplayBoxAndTheIconSpacing)
{
    EXPECT_EQ(kBrowserOpeningBox, QSize(235, 195));
    const std::tuple<int, QSize, QSize> cases[] = {
        {1, {55, 41}, {75, 81}},
        {4, {220, 164}, {240, 204}},
        {20, {1100, 820}, {1120, 860}},
    };
    for (const auto &[zoom, box, spacing] : cases) {
        EXPECT_EQ(BrowserDisplayBox(zoom), box) << zoom;
        EXPECT_EQ(BrowserIconSpacing(box), spacing) << zoom;
    }
}

// The frame takes 4 pixels on each side, leaving 227 × 187 of the opening box. Width is tried
// first: 1000 × 900 would become 227 × 204, too high, so the height of 187 decides and the width
// is 207.8, cut to 207. Fractions are dropped, not rounded.
TEST(PhotoBrowserLayoutTest, PhotosAreFittedIntoTheBoxLessTheFrame)
{
    const std::tuple<QSize, QSize, QSize> cases[] = {
        {{4000, 3000}, kBrowserOpeningBox, {227, 170}},  // by the width
        {{3000, 4000}, kBrowserOpeningBox, {140, 187}},  // portrait: by the height
        {{1000, 900}, kBrowserOpeningBox, {207, 187}},   // too high by the width: by the height
        {{4000, 1000}, kBrowserOpeningBox, {227, 56}},
        {{1000, 1000}, kBrowserOpeningBox, {187, 187}},
        {{4000, 3000}, {220, 164}, {208, 156}},
        {{1, 5000}, kBrowserOpeningBox, {1, 187}},       // never below a pixel
    };
    for (const auto &[photo, box, size] : cases)
        EXPECT_EQ(BrowserPictureSize(photo, box), size) << photo.width() << "x" << photo.height();
}

TEST(PhotoBrowserLayoutTest, WindowSizesAndCentring)
{
    // The enlarged sizes leave a margin of a fortieth of the width and a twentieth of the height
    // on each side, in whole pixels. For 1366 × 768 that is 34 and 38, giving 1298 × 692, where a
    // plain 90% of the height would give 691.
    EXPECT_EQ(BrowserWindowSize(BrowserSize::Enlarged, {1920, 1080}), QSize(1824, 972));
    EXPECT_EQ(BrowserWindowSize(BrowserSize::Enlarged, {1366, 768}), QSize(1298, 692));
    EXPECT_EQ(BrowserWindowSize(BrowserSize::FullScreen, {1366, 768}), QSize(1366, 768));
    EXPECT_EQ(BrowserWindowSize(BrowserSize::Default, {1920, 1080}), QSize(928, 690));
    // Half of what is left over on each axis: (1366 - 928) / 2 = 219 and (768 - 690) / 2 = 39.
    EXPECT_EQ(CentredOnScreen({928, 690}, {1366, 768}), QPoint(219, 39));
    EXPECT_EQ(CentredOnScreen({1824, 972}, {1920, 1080}), QPoint(48, 54));
}

TEST(PhotoBrowserLayoutTest, ControlsOfTheDefaultWindow)
{
    const BrowserLayout layout = LayoutBrowser(kBrowserDefaultSize);
    EXPECT_EQ(layout.enlarge, QRect(9, 653, 60, 22));
    EXPECT_EQ(layout.fullScreen, QRect(71, 653, 60, 22));
    EXPECT_EQ(layout.restore, QRect(133, 653, 60, 22));
    EXPECT_EQ(layout.removeAll, QRect(868, 653, 50, 22));
    EXPECT_EQ(layout.remove, QRect(816, 653, 50, 22));
    EXPECT_EQ(layout.crop, QRect(764, 653, 50, 22));
    EXPECT_EQ(layout.preview, QRect(702, 653, 60, 22));
    // The zoom control fills the space between the two button groups, with 5 pixels free at either
    // end: restore ends at 193 and preview starts at 702.
    EXPECT_EQ(layout.zoom, QRect(198, 653, 499, 22));
    EXPECT_EQ(layout.list, QRect(8, 42, 912, 603));

    // In a larger window the button row stays 37 pixels above the bottom edge and the right-hand
    // group keeps its distance from the right edge; the zoom control and the list take up the
    // extra space.
    const BrowserLayout wide = LayoutBrowser({1824, 972});
    EXPECT_EQ(wide.removeAll.topLeft(), QPoint(1764, 935));
    EXPECT_EQ(wide.zoom.width(), 1824 - 429);
    EXPECT_EQ(wide.list.size(), QSize(1808, 885));
}

TEST(PhotoBrowserLayoutTest, TheThumbnailIsAWhiteFramedPictureCentredOnTheBackground)
{
    // Already the size that fits the opening box, so no scaling blurs the edges and the colours
    // can be compared exactly.
    QImage photo(227, 170, QImage::Format_RGB888);
    photo.fill(Qt::red);
    const QImage box = ComposeBrowserThumbnail(photo, kBrowserOpeningBox);
    ASSERT_EQ(box.size(), kBrowserOpeningBox);
    const QColor background = colourFromNumber(kBrowserBackground);
    // The frame is 235 × 178 at (0, 8): background above and below it.
    EXPECT_EQ(QColor(box.pixel(117, 7)), background);
    EXPECT_EQ(QColor(box.pixel(117, 8)), QColor(Qt::white));
    EXPECT_EQ(QColor(box.pixel(0, 100)), QColor(Qt::white));
    EXPECT_EQ(QColor(box.pixel(3, 100)), QColor(Qt::white));
    // The red area's first and last corners: 227 × 170 pixels from (4, 12) end at (230, 181).
    EXPECT_EQ(QColor(box.pixel(4, 12)), QColor(Qt::red));
    EXPECT_EQ(QColor(box.pixel(230, 181)), QColor(Qt::red));
    EXPECT_EQ(QColor(box.pixel(117, 185)), QColor(Qt::white));
    EXPECT_EQ(QColor(box.pixel(117, 186)), background);
}

// An Exif-turned photo is measured and drawn as it is shown: stored 400 ×
// 300 with orientation 6 is a portrait photo.
TEST(PhotoBrowserLayoutTest, RendersAPhotoFileAsShownWithItsOrientation)
{
    test::ProgramFolderFixture dir;
    const QString path = dir.at("turned.jpg");
    test::writeBytes(path, test::jpegWithOrientation(test::cornerMarkedPicture(400, 300, Qt::blue, Qt::red), 6, false));
    const QImage box = RenderBrowserThumbnail(path, kBrowserOpeningBox);
    ASSERT_EQ(box.size(), kBrowserOpeningBox);
    // 140 × 187 in a 148 × 195 frame at (43, 0); the photo at (47, 4).
    const QColor background = colourFromNumber(kBrowserBackground);
    // Were the orientation ignored, the picture would be 227 wide and cover this column.
    EXPECT_EQ(QColor(box.pixel(42, 100)), background);
    EXPECT_EQ(QColor(box.pixel(43, 100)), QColor(Qt::white));
    EXPECT_EQ(QColor(box.pixel(190, 100)), QColor(Qt::white));
    EXPECT_EQ(QColor(box.pixel(191, 100)), background);
    // Turned clockwise: the stored top-left corner is at the top right.
    EXPECT_TRUE(test::closeTo(box.pixel(180, 10), Qt::red, 40));
    EXPECT_TRUE(test::closeTo(box.pixel(55, 10), Qt::blue, 40));

    test::writeBytes(dir.at("broken.jpg"), QByteArray("not a photo"));
    // Unreadable content must raise an error, not give an empty box.
    EXPECT_THROW(RenderBrowserThumbnail(dir.at("broken.jpg"), kBrowserOpeningBox), PictureError);
    EXPECT_EQ(BrowserCaption("/home/user/相册/海边 1.JPG"), QStringLiteral("海边 1.JPG"));
}

}  // namespace
}  // namespace album
