/*
 * Blocks three signals so that they stay pending, then polls for them instead of installing a
 * handler.
 */
#include "StopSignals.h"

#include <pthread.h>

#include <ctime>

namespace album::convert {

StopSignals::StopSignals()
{
    sigemptyset(&m_set);
    sigaddset(&m_set, SIGINT);
    sigaddset(&m_set, SIGTERM);
    sigaddset(&m_set, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &m_set, &m_previous);
}

StopSignals::~StopSignals() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }

bool StopSignals::stopRequested() const
{
    // sigtimedwait() consumes the signal it returns, so the first one is kept and later calls
    // still answer true.
    if (m_signal != 0)
        return true;
    const timespec now{0, 0};
    const int taken = sigtimedwait(&m_set, nullptr, &now);
    if (taken > 0)
        m_signal = taken;
    return m_signal != 0;
}

}  // namespace album::convert
