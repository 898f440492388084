#pragma once

#include "core/music_lyrics/style/LyricsRenderStyle.h"

#include <QWidget>

namespace album {

// A black panel showing one LRC line in its render style, as the album
// draws it: the lyrics settings' sample and the song previews' lyric line.
class LyricsLinePanel : public QWidget {
    Q_OBJECT
public:
    LyricsLinePanel(QSize size, QWidget *parent = nullptr);

    void setLine(const LyricsRenderStyle &style, const QString &text);
    const LyricsRenderStyle &lineStyle() const { return m_style; }
    const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LyricsRenderStyle m_style;
    QString m_text;
};

}  // namespace album
