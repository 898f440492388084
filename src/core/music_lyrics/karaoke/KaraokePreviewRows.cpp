/*
 * Drives a KaraokeSchedule by song position for the settings panel. Reading a style loads layout
 * and script into the schedule, and each later position steps it through the 40 ms frames not yet
 * run.
 */
#include "core/music_lyrics/karaoke/KaraokePreviewRows.h"

#include "core/music_lyrics/ksc/KaraokeScriptReader.h"
#include "core/render/FrameClock.h"

namespace album {

namespace {

const QSize kPanel(kKaraokePreviewWidth, kKaraokePreviewHeight);

}  // namespace

QString KaraokePreviewRows::read(const KaraokeStyle &style)
{
    m_layout = karaokeLayout(style, kPanel);
    m_script = readKaraokeScript(style.location, {m_layout.measuringFont, style.chineseScript});
    rewind();
    return m_script.error;
}

void KaraokePreviewRows::clear()
{
    m_script = KaraokeScript{};
    rewind();
}

void KaraokePreviewRows::rewind()
{
    m_schedule.load(m_layout, m_script);
    m_frame = 0;
}

void KaraokePreviewRows::advanceTo(qint64 positionMs)
{
    const qint64 target = std::max<qint64>(0, positionMs) / kFrameMs;
    // The schedule can only step forwards, so seeking back from frame 500 to 200 reloads it and
    // replays 200 frames.
    if (target < m_frame)
        rewind();
    if (!hasScript()) {
        m_frame = target;
        return;
    }
    while (m_frame < target) {
        ++m_frame;
        m_schedule.step(FramesToClock(m_frame), kPanel.width());
    }
}

}  // namespace album
