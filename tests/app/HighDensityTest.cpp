// The windows on a screen of device pixel ratio 2. These tests run only
// under QT_SCALE_FACTOR=2 (the "Scale2." tests of ctest): the skin is cut
// from the fine sheets, so its lines and marks are crisp at twice the pixels
// instead of enlarged.

#include "WindowTestSupport.h"

#include "app/frame/SkinMark.h"
#include "app/frame/SkinSheets.h"
#include "app/frame/SkinStyle.h"
#include "app/frame/SkinnedDialog.h"
#include "app/main_window/BottomBar.h"
#include "app/main_window/TitleBar.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace album {
namespace {

using test::MainWindowFixture;

QRect times(const QRect &r, int n) { return {r.x() * n, r.y() * n, r.width() * n, r.height() * n}; }

// The rows and columns of `picture` where its colours (alpha left aside) differ from `want`'s.
int differingPixels(const QImage &picture, const QImage &want)
{
    if (picture.size() != want.size())
        return picture.width() * picture.height() + 1;
    int differing = 0;
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if ((picture.pixel(x, y) & 0xffffff) != (want.pixel(x, y) & 0xffffff))
                ++differing;
        }
    }
    return differing;
}

void expectScaleTwo()
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "runs with QT_SCALE_FACTOR=2 (ctest's Scale2. tests)";
}

TEST(HighDensityTest, DialogFrameIsDrawnFromTheFineSheetsAndItsSideLinesStayCrisp)
{
    expectScaleTwo();
    SkinnedDialog dialog(QString(), QSize(400, 200));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPixmap grabbed = dialog.grab();
    EXPECT_EQ(grabbed.devicePixelRatio(), 2.0);
    const QImage picture = grabbed.toImage();
    ASSERT_EQ(picture.size(), QSize(800, 400));

    const SkinSheets &skin = SkinSheets::shared();
    const QRect left = skinSliceRect(SkinSlice::DialogTitleLeft);
    EXPECT_EQ(differingPixels(picture.copy(times(QRect(QPoint(0, 0), left.size()), 2)),
                              skin.slice(SkinSlice::DialogTitleLeft, SkinSheet::SmallNormal, 2).toImage()),
              0);
    const QRect close(400 - skinSliceRect(SkinSlice::DialogClose).width(), 0, skinSliceRect(SkinSlice::DialogClose).width(),
                      skinSliceRect(SkinSlice::DialogClose).height());
    EXPECT_EQ(differingPixels(picture.copy(times(close, 2)), skin.dialogCloseSlice(MarkState::Normal, 2).toImage()), 0);

    // The one-pixel line down each side is two device pixels of its colour, the body right beside it.
    const QRgb line = SkinColours::frameLine().rgb() & 0xffffff;
    const QRgb body = SkinColours::dialogBody().rgb() & 0xffffff;
    for (const int y : {100, 250, 330}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(picture.pixel(0, y) & 0xffffff, line);
        EXPECT_EQ(picture.pixel(1, y) & 0xffffff, line);
        EXPECT_EQ(picture.pixel(2, y) & 0xffffff, body);
        EXPECT_EQ(picture.pixel(799, y) & 0xffffff, line);
        EXPECT_EQ(picture.pixel(798, y) & 0xffffff, line);
        EXPECT_EQ(picture.pixel(797, y) & 0xffffff, body);
    }

    // A hovered close mark is re-cut from the fine hover sheet.
    dialog.closePicture()->setState(MarkState::Hover);
    EXPECT_EQ(differingPixels(dialog.grab().toImage().copy(times(close, 2)),
                              skin.dialogCloseSlice(MarkState::Hover, 2).toImage()),
              0);
}

TEST(HighDensityTest, MainWindowTitleBarAndIconAreDrawnAtTheScreensPixels)
{
    expectScaleTwo();
    const SkinSheets &skin = SkinSheets::shared();
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        SCOPED_TRACE(int(edition));
        MainWindowFixture f(edition);
        const MainWindowArrangement &a = f.window->arrangement();
        // Window sizes stay in window pixels: the 1366 x 768 start layout is 1194 wide.
        EXPECT_EQ(f.window->width(), 1194);

        const QImage title = f.window->titleBar()->grab().toImage();
        ASSERT_EQ(title.height(), 2 * MainSkin::kTitleHeight);
        EXPECT_EQ(differingPixels(title.copy(times(a.closeMark, 2)),
                                  skin.markSlice(SkinSlice::CloseMark, MarkState::Normal, 2).toImage()),
                  0);
        EXPECT_EQ(differingPixels(title.copy(times(a.startMark, 2)),
                                  skin.markSlice(SkinSlice::StartMark, MarkState::Normal, 2).toImage()),
                  0);
        // The stretched middle: every column as the fine slice's.
        const QImage middle = skin.slice(SkinSlice::TitleMiddle, SkinSheet::LargeNormal, 2).toImage();
        const int x = 2 * a.startMark.x() - 4;
        EXPECT_EQ(differingPixels(title.copy(x, 0, 1, title.height()), middle.copy(middle.width() / 2, 0, 1, middle.height())),
                  0);

        // The bar picture and the program icon carry the screen's pixels.
        const QPixmap &bar = f.window->bottomBar()->barPicture();
        EXPECT_EQ(bar.devicePixelRatio(), 2.0);
        EXPECT_EQ(bar.deviceIndependentSize(), QSizeF(a.bar.size()));
        const QPixmap icon = f.window->programIconLabel()->pixmap();
        EXPECT_EQ(icon.devicePixelRatio(), 2.0);
        EXPECT_EQ(icon.size(), QSize(64, 64));
    }
}

}  // namespace
}  // namespace album
