// The skin sheets and the pictures made for the screen, at device pixel
// ratios 1 and 2, without a window.

#include "app/frame/ProgramIcon.h"
#include "app/frame/ScreenPixmap.h"
#include "app/frame/SkinSheets.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace album {
namespace {

const SkinSheet kAllSheets[] = {SkinSheet::LargeNormal, SkinSheet::LargeHover,  SkinSheet::LargePressed,
                                SkinSheet::SmallNormal, SkinSheet::SmallHover, SkinSheet::SmallPressed};

QRect times(const QRect &r, int n) { return {r.x() * n, r.y() * n, r.width() * n, r.height() * n}; }

// Mean difference of the colour channels of two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int j = 0; j < x.height(); ++j) {
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j);
            const QRgb q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

TEST(SkinSheetsTest, EverySheetHasAFineVersionOfTwiceItsPixels)
{
    const SkinSheets &skin = SkinSheets::shared();
    for (SkinSheet sheet : kAllSheets) {
        SCOPED_TRACE(int(sheet));
        const QImage &coarse = skin.sheet(sheet);
        const QImage &fine = skin.sheet(sheet, 2);
        EXPECT_EQ(coarse.size(), kSkinSheetSize);
        EXPECT_EQ(coarse.devicePixelRatio(), 1.0);
        EXPECT_EQ(fine.size(), kSkinSheetSize * 2);
        EXPECT_EQ(fine.devicePixelRatio(), 2.0);
        // Drawn, not a plain fill (what a build without its sheets shows).
        EXPECT_NE(fine.pixel(10, 1), fine.pixel(10, 300));
    }
}

// The slices the window stretches are drawn row by row: in the fine sheet
// every row of the coarse one, its one-pixel hairlines among them, is two
// device rows of exactly its colour, so a line stays crisp at twice the
// pixels instead of smearing over its neighbours.
TEST(SkinSheetsTest, FineRowsAreTheCoarseRowsTwiceAndCrisp)
{
    const struct {
        SkinSlice slice;
        SkinSheet sheet;
    } cases[] = {
        {SkinSlice::TitleMiddle, SkinSheet::LargeNormal},
        {SkinSlice::BarJoint, SkinSheet::LargeNormal},
        {SkinSlice::BarJoint, SkinSheet::LargeHover},
        {SkinSlice::DialogTitleMiddle, SkinSheet::SmallNormal},
        {SkinSlice::DialogBottom, SkinSheet::SmallNormal},
    };
    const SkinSheets &skin = SkinSheets::shared();
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.slice));
        const QImage coarse = skin.slice(c.slice, c.sheet, 1.0).toImage();
        const QImage fine = skin.slice(c.slice, c.sheet, 2.0).toImage();
        ASSERT_EQ(fine.size(), coarse.size() * 2);
        int distinctRows = 0;
        for (int y = 0; y < coarse.height(); ++y) {
            const QRgb row = coarse.pixel(coarse.width() / 2, y);
            EXPECT_EQ(fine.pixel(fine.width() / 2, 2 * y), row) << y;
            EXPECT_EQ(fine.pixel(fine.width() / 2, 2 * y + 1), row) << y;
            if (y > 0 && row != coarse.pixel(coarse.width() / 2, y - 1))
                ++distinctRows;
        }
        // The slice has lines and shades to tell apart, not one colour.
        EXPECT_GT(distinctRows, 2);
    }
}

// The marks are drawn again on the finer grid: seen from afar (each 2 x 2
// block averaged) they are the coarse marks, but they are not the coarse
// marks' pixels enlarged.
TEST(SkinSheetsTest, FineMarksAreTheSameDrawingAtTwiceThePixels)
{
    const SkinSheets &skin = SkinSheets::shared();
    const std::pair<QPixmap, QPixmap> marks[] = {
        {skin.markSlice(SkinSlice::CloseMark, MarkState::Normal), skin.markSlice(SkinSlice::CloseMark, MarkState::Normal, 2)},
        {skin.markSlice(SkinSlice::FullScreenMark, MarkState::Hover),
         skin.markSlice(SkinSlice::FullScreenMark, MarkState::Hover, 2)},
        {skin.dialogCloseSlice(MarkState::Pressed), skin.dialogCloseSlice(MarkState::Pressed, 2)},
        {skin.slice(SkinSlice::TitleLeft, SkinSheet::LargeNormal),
         skin.slice(SkinSlice::TitleLeft, SkinSheet::LargeNormal, 2)},
    };
    for (const auto &[coarse, fine] : marks) {
        ASSERT_EQ(fine.size(), coarse.size() * 2);
        const QImage averaged = fine.toImage().scaled(coarse.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(averaged, coarse.toImage()), 4.0);
        const QImage enlarged = coarse.toImage().scaled(fine.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_GT(meanDifference(enlarged, fine.toImage()), 0.3);
    }
}

TEST(SkinSheetsTest, SlicesAndTheBarPictureAreCutForTheDevicePixelRatio)
{
    const SkinSheets &skin = SkinSheets::shared();
    const QRect close = skinSliceRect(SkinSlice::DialogClose);
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const int scale = ratio > 1.0 ? 2 : 1;
        const QPixmap slice = skin.dialogCloseSlice(MarkState::Hover, ratio);
        EXPECT_EQ(slice.devicePixelRatio(), scale);
        EXPECT_EQ(slice.size(), close.size() * scale);
        EXPECT_EQ(slice.deviceIndependentSize(), QSizeF(close.size()));
        EXPECT_EQ(slice.toImage(), skin.sheet(SkinSheet::SmallHover, scale).copy(times(close, scale)).convertToFormat(
                                       slice.toImage().format()));
    }

    // The bar with "音乐图标" lit: its span from the hover sheet, the rest from the normal one.
    const QVector<BarStripCopy> copies = bottomBarCopies(1);
    const QImage coarse = skin.barPicture(copies, 550).toImage();
    const QPixmap finePicture = skin.barPicture(copies, 550, 2.0);
    EXPECT_EQ(finePicture.devicePixelRatio(), 2.0);
    EXPECT_EQ(finePicture.deviceIndependentSize(), QSizeF(550, 40));
    const QImage fine = finePicture.toImage();
    const QImage &lit = skin.sheet(SkinSheet::LargeHover, 2);
    const QImage &normal = skin.sheet(SkinSheet::LargeNormal, 2);
    const int sheetBottom = kSkinSheetSize.height() * 2;
    for (const int x : {120, 20, 400}) {
        const bool inSpan = x >= 90 && x < 167;
        for (const int y : {0, 1, 20, 39}) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(x).arg(y).toStdString());
            const QRgb want = (inSpan ? lit : normal).pixel(2 * (x + 200), sheetBottom - 80 + 2 * y);
            EXPECT_EQ(fine.pixel(2 * x, 2 * y), want);
            EXPECT_EQ(fine.pixel(2 * x + 1, 2 * y + 1), want);
            EXPECT_EQ(coarse.pixel(x, y), (inSpan ? skin.sheet(SkinSheet::LargeHover) : skin.sheet(SkinSheet::LargeNormal))
                                              .pixel(x + 200, kSkinSheetSize.height() - 40 + y));
        }
    }
}

