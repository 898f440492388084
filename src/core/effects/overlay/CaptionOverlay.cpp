/*
 * Carries an album's captions through one production: start copies the table and builds the
 * labels, each advance turns the frame tick into a clock text and steps table and labels together,
 * paint draws, and finish drops both. Table and labels are matched by row index, so neither may be
 * reordered alone.
 */
#include "core/effects/overlay/CaptionOverlay.h"

#include "core/effects/CaptionStep.h"
#include "core/render/FrameClock.h"
#include "core/project/OtherSettings.h"
#include "core/music_lyrics/overlay/LyricsSelection.h"
#include "core/project/Project.h"

namespace album {

void CaptionOverlay::start(const Project &project, QSize frameSize)
{
    m_captions = project.CaptionTable;
    m_area = frameSize;
    m_scale = motionScaleFor(frameSize);
    m_followsLyrics = LyricsClockRuns(project);
    m_shown = true;
    m_outlined = TextOutlineOn(project.settings);
    m_labels = makeCaptionLabels(m_captions, frameSize.width(), kCaptionPreviewWidth);
}

void CaptionOverlay::setVisible(bool visible)
{
    m_shown = visible;
    // Shown again: the labels of the running captions.
    for (int row = 0; row < int(m_labels.size()); ++row)
        m_labels[row].visible = visible && m_captions.cell(row, CaptionCol::Running) == QLatin1String(kStateRunning);
}

void CaptionOverlay::paint(QPainter &painter) const
{
    // Captions keep being stepped while hidden, so this check holds whatever state the labels are
    // in.
    if (!m_shown)
        return;
    for (const CaptionLabel &label : m_labels)
        label.paint(painter, m_outlined);
}

void CaptionOverlay::advance(const FrameTick &tick)
{
    if (m_captions.isEmpty())
        return;
    QString clock;
    // A tick without clocks leaves lyrics-timed captions where they are, since album time would
    // put them on a different time base.
    if (!m_followsLyrics)
        clock = FramesToClock(tick.albumFrame);
    else if (tick.clocks)
        clock = tick.clocks->lyricsClock;
    else
        return;
    stepCaptions(m_captions, m_labels, clock, m_area, kCaptionStep, m_scale);
}

void CaptionOverlay::finish()
{
    m_labels.clear();
    m_captions.clear();
}

}  // namespace album
