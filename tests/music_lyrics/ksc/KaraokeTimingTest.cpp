/*
 * Checks the arithmetic under the karaoke wipe: durations to frames at 40 ms each, seconds to
 * clock keys and back, and unit widths to pixels per frame.
 */
#include "core/music_lyrics/ksc/KaraokeTiming.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace album {
namespace {

TEST(KaraokeTimingTest, DurationFramesRoundAsExtendedArithmeticDoes)
{
    // 180 ms is 4.5 frames on paper, which would go to the even 4, but the extended value lies
    // just above the half and gives 5. Unreadable and negative durations count as 0.
    const std::vector<std::pair<QString, int>> cases = {
        {"500", 12}, {"300", 8}, {"20", 0},  // 12.5 and 0.5 to even, 7.5 up to even
        {"100", 2},  {"60", 2},              // 2.5 down, 1.5 up
        {"180", 5},  {"980", 25}, {"660", 17},  // just above the half in extended precision
        {"40", 1},   {" 40 ", 1}, {"1000", 25}, {"12.5", 0},
        {"", 0},     {"abc", 0},  {"-40", 0},
    };
    for (const auto &[milliseconds, frames] : cases)
        EXPECT_EQ(karaokeDurationFrames(milliseconds), frames) << milliseconds.toStdString();
}

TEST(KaraokeTimingTest, DurationFramesDoNotDependOnTheCallersRoundingMode)
{
    const int saved = std::fegetround();
    // Rounding upward would turn both 12.5 results into 13.
    std::fesetround(FE_UPWARD);
    const int frames = karaokeDurationFrames(QStringLiteral("500"));
    const int step = karaokeWipeStep(25, 2);
    const int mode = std::fegetround();
    // The mode is restored before the checks, so it can't leak into later code.
    std::fesetround(saved);
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(step, 12);
    EXPECT_EQ(mode, FE_UPWARD);
}

TEST(KaraokeTimingTest, KeysOfSeconds)
{
    // Minutes wrap at the hour: 3606 seconds give 00:06.
    const std::vector<std::pair<int, QString>> cases = {
        {-1, "00:0-1"}, {0, "00:00"}, {9, "00:09"}, {61, "01:01"}, {66, "01:06"}, {3606, "00:06"}};
    for (const auto &[seconds, key] : cases)
        EXPECT_EQ(karaokeKey(seconds), key) << seconds;
}

TEST(KaraokeTimingTest, TimeSecondsIgnoreTheFraction)
{
    EXPECT_EQ(karaokeTimeSeconds(QStringLiteral("01:02.500")), 62);
    EXPECT_EQ(karaokeTimeSeconds(QStringLiteral("00:00.999")), 0);
    EXPECT_EQ(karaokeTimeSeconds(QStringLiteral("10:05")), 605);
    // Minutes need two digits; no value is distinct from a valid 0.
    EXPECT_EQ(karaokeTimeSeconds(QStringLiteral("1:02.500")), std::nullopt);
    EXPECT_EQ(karaokeTimeSeconds(QStringLiteral("ab:cd")), std::nullopt);
    EXPECT_EQ(karaokeTimeSeconds(QString()), std::nullopt);
}

TEST(KaraokeTimingTest, WipeStepsRoundTiesToEvenAndZeroFramesTakeTheWholeWidth)
{
    struct Case {
        int width, frames, step;
    };
    // 25 / 2 is 12.5 and goes to 12, while 27 / 2 is 13.5 and goes to 14.
    const std::vector<Case> cases = {{25, 2, 12}, {27, 2, 14}, {7, 3, 2}, {80, 12, 7}, {80, 0, 80}, {0, 5, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(karaokeWipeStep(c.width, c.frames), c.step) << c.width << "/" << c.frames;
}

}  // namespace
}  // namespace album
