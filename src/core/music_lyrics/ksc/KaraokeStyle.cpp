#include "core/music_lyrics/ksc/KaraokeStyle.h"

#include "core/platform/ColourNumber.h"
#include "core/project/TableColumns.h"

namespace album {

KaraokeStyle karaokeStyleFromRow(const QStringList &row)
{
    KaraokeStyle style;
    const auto cell = [&row](int column) { return column < row.size() ? row[column] : QString(); };
    const QString font = cell(KaraokeCol::Font);
    if (!font.isEmpty())
        style.fontName = font;
    bool numeric = false;
    const int size = cell(KaraokeCol::Size).trimmed().toInt(&numeric);
    if (numeric && size > 0)
        style.size = size;
    style.bold = cell(KaraokeCol::Bold) == QLatin1String("T");
    style.italic = cell(KaraokeCol::Italic) == QLatin1String("T");
    style.underline = cell(KaraokeCol::Underline) == QLatin1String("T");
    style.unsungColour = colourFromNumberText(cell(KaraokeCol::ColourNumber), style.unsungColour);
    style.sungColour = colourFromNumberText(cell(KaraokeCol::WipeColourNumber), style.sungColour);
    style.chineseScript = cell(KaraokeCol::Script);
    style.location = cell(KaraokeCol::Location);
    return style;
}

}  // namespace album
