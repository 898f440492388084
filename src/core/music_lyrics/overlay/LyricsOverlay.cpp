/*
 * Counts frames for the current song, looks up the LRC line for that time and keeps its text and
 * style for paint(). start() resets the state and reads the first song's lyrics; each advance()
 * counts, publishes the clock, updates the line and then checks for the song's end. A time without
 * an entry leaves the shown line in place.
 */
#include "core/music_lyrics/overlay/LyricsOverlay.h"

#include "core/music_lyrics/lrc/LrcReader.h"
#include "core/music_lyrics/style/LyricsLinePainting.h"
#include "core/render/FrameClock.h"
#include "core/project/OtherSettings.h"
#include "core/music_lyrics/overlay/LyricsSelection.h"
#include "core/project/Project.h"
#include "core/project/TableColumns.h"

#include <QPainter>

namespace album {

void LyricsOverlay::start(const Project &project, QSize frameSize)
{
    m_project = &project;
    m_frameSize = frameSize;
    m_switch = Switch::NotStarted;
    m_clock = 0;
    m_song = 0;
    m_timeline = LrcTimeline{};
    m_text.clear();
    m_style = LyricsRenderStyle{};
    m_labelVisible = false;
    m_shown = true;
    m_outlined = TextOutlineOn(project.settings);
    m_problems.clear();
    if (project.LyricsTable.isEmpty() || project.MusicTable.isEmpty())
        return;
    m_labelVisible = true;
    // Both tables have rows here, so a valid row comes back; while LRC lines are not chosen it is
    // row 0.
    readLyricsOf(LyricsRowOfSong(project, 0, true));
    m_switch = Switch::Running;
}

void LyricsOverlay::readLyricsOf(int lyricsRow)
{
    m_timeline = readLrcFile(m_project->LyricsTable.cell(lyricsRow, LyricsCol::Location));
    // A file that fails is only noted; the run goes on without lines for this song.
    if (!m_timeline.ok())
        m_problems.append(m_timeline.error);
}

void LyricsOverlay::applyStyle(int lyricsRow)
{
    // The style follows the song number; a song beyond the lyrics rows keeps
    // the style it has.
    if (lyricsRow < 0 || lyricsRow >= m_project->LyricsTable.rowCount())
        return;
    // m_text must already hold the new line, because the rectangle is measured from it. The old
    // corner is passed so that an unknown place word leaves the line where it was.
    m_style = RenderLyricsStyle(m_project->LyricsTable, lyricsRow, m_frameSize.width(), m_frameSize.height(), m_text,
                                m_style.rect.topLeft());
}

void LyricsOverlay::advance(const FrameTick &tick)
{
    if (!m_project)
        return;
    const Table &music = m_project->MusicTable;
    const Table &lyrics = m_project->LyricsTable;
    // Counted before the checks below, so the clock also runs while LRC lines are not chosen.
    if (m_switch == Switch::Running)
        ++m_clock;
    if (lyrics.isEmpty())
        m_labelVisible = false;
    if (m_switch != Switch::Running || lyrics.isEmpty() || music.isEmpty() || !LrcLinesChosen(*m_project))
        return;

    const QString clockText = FramesToClock(m_clock);
    // Shared only past those checks; otherwise the tick's lyrics clock is left untouched.
    if (tick.clocks)
        tick.clocks->lyricsClock = clockText;
    if (const TimedLine *line = lineAtTime(m_timeline, clockText)) {
        m_text = line->text;
        applyStyle(m_song);
    }

    // The song has ended when the clock reaches its frames.
    if (m_song < music.rowCount()) {
        // Compared as text for an exact match: with "250" the song ends on the frame that counts
        // 250, and the next frame counts 1.
        if (music.cell(m_song, MusicCol::FramesNeeded) == QString::number(m_clock)) {
            m_clock = 0;
            // Removes the ended song's last line, including one set earlier in this same call.
            m_text.clear();
            ++m_song;
            if (m_song < music.rowCount() && m_song < lyrics.rowCount())
                readLyricsOf(LyricsRowOfSong(*m_project, m_song));
            else
                m_switch = Switch::NoLyrics;
        }
    } else {
        m_switch = Switch::AllEnded;
    }
}

void LyricsOverlay::paint(QPainter &painter) const
{
    if (!m_shown || !m_labelVisible)
        return;
    paintLyricsLine(painter, m_style, m_text, m_outlined);
}

void LyricsOverlay::finish()
{
    m_project = nullptr;
    m_problems.clear();
}

}  // namespace album
