/*
 * Tests a small hint window that waits, fades in, holds, fades out and hides, driven by timers in
 * its FadeCycle, and the hover hook that starts and dismisses it from a widget. Showing and
 * dismissing act on the state at once, while the fading itself needs a running event loop, so
 * tests check flags directly after a call and use qWaitFor for what follows. The timings steer
 * each test: short ones let a cycle finish quickly, and ten-minute ones freeze a phase so that it
 * cannot end by itself. A counter from 0 to 255 stands behind the opacity.
 */
#include "app/frame/HintWindow.h"
#include "app/frame/HoverHint.h"
#include "app/frame/SkinStyle.h"
#include "core/workspace/HintPlacement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace album;

namespace {

constexpr int kHintWait = 5000;  // upper bound only: the cycles below take a few dozen milliseconds

// A hint that waits 20 ms, steps every millisecond and holds 20 ms, on a
// 1920 x 1080 screen with the pointer at (400, 300).
struct HintFixture {
    // The timings are given in the order delay, step, hold, all in milliseconds.
    explicit HintFixture(HintWindow::Timings timings = {20, 1, 20}) : hint(timings)
    {
        // The source captures this, so the fixture must not be copied or moved while the hint is
        // in use. Counting the reads lets a test tell how often the window asked for the pointer.
        hint.setPointerSource([this] {
            ++pointerReads;
            return pointer;
        });
        hint.setScreenSource([] { return QSize(1920, 1080); });
    }
    HintWindow hint;
    QPoint pointer{400, 300};
    int pointerReads = 0;
};

TEST(HintWindowTest, BorderlessWindowThatNeverTakesFocus)
{
    HintWindow hint;
    EXPECT_EQ(hint.objectName(), QStringLiteral("TForm30"));
    EXPECT_EQ(hint.windowTitle(), QStringLiteral("提示窗口"));
    EXPECT_EQ(hint.windowType(), Qt::ToolTip);
    EXPECT_TRUE(hint.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(hint.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(hint.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(hint.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(hint.label()->font().families().value(0), QStringLiteral("宋体"));
    EXPECT_EQ(hint.label()->font().pixelSize(), 12);
    // The defaults used when no timings are passed: two seconds of delay, two of hold and a step
    // every millisecond.
    EXPECT_EQ(hint.cycle().timings().delayMs, 2000);
    EXPECT_EQ(hint.cycle().timings().holdMs, 2000);
    EXPECT_EQ(hint.cycle().timings().stepMs, 1);
}

// The label sits at (8, 8), five pixels wider than its text; the window is
// 16 pixels wider and taller than the label and has rounded corners.
TEST(HintWindowTest, WindowIsSizedToTheText)
{
    HintFixture f;
    // Sizes can be checked right away, since the layout is done inside the call while the window
    // is still hidden.
    f.hint.ShowFadingHint(QStringLiteral("添加相片"));
    QLabel *label = f.hint.label();
    EXPECT_EQ(f.hint.text(), QStringLiteral("添加相片"));
    EXPECT_EQ(label->pos(), QPoint(8, 8));
    EXPECT_EQ(label->width(), label->sizeHint().width() + 5);
    EXPECT_EQ(f.hint.size(), label->size() + QSize(16, 16));
    const int shortWidth = f.hint.width();

    f.hint.ShowFadingHint(QStringLiteral("支持多个相片文件一起添加使用"));
    // The same label is used again, so its width now belongs to the longer text.
    EXPECT_EQ(f.hint.width(), label->width() + 16);
    EXPECT_GT(f.hint.width(), shortWidth);
    EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(f.hint.text()) + 5);

    EXPECT_EQ(f.hint.mask(), roundedWindowRegion(f.hint.size(), 3));
}

TEST(HintWindowTest, WhiteTextOnTheHintColour)
{
    HintFixture f;
    f.hint.ShowFadingHint(QStringLiteral("全屏"));
    const QImage picture = f.hint.grab().toImage();
    // At x = 4 the sample lies left of the label, which starts at x = 8, and halfway down it is
    // clear of the rounded corners, so it shows plain background.
    EXPECT_EQ(QColor(picture.pixel(4, f.hint.height() / 2)), SkinColours::hintBackground());
    int white = 0;  // text pixels: near white, whatever the antialiasing
    // A pixel counts when its weakest channel is above 200: (210, 220, 230) adds 1, while (190,
    // 255, 255) adds 0. This keeps a bright but coloured background from passing as white.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            white += qMin(qRed(picture.pixel(x, y)), qMin(qGreen(picture.pixel(x, y)), qBlue(picture.pixel(x, y)))) > 200;
    EXPECT_GT(white, 10);
}

TEST(HintWindowTest, FadesInAfterTheDelayHoldsThenFadesOutAndCloses)
{
    HintFixture f;
    // Attached before the hint starts, so the recorded list also holds the value sent ahead of the
    // first fade-in step.
    QSignalSpy opacity(&f.hint.cycle(), &FadeCycle::opacityChanged);
    f.hint.ShowFadingHint(QStringLiteral("退出软件"));
    EXPECT_FALSE(f.hint.isVisible()) << "nothing shows before the delay";
    EXPECT_TRUE(f.hint.isFadingIn());
    EXPECT_EQ(f.hint.counter(), 0);
    EXPECT_EQ(f.hint.windowOpacity(), 0.0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return f.hint.isVisible(); }, kHintWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.hint.counter() == 255; }, kHintWait));
    EXPECT_DOUBLE_EQ(f.hint.windowOpacity(), 1.0);
    // The hold already belongs to the fade-out state, so isFadingOut() does not mean that the
    // opacity is falling yet.
    EXPECT_TRUE(f.hint.isFadingOut()) << "holding";
    EXPECT_FALSE(f.hint.isFadingIn());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.hint.isVisible(); }, kHintWait));
    EXPECT_EQ(f.hint.counter(), 0);
    EXPECT_EQ(f.hint.windowOpacity(), 0.0);
    EXPECT_FALSE(f.hint.isFadingOut());

    // The opacity went up in steps of 10/255 and down again.
    QList<qreal> seen;
    for (const QList<QVariant> &args : opacity)
        seen.append(args.first().toReal());
    // Entry 0 comes before the first step, so the steps start at index 1.
    EXPECT_DOUBLE_EQ(seen.value(1), 10.0 / 255.0);
    EXPECT_DOUBLE_EQ(seen.value(2), 20.0 / 255.0);
    // The range ends just before the first full opacity. 255 / 255.0 is exactly 1.0, so searching
    // for that value by equality works.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.begin() + seen.indexOf(1.0)));
    EXPECT_DOUBLE_EQ(seen.last(), 0.0);
}

