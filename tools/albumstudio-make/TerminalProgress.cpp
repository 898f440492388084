/*
 * Draws a progress bar over itself on standard error by returning to the line start each time.
 * Calls that follow a drawing within 100 ms only store their numbers, unless the work is complete,
 * and finish() draws the stored numbers once more.
 */
#include "TerminalProgress.h"

#include <cstdio>

void TerminalProgress::show(long long done, long long total)
{
    m_done = done;
    m_total = total;
    if (m_clock.elapsed() - m_lastDraw >= 100 || done == total)
        draw();
}

void TerminalProgress::draw()
{
    constexpr int kWidth = 40;
    m_lastDraw = m_clock.elapsed();
    // A total of zero counts as 0% instead of dividing by it; 3 of 8 gives 0.375, so 15 of 40
    // marks and 37%.
    const double share = m_total > 0 ? std::clamp(double(m_done) / double(m_total), 0.0, 1.0) : 0.0;
    const int filled = int(share * kWidth);
    const QByteArray bar = QByteArray(filled, '#') + QByteArray(kWidth - filled, '-');
    std::fprintf(stderr, "\r%s [%s] %3d%%  %lld/%lld", m_label.toLocal8Bit().constData(), bar.constData(),
                 int(share * 100), m_done, m_total);
    std::fflush(stderr);
    m_drawn = true;
}

void TerminalProgress::finish()
{
    if (m_drawn) {
        draw();
        std::fputc('\n', stderr);
    }
    m_drawn = false;
}
