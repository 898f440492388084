/*
 * Counts frames for the current song and feeds the resulting clock text to a karaoke schedule,
 * whose rows paint() then draws. start() resets the state and reads the first script; advance()
 * counts, changes songs and steps the schedule, in that order. The project is held by pointer, so
 * it must outlive the run from start() to finish().
 */
#include "core/music_lyrics/overlay/KaraokeOverlay.h"

#include "core/music_lyrics/karaoke/LyricsType.h"
#include "core/music_lyrics/ksc/KaraokePainting.h"
#include "core/render/FrameClock.h"
#include "core/project/OtherSettings.h"
#include "core/music_lyrics/overlay/LyricsSelection.h"
#include "core/project/Project.h"
#include "core/project/TableColumns.h"

#include <QPainter>

namespace album {

void KaraokeOverlay::start(const Project &project, QSize frameSize)
{
    // Stays null when a check below returns early, which turns advance() and paint() into no-ops.
    m_project = nullptr;
    m_frameSize = frameSize;
    m_schedule = KaraokeSchedule{};
    m_clock = 0;
    m_songNumber = 1;
    m_clockText.clear();
    m_shown = true;
    m_outlined = TextOutlineOn(project.settings);
    m_problems.clear();
    if (project.KaraokeStyleTable.isEmpty() || project.MusicTable.isEmpty()
        || !DrawsKaraokeLyrics(project.settings))
        return;
    m_project = &project;
    readScript(0);
}

void KaraokeOverlay::readScript(int row)
{
    const QString error = m_schedule.read(m_project->KaraokeStyleTable, row, m_frameSize);
    if (!error.isEmpty())
        m_problems.append(error);
}

void KaraokeOverlay::advance(const FrameTick &)
{
    if (!m_project || !KaraokeRowsChosen(*m_project))
        return;
    const int scripts = m_project->KaraokeStyleTable.rowCount();
    const Table &music = m_project->MusicTable;
    const int song = m_songNumber - 1;
    // Past the last script the clock stands still and its text no longer changes.
    if (song < scripts) {
        ++m_clock;
        m_clockText = FramesToClock(m_clock);
    }
    // Song change: the next script takes over from the next frame on.
    if (song < music.rowCount() && music.cell(song, MusicCol::FramesNeeded) == QString::number(m_clock)) {
        // The cell matched as text and on this exact frame, so it has to hold a plain decimal
        // number.
        ++m_songNumber;
        if (m_songNumber - 1 < scripts) {
            m_clock = -24;
            readScript(m_songNumber - 1);
            m_schedule.clearLabels();
        }
    }
    // The song number may have just grown, so it is tested again.
    if (m_schedule.hasLines() && m_songNumber - 1 < scripts)
        m_schedule.step(m_clockText, m_frameSize.width());
}

void KaraokeOverlay::paint(QPainter &painter) const
{
    if (!m_shown || !m_project)
        return;
    paintKaraokeRows(painter, m_schedule, m_outlined);
}

void KaraokeOverlay::finish()
{
    m_project = nullptr;
    m_problems.clear();
}

}  // namespace album
