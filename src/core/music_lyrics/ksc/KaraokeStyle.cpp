/*
 * Builds a karaoke style from one table row, laid over the struct's defaults.
 */
#include "core/music_lyrics/ksc/KaraokeStyle.h"

#include "core/platform/ColourNumber.h"
#include "core/project/TableColumns.h"

namespace album {

KaraokeStyle karaokeStyleFromRow(const QStringList &row)
{
    KaraokeStyle style;
    style.text = textStyleFromRow(row, kKaraokeStyleColumns, kKaraokeFontFlags, style.text);
    style.sungColour = colourFromNumberText(row.value(KaraokeCol::WipeColourNumber), style.sungColour);
    // No fallback here: a missing cell gives an empty string, which replaces the default "jianti".
    style.chineseScript = row.value(KaraokeCol::Script);
    style.location = row.value(KaraokeCol::Location);
    return style;
}

}  // namespace album
