#pragma once

#include "core/music_lyrics/lrc/LrcTimeline.h"
#include "core/music_lyrics/style/LyricsRenderStyle.h"

#include <QString>

namespace album {

class Table;

// The lyric line of the song previews' black panel (679 x 390): the LRC line
// at the song's position, drawn with the style of a lyrics row scaled to the
// panel (size 10 becomes 13).
class LrcPreviewLine {
public:
    static constexpr int kPanelWidth = 679;
    static constexpr int kPanelHeight = 390;

    // Reads the lyrics file at `path`; its lines replace the ones read
    // before. Returns the reader's error (the timeline is then empty).
    QString read(const QString &path);

    // The line at `positionMs`: when the timeline has an entry for that
    // second, its text replaces the shown one, styled by lyrics row
    // `styleRow`; otherwise the shown line stays.
    void showAt(const Table &lyrics, int styleRow, qint64 positionMs);
    // Empties the shown line; the lines read stay.
    void clear();

    const QString &text() const { return m_text; }
    const LyricsRenderStyle &style() const { return m_style; }
    const LrcTimeline &timeline() const { return m_timeline; }

private:
    LrcTimeline m_timeline;
    QString m_text;
    LyricsRenderStyle m_style;
};

}  // namespace album
