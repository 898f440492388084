#pragma once

#include "core/music_lyrics/ksc/KaraokeLayout.h"
#include "core/music_lyrics/ksc/KaraokeScript.h"
#include "core/music_lyrics/ksc/KaraokeStyle.h"

#include <QRect>
#include <QSize>
#include <QString>

namespace album {

class Table;

// One karaoke label as the frame overlay draws it. When `visible`, its text
// is drawn from the top-left corner of `geometry` and clipped to `geometry`.
struct KaraokeLabel {
    QString text;
    QRect geometry;  // left, top, width, height in frame pixels
    bool visible = false;
};

// A lyric row: the unsung label draws the whole line in the unsung colour;
// the sung label holds the same text at the same place and draws it in the
// sung colour over the unsung one, clipped to its width, which grows as the
// line is sung (the wipe).
struct KaraokeRow {
    KaraokeLabel unsung;
    KaraokeLabel sung;
};

// The karaoke rows of one song, frame by frame. read() loads a script with
// its style; step() runs once per album frame with the song's karaoke clock
// as "mm:ss". Drawing, back to front:
//   upper().unsung and lower().unsung in layout().displayFont, layout().unsungColour;
//   upper().sung and lower().sung in layout().displayFont, layout().sungColour;
// each only when visible, each clipped to its own geometry.
//
// Every step, in this order:
// - Appear: the first line whose appear key (start second - 1) equals the key
//   goes onto its row (A lines the upper row at the layout's left edge, B lines
//   the lower row right-aligned at frame width - label width - 20). The text
//   is the shown text and five blanks; the unsung label is the measured text
//   plus 10 pixels each way and visible; the sung label has the same place and
//   height, width 0, and is hidden. This repeats on every frame of that second.
// - Roll: the first line whose roll key (the start "mm:ss") equals the key
//   shows its sung label and becomes the rolling line; at the first frame of a
//   new roll key its wipe starts from its first unit.
// - Wipe: each frame, while the rolling line has units left: the other row's
//   sung label, if begun, is completed to its unsung width; the sung label
//   widens by the current unit's step while narrower than the unit's running
//   width (the last unit widens by one step more every frame, unbounded); when
//   the unit's frames are used up it snaps to the running width (not for the
//   last unit) and the next unit begins. Units of 0 frames are wiped at once
//   and take no frame. After the last unit the wipe holds still.
// - Hide: at the hide key of the last line both rows are hidden and emptied.
//   Earlier lines are never hidden; the next line of their row replaces them.
class KaraokeSchedule {
public:
    // Reads the script of KaraokeStyleTable row `row` for a frame of
    // `frameSize`, replacing the script, the labels and the wipe. Returns an
    // error naming the file when it cannot be read (no lines then).
    QString read(const Table &karaokeStyleTable, int row, QSize frameSize);
    QString read(const KaraokeStyle &style, QSize frameSize);
    // Takes an already read script with its layout.
    void load(const KaraokeLayout &layout, KaraokeScript script);

    // One album frame; `key` is the karaoke clock ("mm:ss").
    void step(const QString &key, int frameWidth);

    // Empties and hides the four labels (at a change of song).
    void clearLabels();

    bool hasLines() const { return !m_script.lines.isEmpty(); }
    const KaraokeScript &script() const { return m_script; }
    const KaraokeLayout &layout() const { return m_layout; }
    const KaraokeRow &upper() const { return m_upper; }
    const KaraokeRow &lower() const { return m_lower; }

    // The wipe: the rolling line (-1 before the first roll) and the unit it
    // has reached (the unit count once it holds still).
    int rollingLine() const { return m_rolling; }
    int wipeUnit() const { return m_unit; }

private:
    void appear(const KaraokeLine &line, int frameWidth);
    void wipe();
    KaraokeRow &rowOf(const KaraokeLine &line) { return line.upperRow ? m_upper : m_lower; }
    KaraokeRow &otherRowOf(const KaraokeLine &line) { return line.upperRow ? m_lower : m_upper; }

    KaraokeLayout m_layout;
    KaraokeScript m_script;
    KaraokeRow m_upper;
    KaraokeRow m_lower;

    bool m_wiping = false;
    int m_rolling = -1;
    QString m_rollKey;
    int m_unit = 0;
    int m_frameCounter = 0;
};

}  // namespace album
