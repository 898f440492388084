/*
 * Checks the arithmetic that fits a photo to a slot or to the screen, and the drawing that follows
 * it. LayoutPhotoForSlot yields two sizes: the canvas, which is the finished picture, and the
 * drawn size, to which the whole photo is scaled. RenderOnCanvas puts the drawn rectangle at the
 * top left of the canvas, so whatever is larger is cut at the right or bottom and whatever is
 * smaller leaves black.
 */
#include "core/image/PhotoFitting.h"
#include "core/image/RenderingCanvas.h"

#include "PictureFixtures.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

TEST(PhotoFittingTest, CanvasAndDrawnSizes)
{
    const FitSettings defaults;
    const FitSettings templateDefault{LandscapeFit::TemplateDefault, PortraitFit::TemplateDefault};
    // With a slot, the larger of the two scales wins: 4000 × 3000 in a 720 × 720 slot is scaled by
    // height to 960 × 720, and 240 columns are cut. Without one, the default settings give
    // landscape photos the full width of 1920, while portraits are drawn 1440 high and lose the
    // lowest 360 rows. The template default fits the photo inside 1920 × 1080 and shrinks the
    // canvas to it.
    const struct {
        const char *name;
        QSize photo, slot;
        FitSettings settings;
        QSize canvas, drawn;
    } cases[] = {
        // Slot with a size: the photo covers it, overflow cut right or bottom.
        {"exact fit", {4000, 3000}, {720, 540}, defaults, {720, 540}, {720, 540}},
        {"square slot cuts the right quarter", {4000, 3000}, {720, 720}, defaults, {720, 720}, {960, 720}},
        {"wide slot cuts the bottom", {4000, 3000}, {1000, 300}, defaults, {1000, 300}, {1000, 750}},
        {"portrait into landscape slot", {3000, 4000}, {720, 540}, defaults, {720, 540}, {720, 960}},
        {"portrait into tall slot", {3000, 4000}, {300, 900}, defaults, {300, 900}, {675, 900}},
        {"square photo counts as landscape", {1000, 1000}, {400, 300}, defaults, {400, 300}, {400, 400}},
        {"square photo into a tall slot", {1000, 1000}, {300, 600}, defaults, {300, 600}, {600, 600}},
        {"very tall photo cut at the bottom", {1000, 4000}, {540, 405}, defaults, {540, 405}, {540, 2160}},
        {"slot settings ignored", {4000, 3000}, {720, 540}, templateDefault, {720, 540}, {720, 540}},
        // No slot size: the 1920 × 1080 rules.
        {"landscape full screen", {4000, 3000}, {0, 0}, defaults, {1920, 1080}, {1920, 1440}},
        {"wide landscape full screen", {4000, 1000}, {0, 0}, defaults, {1920, 1080}, {1920, 480}},
        {"landscape template default", {4000, 3000}, {0, 0}, templateDefault, {1440, 1080}, {1440, 1080}},
        {"wide landscape template default", {4000, 1000}, {0, 0}, templateDefault, {1920, 480}, {1920, 480}},
        {"portrait enlarged", {3000, 4000}, {0, 0}, defaults, {1080, 1080}, {1080, 1440}},
        {"narrow portrait enlarged", {1000, 3000}, {0, 0}, defaults, {480, 1080}, {480, 1440}},
        {"portrait template default", {3000, 4000}, {0, 0}, templateDefault, {810, 1080}, {810, 1080}},
        // One side missing (or nonsense) counts as no slot size.
        {"slot width only", {3000, 4000}, {720, 0}, defaults, {1080, 1080}, {1080, 1440}},
        {"slot height only", {4000, 3000}, {0, 540}, defaults, {1920, 1080}, {1920, 1440}},
        {"negative slot side", {4000, 3000}, {-5, 540}, templateDefault, {1440, 1080}, {1440, 1080}},
        // Extreme panoramas never produce a side of zero pixels.
        {"panorama into a slot", {60000, 10}, {100, 1}, defaults, {100, 1}, {6000, 1}},
        {"panorama without slot", {60000, 10}, {0, 0}, templateDefault, {1920, 1}, {1920, 1}},
        {"large numbers do not overflow", {65500, 65000}, {65535, 65535}, defaults, {65535, 65535}, {66039, 65535}},
    };
    // In the row with large numbers, 65500 × 65535 is about 4.29 billion, more than a 32-bit int
    // can hold, so the products need a wider type. The result is 66039.1, taken as 66039.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SlotLayout layout = LayoutPhotoForSlot(c.photo, c.slot, c.settings);
        EXPECT_EQ(layout.canvas, c.canvas);
        EXPECT_EQ(layout.drawn, c.drawn);
    }
    // A photo without a width has no aspect ratio to work with and is refused, unlike a slot with
    // a missing side, which falls back to the full-screen rules.
    EXPECT_THROW(LayoutPhotoForSlot(QSize(0, 10), QSize(720, 540)), std::invalid_argument);
}