TEST(HintWindowTest, PointerThatLeavesBeforeTheDelayNeverSeesIt)
{
    HintFixture f({30, 1, 20});
    QSignalSpy shown(&f.hint.cycle(), &FadeCycle::showRequested);
    f.hint.ShowFadingHint(QStringLiteral("全屏"));
    // No event loop has run since the hint started, so the 30 ms delay cannot have fired yet.
    f.hint.DismissFadingHint();
    EXPECT_FALSE(f.hint.isFadingIn());
    // Even a hint that never appeared runs through the fade-out state, so the end of that state is
    // awaited before checking that no show was requested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.hint.isFadingOut(); }, kHintWait));
    EXPECT_EQ(shown.count(), 0);
    EXPECT_FALSE(f.hint.isVisible());
    EXPECT_EQ(f.hint.counter(), 0);
}

// Dismissing a hint that holds fades it out at once instead of after the hold.
TEST(HintWindowTest, DismissFadesOutAtOnce)
{
    // A hold of ten minutes is far beyond kHintWait, so the window can vanish in time only because
    // of the dismissal.
    HintFixture f({1, 1, 600000});
    f.hint.ShowFadingHint(QStringLiteral("窗体放大"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.hint.counter() == 255; }, kHintWait));
    ASSERT_TRUE(f.hint.isVisible());
    f.hint.DismissFadingHint();
    // The wait before the next fade-out tick drops from the hold time to the step time of 1 ms.
    EXPECT_EQ(f.hint.cycle().fadeOutInterval(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.hint.isVisible(); }, kHintWait));
    EXPECT_EQ(f.hint.counter(), 0);
}

TEST(HintWindowTest, PlacedByThePointerAndKeptOnTheScreen)
{
    const struct {
        QPoint pointer;
        bool nearCorner;
    } cases[] = {{{400, 300}, false}, {{1910, 1075}, true}};
    for (const auto &c : cases) {
        HintFixture f({1, 1, 600000});
        f.pointer = c.pointer;
        f.hint.ShowFadingHint(QStringLiteral("启动窗体"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.hint.counter() == 255; }, kHintWait));
        const QSize size = f.hint.size();
        // Normally the window goes 20 pixels left of and 10 below the pointer: (400, 300) gives
        // (380, 310). Near the corner it ends 5 pixels from the right edge and moves above the
        // pointer: a hint of 70 x 32 at (1910, 1075) would land at x = 1920 - 70 - 5 = 1845 and y
        // = 1075 + 10 - 32 - 12 = 1041.
        const QPoint expected = c.nearCorner
                                    ? QPoint(1920 - size.width() - 5, c.pointer.y() + 10 - size.height() - 12)
                                    : QPoint(380, 310);
        EXPECT_EQ(f.hint.pos(), expected);
        EXPECT_EQ(f.hint.pos(), fadingHintPosition(c.pointer, size, QSize(1920, 1080)));
        // Steps of 10 reach 250 after 25 steps, and the 26th is capped at 255. The delay adds no
        // read of its own.
        EXPECT_EQ(f.pointerReads, 26) << "every fade-in step follows the pointer";
    }
}

