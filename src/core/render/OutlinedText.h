#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

class QFont;
class QPainter;

namespace album {

// The album's words (the lyrics line, the karaoke rows, the captions) are
// drawn with a thin dark outline, as karaoke players draw them, so that light
// text still reads on a light picture: snow, a wedding dress, a pale sky.

// The outline's colour: black at 70 % opacity.
QColor textOutlineColour();

// How far the outline reaches beyond the letters, in pixels: a twelfth of the
// font's text height (ascent plus descent), and at least 0.6 pixel, so that
// tiny text keeps a faint ring that does not smother its letters.
qreal textOutlineWidth(const QFont &font);

// Draws `text` in `font` and `colour` with its baseline starting at
// `baseline`. With `outlined` the letters (and an underline) are ringed by
// the dark outline of textOutlineWidth() first; without it the text is drawn
// exactly as QPainter::drawText draws it.
void paintOutlinedText(QPainter &painter, QPointF baseline, const QFont &font, const QString &text,
                       const QColor &colour, bool outlined);

// The letters of outlined text alone, filled exactly where paintOutlinedText()
// fills them: to draw the same text in another colour over outlined text (the
// karaoke wipe) without darkening its outline twice.
void paintOutlinedLetters(QPainter &painter, QPointF baseline, const QFont &font, const QString &text,
                          const QColor &colour);

}  // namespace album
