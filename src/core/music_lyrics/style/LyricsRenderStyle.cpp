#include "core/music_lyrics/style/LyricsRenderStyle.h"

#include "core/platform/ColourNumber.h"
#include "core/project/Table.h"
#include "core/project/TableColumns.h"

#include <QFontMetrics>

namespace album {

namespace {

constexpr int kMargin = 10;
constexpr int kDefaultSize = 10;

}  // namespace

int LyricsFontPixelSize(const QString &sizeText, int surfaceWidth)
{
    bool ok = false;
    int size = sizeText.trimmed().toInt(&ok);
    if (!ok || size <= 0)
        size = kDefaultSize;
    return std::max(1, int(qint64(size) * surfaceWidth / kLyricsReferenceWidth));
}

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
    LyricsRenderStyle style;
    style.colour = colourFromNumberText(cells[LyricsCol::ColourNumber], Qt::white);
    style.font = QFont(cells[LyricsCol::Font]);
    style.font.setPixelSize(LyricsFontPixelSize(cells[LyricsCol::Size], surfaceWidth));
    style.font.setBold(cells[LyricsCol::Bold] == QLatin1String("cuti"));
    style.font.setItalic(cells[LyricsCol::Italic] == QLatin1String("xieti"));
    style.font.setUnderline(cells[LyricsCol::Underline] == QLatin1String("xiahuaxian"));

    const QFontMetrics metrics(style.font);
    const QSize line(metrics.horizontalAdvance(text), metrics.height());
    const QPoint place = PlaceLyricsLine(cells[LyricsCol::HorizontalPlace], cells[LyricsCol::VerticalPlace], line,
                                         QSize(surfaceWidth, surfaceHeight), current);
    style.rect = QRect(place, line);
    return style;
}

}  // namespace album
