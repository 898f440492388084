#pragma once

#include <QString>

class QPainter;

namespace album {

struct LyricsRenderStyle;

// Draws one LRC line in its render style: from the top-left corner of its
// place, in its font and colour, never clipped; `outlined` rings the letters
// with the dark outline of paintOutlinedText().
void paintLyricsLine(QPainter &painter, const LyricsRenderStyle &style, const QString &text, bool outlined = false);

}  // namespace album