TEST(PhotoFittingTest, SlotSideFromCell)
{
    // Text that gives no usable side becomes 0, which the layout treats as no slot size. Spaces
    // around the number are accepted, and 16384 is the largest side that is kept.
    const struct {
        const char *cell;
        int side;
    } cases[] = {{"720", 720}, {" 540 ", 540}, {"0", 0}, {"", 0}, {"abc", 0}, {"-5", 0}, {"16384", 16384}, {"16385", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(SlotSide(QString::fromLatin1(c.cell)), c.side) << c.cell;
}

TEST(PhotoFittingTest, FitIntoBoxByLongSide)
{
    // The photo's longer side decides which side of the box is matched, and the other may stick
    // out: 4000 × 3000 in 1920 × 1080 becomes 1920 × 1440. The fraction is dropped, 112.5 to 112,
    // but a side stays at least 1, as with 5000 × 10, where 0.3 becomes 1.
    const struct {
        QSize photo, box, fitted;
    } cases[] = {
        {{4000, 3000}, {150, 150}, {150, 112}},  {{3000, 4000}, {150, 150}, {112, 150}},
        {{1000, 1000}, {150, 150}, {150, 150}},  {{4000, 3000}, {1920, 1080}, {1920, 1440}},
        {{3000, 4000}, {1920, 1080}, {810, 1080}}, {{5000, 10}, {150, 150}, {150, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FitIntoBox(c.photo, c.box), c.fitted) << c.photo.width() << "x" << c.photo.height();
}

// Four vertical bands, one per quarter of the width.
QImage bands(QSize size, const QColor (&colours)[4])
{
    // The width must divide by four. With 960 the bands start at 0, 240, 480 and 720; with 10 they
    // would start at 0, 2, 5 and 7, each 2 wide, and leave uninitialised columns between them.
    QImage picture(size, QImage::Format_RGB888);
    QPainter painter(&picture);
    for (int i = 0; i < 4; ++i)
        painter.fillRect(size.width() * i / 4, 0, size.width() / 4, size.height(), colours[i]);
    return picture;
}

TEST(RenderingCanvasTest, SquareSlotCutsTheRightQuarter)
{
    const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    // The layout draws 960 × 720 on a 720 × 720 canvas, so red, green and blue fill it in bands of
    // 240 columns.
    const SlotLayout layout = LayoutPhotoForSlot(QSize(4000, 3000), QSize(720, 720));
    const QImage canvas = RenderOnCanvas(bands(layout.drawn, colours), layout.canvas, layout.drawn);
    ASSERT_EQ(canvas.size(), QSize(720, 720));
    EXPECT_EQ(canvas.pixelColor(10, 360), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(250, 10), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(719, 719), QColor(Qt::blue));  // the yellow quarter is cut off
}

TEST(RenderingCanvasTest, EnlargedPortraitKeepsTheUpperPart)
{
    QImage photo(1080, 1440, QImage::Format_RGB888);
    photo.fill(Qt::blue);
    // The temporary painter ends with this statement, so the photo is no longer being painted on
    // when it is rendered.
    QPainter(&photo).fillRect(0, 0, 1080, 720, Qt::red);
    const SlotLayout layout = LayoutPhotoForSlot(QSize(3000, 4000), QSize(0, 0));
    const QImage canvas = RenderOnCanvas(photo, layout.canvas, layout.drawn);
    ASSERT_EQ(canvas.size(), QSize(1080, 1080));
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::red));
    // The border between red and blue must stay between rows 719 and 720. If the 360 surplus rows
    // were cut evenly above and below, it would lie at row 540.
    EXPECT_EQ(canvas.pixelColor(1079, 719), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(1079, 720), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(0, 1079), QColor(Qt::blue));
}

TEST(RenderingCanvasTest, UncoveredCanvasStaysBlackAndPictureIsStretched)
{
    // A wide photo on the full-screen canvas leaves a black band at the bottom;
    // a picture of another size is stretched into the drawn rectangle.
    QImage small(10, 5, QImage::Format_RGB32);
    small.fill(QColor(200, 100, 50));
    // The drawn size is 1920 × 480, so the 10 × 5 picture is stretched without keeping its ratio
    // and rows 480 to 1079 stay uncovered.
    const SlotLayout layout = LayoutPhotoForSlot(QSize(4000, 1000), QSize(0, 0));
    const QImage canvas = RenderOnCanvas(small, layout.canvas, layout.drawn);
    ASSERT_EQ(canvas.size(), QSize(1920, 1080));
    EXPECT_EQ(canvas.pixelColor(1919, 479), QColor(200, 100, 50));
    EXPECT_EQ(canvas.pixelColor(0, 480), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(1919, 1079), QColor(Qt::black));
    EXPECT_THROW(RenderOnCanvas(small, QSize(0, 5), QSize(5, 5)), std::invalid_argument);
}

}  // namespace
