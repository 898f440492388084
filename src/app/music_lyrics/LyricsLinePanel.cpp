/*
 * Holds one lyric line with its style and repaints it on black whenever setLine() replaces them.
 */
#include "app/music_lyrics/LyricsLinePanel.h"

#include "core/music_lyrics/style/LyricsLinePainting.h"

#include <QPainter>

namespace album {

LyricsLinePanel::LyricsLinePanel(QSize size, QWidget *parent) : QWidget(parent)
{
    setFixedSize(size);
    // Qt then skips clearing the background, so paintEvent() has to fill the whole rectangle
    // before it draws the text.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LyricsLinePanel::setLine(const LyricsRenderStyle &style, const QString &text)
{
    m_style = style;
    m_text = text;
    update();
}

void LyricsLinePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    paintLyricsLine(painter, m_style, m_text);
}

}  // namespace album
