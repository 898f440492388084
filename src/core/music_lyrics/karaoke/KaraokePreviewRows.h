#pragma once

#include "core/music_lyrics/ksc/KaraokeSchedule.h"

namespace album {

// The karaoke rows of the settings window's preview panel (800 x 450) at a
// position of the song. They follow the album's frames: at position p ms the
// schedule has run every frame up to p div 40, each with the "mm:ss" of its
// second, exactly as production runs it. So the preview shows at every moment
// what the album will show at that point of the song, within one frame, and
// being driven by the song's position it cannot drift from it.
class KaraokePreviewRows {
public:
    static constexpr int kFrameMs = 40;

    // Reads the script of `style` for the panel; returns the reader's error.
    // The rows start at position 0.
    QString read(const KaraokeStyle &style);
    // No script any more.
    void clear();
    bool hasScript() const { return !m_script.lines.isEmpty(); }

    // Back to the start of the song: both rows empty, no wipe begun.
    void rewind();
    // Runs the frames up to `positionMs`. A position before the frames
    // already run starts again from the beginning.
    void advanceTo(qint64 positionMs);

    // Frames run since the start of the song.
    qint64 frame() const { return m_frame; }
    const KaraokeSchedule &schedule() const { return m_schedule; }
    const KaraokeScript &script() const { return m_script; }

private:
    KaraokeLayout m_layout;
    KaraokeScript m_script;
    KaraokeSchedule m_schedule;
    qint64 m_frame = 0;
};

}  // namespace album
