/*
 * Paints one line of lyrics at its style's rectangle, either outlined or plain; empty text draws
 * nothing.
 */
#include "core/music_lyrics/style/LyricsLinePainting.h"

#include "core/music_lyrics/style/LyricsRenderStyle.h"

#include "core/render/OutlinedText.h"

#include <QFontMetrics>
#include <QPainter>

namespace album {

void paintLyricsLine(QPainter &painter, const LyricsRenderStyle &style, const QString &text, bool outlined)
{
    if (text.isEmpty())
        return;
    if (outlined) {
        const QFontMetrics metrics(style.font);
        // The outlined path starts from the baseline, so the ascent is added: top 100 with ascent
        // 12 gives 112.
        paintOutlinedText(painter, QPointF(style.rect.left(), style.rect.top() + metrics.ascent()), style.font, text,
                          style.colour, true);
        return;
    }
    // Restores the caller's font and pen afterwards.
    painter.save();
    painter.setFont(style.font);
    painter.setPen(style.colour);
    painter.drawText(style.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter.restore();
}

}  // namespace album
