/*
 * Runs a window's fade with two timers and one counter. start() arms the fade-in timer, whose last
 * tick arms the fade-out timer, whose last tick asks for hiding; dismiss() and stop() cut this
 * short.
 */
#include "core/workspace/FadeCycle.h"

#include "core/workspace/HintPlacement.h"

#include <algorithm>

namespace album {

FadeCycle::FadeCycle(Timings timings, QObject *parent) : QObject(parent), m_timings(timings)
{
    m_fadeIn.setInterval(m_timings.delayMs);
    m_fadeOut.setInterval(m_timings.holdMs);
    connect(&m_fadeIn, &QTimer::timeout, this, &FadeCycle::fadeInTick);
    connect(&m_fadeOut, &QTimer::timeout, this, &FadeCycle::fadeOutTick);
}

qreal FadeCycle::opacity() const
{
    return std::clamp(m_counter, 0, FadeStep::kFull) / qreal(FadeStep::kFull);
}

void FadeCycle::setCounter(int counter)
{
    m_counter = counter;
    Q_EMIT opacityChanged(opacity());
}

// Both timers stop first, so a restart in the middle of a cycle leaves no old tick running against
// the new counter.
void FadeCycle::start()
{
    m_fadeIn.stop();
    m_fadeOut.stop();
    m_fadeOut.setInterval(m_timings.holdMs);
    Q_EMIT hideRequested();
    setCounter(0);
    m_fadeIn.setInterval(m_timings.delayMs);
    m_fadeIn.start();
}

void FadeCycle::fadeInTick()
{
    Q_EMIT showRequested();
    m_fadeIn.setInterval(m_timings.stepMs);
    setCounter(m_counter + FadeStep::kStep);
    // From 0, the 25th tick gives 250 and goes on; the 26th gives 260, which opacity() clamps to 1
    // before the counter settles at 255.
    if (m_counter > FadeStep::kFull - 1) {
        m_fadeIn.stop();
        setCounter(FadeStep::kFull);
        m_fadeOut.setInterval(m_timings.holdMs);
        m_fadeOut.start();
    }
}

void FadeCycle::fadeOutTick()
{
    m_fadeOut.setInterval(m_timings.stepMs);
    setCounter(m_counter - FadeStep::kStep);
    // From 255, the 26th tick reaches -5 and ends the cycle.
    if (m_counter < 0) {
        m_fadeOut.stop();
        setCounter(0);
        Q_EMIT hideRequested();
    }
}

void FadeCycle::dismiss()
{
    m_fadeIn.stop();
    setCounter(FadeStep::kFull);
    m_fadeOut.setInterval(m_timings.stepMs);
    m_fadeOut.start();
}

void FadeCycle::stop()
{
    m_fadeIn.stop();
    setCounter(FadeStep::kFull);
    m_fadeOut.stop();
    Q_EMIT hideRequested();
}

}  // namespace album
