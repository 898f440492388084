/*
 * Converts karaoke times and durations into whole seconds, clock keys, album frames and wipe
 * steps. Frames and steps are rounded in a fixed mode that is set only for the calculation and
 * then put back.
 */
#include "core/music_lyrics/ksc/KaraokeTiming.h"

#include "core/platform/ClockText.h"

#include <cfenv>
#include <climits>
#include <cmath>

namespace album {

namespace {

// Rounds to nearest, ties to even, whatever rounding mode the caller had.
class NearestRounding {
public:
    NearestRounding() : m_saved(std::fegetround()) { std::fesetround(FE_TONEAREST); }
    ~NearestRounding() { std::fesetround(m_saved); }
    NearestRounding(const NearestRounding &) = delete;
    NearestRounding &operator=(const NearestRounding &) = delete;

    long double operator()(long double value) const { return std::nearbyintl(value); }

private:
    int m_saved;
};

int clampedInt(long double value)
{
    // The bounds are tested before the cast, because converting a floating value outside the range
    // of int is undefined.
    if (!std::isfinite(value) || value <= 0.0L)
        return 0;
    return value >= static_cast<long double>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

}  // namespace

std::optional<int> karaokeTimeSeconds(const QString &timeText)
{
    bool minutesOk = false;
    bool secondsOk = false;
    // The positions are fixed, so "1:02" fails: its first two characters are "1:".
    const int minutes = timeText.mid(0, 2).toInt(&minutesOk);
    const int seconds = timeText.mid(3, 2).toInt(&secondsOk);
    if (!minutesOk || !secondsOk)
        return std::nullopt;
    return minutes * 60 + seconds;
}

QString karaokeKey(int seconds) { return clockTextOfSeconds(seconds); }

int karaokeDurationFrames(const QString &milliseconds)
{
    bool numeric = false;
    const double value = milliseconds.toDouble(&numeric);
    if (!numeric)
        return 0;
    const NearestRounding round;
    return clampedInt(round(static_cast<long double>(value) / 1000.0L / 0.04L));
}

int karaokeWipeStep(int width, int frames)
{
    if (frames <= 0)
        return width;
    const NearestRounding round;
    // The steps need not add up to the width: 50 pixels over 4 frames is 12.5, rounded to 12,
    // which makes 48.
    return static_cast<int>(round(static_cast<long double>(width) / frames));
}

}  // namespace album