TEST(ScreenPixmapTest, PicturesForTheScreenHaveItsDevicePixels)
{
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const struct {
        qreal ratio;
        QSize pixels;
    } cases[] = {{1.0, {100, 50}}, {2.0, {200, 100}}, {1.5, {150, 75}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        const QPixmap empty = screenPixmap(QSize(100, 50), c.ratio);
        EXPECT_EQ(empty.size(), c.pixels);
        EXPECT_EQ(empty.devicePixelRatio(), c.ratio);
        EXPECT_EQ(empty.toImage().pixel(3, 3), qRgba(0, 0, 0, 0));

        // 4:3 into 100 x 50: 67 x 50 window pixels, smoothly made at the screen's pixels.
        const QPixmap fitted = fittedScreenPixmap(photo, QSize(100, 50), c.ratio);
        EXPECT_EQ(fitted.devicePixelRatio(), c.ratio);
        EXPECT_EQ(fitted.height(), c.pixels.height());
        EXPECT_NEAR(fitted.deviceIndependentSize().width(), 66.7, 0.75);

        // Centred with a 5-pixel margin on a dark backdrop.
        const QImage centred = centredScreenPixmap(photo, QSize(100, 50), Qt::black, 5, c.ratio).toImage();
        EXPECT_EQ(centred.size(), c.pixels);
        const auto at = [&](int x, int y) { return centred.pixel(int(x * c.ratio), int(y * c.ratio)); };
        EXPECT_EQ(at(50, 25), qRgb(255, 0, 0));
        EXPECT_EQ(at(50, 2), qRgb(0, 0, 0));
        EXPECT_EQ(at(10, 25), qRgb(0, 0, 0));
        EXPECT_EQ(at(50, 47), qRgb(0, 0, 0));
    }
    EXPECT_TRUE(fittedScreenPixmap(QImage(), QSize(10, 10), 2.0).isNull());

    // A one-pixel frame covers its window pixels wholly, and nothing inside
    // them, at both ratios: two device pixels wide at ratio 2.
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        QImage picture(20 * ratio, 10 * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.setPen(Qt::black);
            strokePixelFrame(painter, QRect(0, 0, 20, 10));
            strokePixelRow(painter, 0, 19, 5);
        }
        const auto blackColumn = [&](int x) {
            for (int y = 0; y < picture.height(); ++y) {
                if (picture.pixel(x, y) != qRgb(0, 0, 0))
                    return false;
            }
            return true;
        };
        const auto blackRow = [&](int y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != qRgb(0, 0, 0))
                    return false;
            }
            return true;
        };
        const int w = picture.width();
        const int h = picture.height();
        for (int d = 0; d < ratio; ++d) {
            EXPECT_TRUE(blackColumn(d));
            EXPECT_TRUE(blackColumn(w - 1 - d));
            EXPECT_TRUE(blackRow(d));
            EXPECT_TRUE(blackRow(h - 1 - d));
            EXPECT_TRUE(blackRow(5 * ratio + d));
        }
        EXPECT_EQ(picture.pixel(ratio, 3 * ratio), qRgb(255, 255, 255));
        EXPECT_EQ(picture.pixel(w - 1 - ratio, 3 * ratio), qRgb(255, 255, 255));
        EXPECT_EQ(picture.pixel(10 * ratio, ratio), qRgb(255, 255, 255));
        EXPECT_EQ(picture.pixel(10 * ratio, 5 * ratio - 1), qRgb(255, 255, 255));
        EXPECT_EQ(picture.pixel(10 * ratio, 6 * ratio), qRgb(255, 255, 255));
    }

    const QPixmap icon = programIconPixmap(32, 2.0);
    EXPECT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(icon.devicePixelRatio(), 2.0);
    EXPECT_EQ(icon.toImage(), programIconImage(64).convertToFormat(icon.toImage().format()));
}

}  // namespace
}  // namespace album
