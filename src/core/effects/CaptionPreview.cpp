/*
 * Plays the captions on a preview area, driven by a tick counter and not by real time. start()
 * checks its input, resets through stop() and builds the labels; the caller then repeats tick()
 * until it returns false. Run states live in the caption table itself: the step functions write
 * them there and tick() reads them back to decide when to end.
 */
#include "core/effects/CaptionPreview.h"

#include "core/effects/CaptionEditing.h"
#include "core/effects/CaptionStep.h"
#include "core/platform/Notifier.h"
#include "core/render/FrameClock.h"
#include "core/project/TableColumns.h"

namespace album {

CaptionPreview::CaptionPreview(Table &captions, QSize area, Wait wait)
    : m_captions(captions), m_area(area), m_wait(std::move(wait))
{
}

QString CaptionPreview::modeText() const
{
    return m_mode == Mode::All ? QStringLiteral("quanbuyulan") : QStringLiteral("dangeyulan");
}

QString CaptionPreview::clockAfterTicks(long long ticks) { return FramesToClock(ticks); }

bool CaptionPreview::start(Mode mode, int selectedRow, Notifier &notifier)
{
    if (m_captions.isEmpty()) {
        notifier.MessageBox(QString::fromUtf8(kNoCaptionsMessage));
        return false;
    }
    if (mode == Mode::Selected && (selectedRow < 0 || selectedRow >= m_captions.rowCount())) {
        notifier.MessageBox(QString::fromUtf8(kNoEffectSelectedMessage));
        return false;
    }
    // Resetting first puts every row back to stopped, the only state from which a step can start a
    // caption.
    stop();
    m_mode = mode;
    m_row = selectedRow;
    m_started = false;
    // The preview shows the sizes as chosen, with their styles.
    m_labels = makeCaptionLabels(m_captions, kCaptionPreviewWidth, kCaptionPreviewWidth);
    m_running = true;
    return true;
}

bool CaptionPreview::tick()
{
    if (!m_running)
        return false;
    // 25 ticks make one clock second, so ticks 25 to 49 show "00:01"; with the 50 ms wait that
    // second lasts at least 1.25 real seconds.
    ++m_ticks;
    m_clock = clockAfterTicks(m_ticks);
    if (m_wait)
        m_wait(50);
    if (m_mode == Mode::All)
        stepCaptions(m_captions, m_labels, m_clock, m_area, kCaptionStep);
    else if (m_row < m_captions.rowCount() && m_row < int(m_labels.size()))
        stepCaption(m_captions, m_row, m_labels[m_row], m_clock, m_area, kCaptionStep);

    m_stoppedCount = 0;
    for (int row = 0; row < m_captions.rowCount(); ++row) {
        const QString state = m_captions.cell(row, CaptionCol::Running);
        // Until a first caption starts, every row counts as stopped; without this latch the
        // preview could end on its first tick.
        if (!m_started && state == QLatin1String(kStateRunning))
            m_started = true;
        if (state == QLatin1String(kStateStopped))
            ++m_stoppedCount;
    }
    if (m_started && m_stoppedCount == m_captions.rowCount())
        stop();
    return m_running;
}

void CaptionPreview::stop()
{
    m_running = false;
    m_ticks = 0;
    m_clock = QStringLiteral("00:00");
    for (int row = 0; row < m_captions.rowCount(); ++row)
        m_captions.setCell(row, CaptionCol::Running, QLatin1String(kStateStopped));
    m_labels.clear();
}

}  // namespace album
