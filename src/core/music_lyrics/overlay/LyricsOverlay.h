#pragma once

#include "core/music_lyrics/lrc/LrcTimeline.h"
#include "core/music_lyrics/style/LyricsRenderStyle.h"
#include "core/render/FrameOverlay.h"

#include <QStringList>

namespace album {

// The LRC line of the album (Label_LRC) and the lyrics clock.
//
// The lyrics clock counts frames since the current song began and runs while
// the switch is "kaishi". Each frame the line at the clock's "mm:ss" replaces
// the shown one, styled by the lyrics row of the current song; when the
// clock reaches the song's "需要帧数" the next song's lyrics are read and the
// clock starts again. The clock's text is the caption clock, shared through
// OverlayClocks::lyricsClock.
class LyricsOverlay : public FrameOverlay {
public:
    // Edit_lrc_kaiguan.
    enum class Switch {
        NotStarted,  // "tingzhi"
        Running,     // "kaishi"
        NoLyrics,    // "tingzhi1": a song began for which no further lyrics row exists
        AllEnded,    // "tingzhi2": every song has ended
    };

    OverlayStep step() const override { return OverlayStep::Lyrics; }
    void start(const Project &project, QSize frameSize) override;
    void setVisible(bool visible) override { m_shown = visible; }
    void paint(QPainter &painter) const override;
    void advance(const FrameTick &tick) override;
    void finish() override;

    Switch lyricsSwitch() const { return m_switch; }
    long long clock() const { return m_clock; }    // Edit_shijian_lrc
    int song() const { return m_song; }            // Edit_shijian_lrc_num
    const QString &text() const { return m_text; }  // Label_LRC
    const QRect &place() const { return m_style.rect; }
    const QFont &font() const { return m_style.font; }
    const QColor &colour() const { return m_style.colour; }
    // Whether the line is drawn with its dark outline (the project's setting).
    bool outlined() const { return m_outlined; }
    // Lyrics files that could not be read, each message naming its file.
    QStringList problems() const override { return m_problems; }

private:
    void readLyricsOf(int lyricsRow);
    void applyStyle(int lyricsRow);

    const Project *m_project = nullptr;
    QSize m_frameSize;
    Switch m_switch = Switch::NotStarted;
    long long m_clock = 0;
    int m_song = 0;
    LrcTimeline m_timeline;
    QString m_text;
    LyricsRenderStyle m_style;
    bool m_labelVisible = false;  // Label_LRC itself
    bool m_shown = true;          // HideOverlays / ShowOverlays
    bool m_outlined = true;       // the project's text outline setting
    QStringList m_problems;
};

}  // namespace album
