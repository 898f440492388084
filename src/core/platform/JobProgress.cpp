/*
 * Keeps a job's step count, capped at the total, and passes it to the callback if one is set.
 */
#include "core/platform/JobProgress.h"

#include <algorithm>

namespace album {

void JobProgress::restart(int total, bool report)
{
    m_done = 0;
    m_total = total;
    if (report && m_callback)
        m_callback(m_done, m_total);
}

void JobProgress::advance()
{
    m_done = std::min(m_done + 1, m_total);
    if (m_callback)
        m_callback(m_done, m_total);
}

void JobProgress::skip(int steps) { m_done = std::min(m_done + steps, m_total); }

void JobProgress::pulse()
{
    if (m_callback)
        m_callback(m_done, m_total);
}

void JobProgress::complete()
{
    // Going through advance() lets the callback see each remaining step: from 7 of 10 it gets 8, 9
    // and 10.
    while (m_done < m_total)
        advance();
}

}  // namespace album
