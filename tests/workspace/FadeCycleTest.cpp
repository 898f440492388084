/*
 * Checks the cycle that fades a window in, holds it and fades it out again. A counter moves
 * between 0 and 255 in steps of ten, and the opacity is that counter divided by 255. Signals ask
 * for the window to be shown, hidden or made more or less opaque. Most tests call the tick methods
 * by hand and run no event loop, so the cycle's own timers do not interfere; the last test lets
 * the timers do the work.
 */
#include "core/workspace/FadeCycle.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace album;

namespace {

// In order: the delay before the first fade-in step, the interval between steps, and the time the
// full window is held.
const FadeCycle::Timings kTimings{300, 7, 500};

// Counter values after each fade-in tick from a fresh start.
QList<int> fadeInCounters(FadeCycle &cycle)
{
    QList<int> counters;
    // The limit of 100 keeps a cycle that never finishes from hanging the test; a whole fade-in
    // takes 26 ticks.
    while (cycle.isFadingIn() && counters.size() < 100) {
        cycle.fadeInTick();
        counters.append(cycle.counter());
    }
    return counters;
}

TEST(FadeCycleTest, StartWaitsTheDelayHidden)
{
    FadeCycle cycle(kTimings);
    // The spies are connected before start() because start() itself already emits the hide and
    // opacity signals counted below.
    QSignalSpy shown(&cycle, &FadeCycle::showRequested);
    QSignalSpy hidden(&cycle, &FadeCycle::hideRequested);
    QSignalSpy opacity(&cycle, &FadeCycle::opacityChanged);
    cycle.start();
    EXPECT_TRUE(cycle.isFadingIn());
    EXPECT_FALSE(cycle.isFadingOut());
    EXPECT_EQ(cycle.fadeInInterval(), 300);
    EXPECT_EQ(cycle.fadeOutInterval(), 500);
    EXPECT_EQ(cycle.counter(), 0);
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(shown.count(), 0);
    ASSERT_EQ(opacity.count(), 1);
    EXPECT_EQ(opacity.last().first().toReal(), 0.0);
}

TEST(FadeCycleTest, FadesInByTensThenHolds)
{
    FadeCycle cycle(kTimings);
    QSignalSpy shown(&cycle, &FadeCycle::showRequested);
    QSignalSpy opacity(&cycle, &FadeCycle::opacityChanged);
    cycle.start();
    cycle.fadeInTick();
    EXPECT_EQ(cycle.counter(), 10);
    EXPECT_EQ(cycle.fadeInInterval(), 7) << "after the delay every step is short";
    EXPECT_DOUBLE_EQ(opacity.last().first().toReal(), 10.0 / 255.0);

    // The first tick was made above, so the list begins at 20: 24 values up to 250 and then 255,
    // which makes 25 here and 26 show requests in all.
    QList<int> expected;
    for (int c = 20; c <= 250; c += 10)
        expected.append(c);
    expected.append(255);  // 260 exceeds 254: held at 255
    EXPECT_EQ(fadeInCounters(cycle), expected);
    EXPECT_EQ(shown.count(), 1 + expected.size()) << "every fade-in tick places and shows the window";
    EXPECT_FALSE(cycle.isFadingIn());
    EXPECT_TRUE(cycle.isFadingOut());
    EXPECT_EQ(cycle.fadeOutInterval(), 500) << "held for the hold time";
    EXPECT_DOUBLE_EQ(cycle.opacity(), 1.0);
    EXPECT_DOUBLE_EQ(opacity.last().first().toReal(), 1.0);
}

TEST(FadeCycleTest, FadesOutAndHides)
{
    FadeCycle cycle(kTimings);
    cycle.start();
    fadeInCounters(cycle);
    // Created only after the fade-in, so these spies count nothing but the signals of the
    // fade-out.
    QSignalSpy shown(&cycle, &FadeCycle::showRequested);
    QSignalSpy hidden(&cycle, &FadeCycle::hideRequested);

    QList<int> counters;
    while (cycle.isFadingOut() && counters.size() < 100) {
        cycle.fadeOutTick();
        counters.append(cycle.counter());
        if (counters.size() == 1) {
            // The first tick ends the hold, and the interval drops from 500 to the short step.
            EXPECT_EQ(cycle.fadeOutInterval(), 7);
        }
    }
    // From 255 the steps give 245 down to 5, which is 25 values, and one more tick ends at 0.
    QList<int> expected;
    for (int c = 245; c >= 5; c -= 10)
        expected.append(c);
    expected.append(0);  // -5 is below 0: ends at 0
    EXPECT_EQ(counters, expected);
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(shown.count(), 0) << "fading out never shows the window";
    EXPECT_FALSE(cycle.isRunning());
    EXPECT_DOUBLE_EQ(cycle.opacity(), 0.0);
}

// Leaving before the delay: the window fades out from full at once but was
// never shown, so it simply ends hidden.
TEST(FadeCycleTest, DismissFadesOutAtOnceWithoutShowing)
{
    FadeCycle cycle(kTimings);
    QSignalSpy shown(&cycle, &FadeCycle::showRequested);
    QSignalSpy hidden(&cycle, &FadeCycle::hideRequested);
    cycle.start();
    cycle.dismiss();
    EXPECT_FALSE(cycle.isFadingIn());
    EXPECT_TRUE(cycle.isFadingOut());
    EXPECT_EQ(cycle.counter(), 255);
    EXPECT_EQ(cycle.fadeOutInterval(), 7) << "no hold: the first step comes at once";
    int ticks = 0;
    while (cycle.isFadingOut() && ticks < 100) {
        cycle.fadeOutTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 26);
    EXPECT_EQ(shown.count(), 0);
    // One hide request comes from start() and one from the end of the fade-out.
    EXPECT_EQ(hidden.count(), 2);
    EXPECT_EQ(cycle.counter(), 0);
}

TEST(FadeCycleTest, DismissWhileFadingIn)
{
    FadeCycle cycle(kTimings);
    cycle.start();
    for (int i = 0; i < 5; ++i)
        cycle.fadeInTick();
    ASSERT_EQ(cycle.counter(), 50);
    cycle.dismiss();
    EXPECT_FALSE(cycle.isFadingIn());
    // Dismissing does not continue from 50: the counter jumps to full and the fade-out runs its
    // whole length.
    EXPECT_EQ(cycle.counter(), 255);
    cycle.fadeOutTick();
    EXPECT_EQ(cycle.counter(), 245);
}

TEST(FadeCycleTest, StopHidesAtOnceAndRestartBeginsFromHidden)
{
    FadeCycle cycle(kTimings);
    QSignalSpy hidden(&cycle, &FadeCycle::hideRequested);
    cycle.start();
    fadeInCounters(cycle);
    ASSERT_TRUE(cycle.isFadingOut());
    cycle.stop();
    EXPECT_FALSE(cycle.isRunning());
    // stop() hides the window but leaves the counter where it was; only the next start() sets it
    // back to 0.
    EXPECT_EQ(cycle.counter(), 255);
    EXPECT_EQ(hidden.count(), 2);

    // A new start in the middle of fading out begins again with the delay.
    cycle.start();
    // These calls leave the cycle in mid fade-out with the short interval set, so the checks below
    // prove that start() restores the mode, the counter and both intervals.
    cycle.fadeInTick();
    cycle.dismiss();
    cycle.fadeOutTick();
    cycle.start();
    EXPECT_TRUE(cycle.isFadingIn());
    EXPECT_FALSE(cycle.isFadingOut());
    EXPECT_EQ(cycle.counter(), 0);
    EXPECT_EQ(cycle.fadeInInterval(), 300);
    EXPECT_EQ(cycle.fadeOutInterval(), 500);
}

// The timers run the same steps from the event loop.
TEST(FadeCycleTest, TimersRunTheWholeCycle)
{
    FadeCycle cycle({5, 1, 5});
    QSignalSpy hidden(&cycle, &FadeCycle::hideRequested);
    QSignalSpy shown(&cycle, &FadeCycle::showRequested);
    cycle.start();
    // start() has already emitted its hide request before the wait begins, so the wait ends with
    // the next one, at the end of the fade-out.
    ASSERT_TRUE(hidden.wait(5000));
    EXPECT_EQ(hidden.count(), 2);
    EXPECT_EQ(shown.count(), 26);
    EXPECT_FALSE(cycle.isRunning());
    EXPECT_EQ(cycle.counter(), 0);
}

}  // namespace
