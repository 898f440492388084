#include "music_lyrics/style/LyricsLinePainting.h"

#include "music_lyrics/style/LyricsRenderStyle.h"

#include <QPainter>

namespace album {

void paintLyricsLine(QPainter &painter, const LyricsRenderStyle &style, const QString &text)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setFont(style.font);
    painter.setPen(style.colour);
    painter.drawText(style.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter.restore();
}

}  // namespace album