TEST(HintWindowTest, ShowingDoesNotTakeTheActiveWindow)
{
    QWidget main;
    main.resize(300, 200);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    HintFixture f({1, 1, 600000});
    f.hint.ShowFadingHint(QStringLiteral("全屏"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.hint.counter() == 255; }, kHintWait));
    // Gives a late activation event the chance to arrive before the active window is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

// A restart in the middle of the cycle hides the window and waits the delay again.
TEST(HintWindowTest, NewHintRestartsFromHidden)
{
    HintFixture f({1, 1, 600000});
    f.hint.ShowFadingHint(QStringLiteral("全屏"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.hint.counter() == 255; }, kHintWait));
    f.hint.ShowFadingHint(QStringLiteral("退出软件"));
    // These checks run before any event is processed, so the new 1 ms delay cannot have fired, and
    // the hiding must happen inside the call.
    EXPECT_FALSE(f.hint.isVisible());
    EXPECT_EQ(f.hint.counter(), 0);
    EXPECT_TRUE(f.hint.isFadingIn());
    EXPECT_FALSE(f.hint.isFadingOut());
    EXPECT_EQ(f.hint.text(), QStringLiteral("退出软件"));
}

// A widget with a hover hint: entering starts the hint, a press dismisses it
// and still presses the button, leaving dismisses it.
struct HoverFixture {
    HoverFixture()
    {
        window.resize(400, 200);
        button = new QPushButton(QStringLiteral("添加相片"), &window);
        button->setGeometry(20, 20, 120, 40);
        other = new QPushButton(QStringLiteral("添加音乐"), &window);
        other->setGeometry(200, 20, 120, 40);
        window.show();
    }
    QWidget window;
    QPushButton *button = nullptr;
    QPushButton *other = nullptr;
};

TEST(HoverHintTest, EnterShowsPressAndLeaveDismiss)
{
    HoverFixture w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    // The ten-minute delay keeps the hint in its waiting phase, so the test follows the state
    // flags and no window ever covers the buttons.
    HintWindow hint({600000, 1, 600000});
    attachHoverHint(w.button, &hint, QStringLiteral("支持多个相片文件一起添加使用"));
    QSignalSpy pressed(w.button, &QPushButton::pressed);

    QTest::mouseMove(w.button, QPoint(30, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint.isFadingIn(); }, kHintWait));
    EXPECT_EQ(hint.text(), QStringLiteral("支持多个相片文件一起添加使用"));
    // The text is kept out of toolTip(), as Qt would otherwise show its own tooltip as well.
    EXPECT_TRUE(w.button->toolTip().isEmpty());

    QTest::mousePress(w.button, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_FALSE(hint.isFadingIn());
    EXPECT_TRUE(hint.isFadingOut());
    EXPECT_EQ(pressed.count(), 1) << "the click still acts";
    QTest::mouseRelease(w.button, Qt::LeftButton, {}, QPoint(30, 20));

    // Back in: the hint starts again; out onto another widget: it goes.
    QTest::mouseMove(&w.window, QPoint(380, 180));
    QTest::mouseMove(w.button, QPoint(40, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint.isFadingIn(); }, kHintWait));
    QTest::mouseMove(w.other, QPoint(30, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hint.isFadingIn(); }, kHintWait));
    EXPECT_TRUE(hint.isFadingOut());
    // Dismissal during the delay puts the counter at its top value, although the window was never
    // visible.
    EXPECT_EQ(hint.counter(), 255);
}

TEST(HoverHintTest, EmptyTextAttachesNothing)
{
    HoverFixture w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    HintWindow hint({600000, 1, 600000});
    attachHoverHint(w.button, &hint, QString());
    attachHoverHint(w.other, &hint, QStringLiteral("添加音乐"));
    QTest::mouseMove(w.button, QPoint(30, 20));
    // There is no condition to wait for when nothing should happen, so the pending mouse events
    // are delivered once before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(hint.isFadingIn());
    EXPECT_TRUE(hint.text().isEmpty());
    // The same hint still serves the other widget.
    QTest::mouseMove(w.other, QPoint(30, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint.isFadingIn(); }, kHintWait));
    EXPECT_EQ(hint.text(), QStringLiteral("添加音乐"));
}

}  // namespace
