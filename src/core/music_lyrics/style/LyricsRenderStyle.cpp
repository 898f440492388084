/*
 * Turns the style cells of a lyrics row into the font, colour and rectangle for drawing one line
 * on a surface of a given size. RenderLyricsStyle scales the stored size to the surface width,
 * builds the font, measures the text with it and passes the measured size to PlaceLyricsLine.
 * Nothing is kept between calls; the caller hands in the current position.
 */
#include "core/music_lyrics/style/LyricsRenderStyle.h"

#include "core/project/Table.h"
#include "core/project/TableColumns.h"
#include "core/project/TextStyle.h"
#include "core/platform/ScreenFont.h"

#include <QFontMetrics>

namespace album {

namespace {

// Pixels of the target surface; unlike the font size, it does not scale with the surface width.
constexpr int kMargin = 10;

// What a lyrics row's style cells fall back to: white text of size 10.
TextStyle defaultLyricsText()
{
    TextStyle style;
    style.size = 10;
    return style;
}

// The points of size `size` scaled from the sample panel to a surface
// `surfaceWidth` wide.
int scaledLyricsPoints(int size, int surfaceWidth)
{
    // The product is formed in 64 bits so it cannot overflow int; the division drops the fraction,
    // and the floor of 1 keeps the point size positive.
    return std::max(1, int(qint64(size) * surfaceWidth / kLyricsReferenceWidth));
}

}  // namespace

int LyricsFontPoints(const QString &sizeText, int surfaceWidth)
{
    return scaledLyricsPoints(textSizeFromCell(sizeText, defaultLyricsText().size), surfaceWidth);
}

// Each axis is set on its own, and an unknown word keeps that coordinate of `current`. A 200 pixel
// line on a 679 pixel surface gets x 10, 239 or 469; a line wider than the surface gets a negative
// x when centred or right-aligned.
QPoint PlaceLyricsLine(const QString &horizontal, const QString &vertical, QSize line, QSize surface, QPoint current)
{
    QPoint place = current;
    if (horizontal == QLatin1String("zuobian"))
        place.setX(kMargin);
    else if (horizontal == QLatin1String("juzhong"))
        place.setX((surface.width() - line.width()) / 2);
    else if (horizontal == QLatin1String("youbian"))
        place.setX(surface.width() - line.width() - kMargin);

    if (vertical == QLatin1String("shangmian"))
        place.setY(kMargin);
    else if (vertical == QLatin1String("zhongjian"))
        place.setY((surface.height() - line.height()) / 2);
    else if (vertical == QLatin1String("xiamian"))
        place.setY(surface.height() - line.height() - kMargin);
    return place;
}

LyricsRenderStyle RenderLyricsStyle(const Table &lyrics, int row, int surfaceWidth, int surfaceHeight,
                                    const QString &text, QPoint current)
{
    const QStringList &cells = lyrics.row(row);
    const TextStyle stored = textStyleFromRow(cells, kLyricsStyleColumns, kSpelledFontFlags, defaultLyricsText());
    LyricsRenderStyle style;
    style.colour = stored.colour;
    style.fontPoints = scaledLyricsPoints(stored.size, surfaceWidth);
    style.font = screenFont(stored.fontFamily, style.fontPoints);
    stored.applyFontFlags(style.font);

    // Measured only after the flags are set, since bold or italic can change the text's width and
    // so its centred or right-aligned place.
    const QFontMetrics metrics(style.font);
    const QSize line(metrics.horizontalAdvance(text), metrics.height());
    const QPoint place = PlaceLyricsLine(cells[LyricsCol::HorizontalPlace], cells[LyricsCol::VerticalPlace], line,
                                         QSize(surfaceWidth, surfaceHeight), current);
    style.rect = QRect(place, line);
    return style;
}

}  // namespace album
