/*
 * Builds a text style from a table row and applies its flags to a font. The caller passes the
 * column numbers and flag words, so tables with different layouts can share the code.
 */
#include "core/project/TextStyle.h"

#include "core/platform/ColourNumber.h"

#include <QFont>

namespace album {

void TextStyle::applyFontFlags(QFont &font) const
{
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
}

// Surrounding blanks are ignored: " 24 " gives 24, while "0", "-3" or "big" gives the fallback.
int textSizeFromCell(const QString &cell, int fallback)
{
    bool numeric = false;
    const int size = cell.trimmed().toInt(&numeric);
    return numeric && size > 0 ? size : fallback;
}

TextStyle textStyleFromRow(const QStringList &row, const TextStyleColumns &columns, const FontFlagWords &flags,
                           const TextStyle &defaults)
{
    TextStyle style = defaults;
    // value() returns an empty string for a column the row lacks, so short rows keep the default
    // family.
    const QString family = row.value(columns.fontFamily);
    if (!family.isEmpty())
        style.fontFamily = family;
    style.size = textSizeFromCell(row.value(columns.size), defaults.size);
    // The flags come from the row alone; the defaults' bold, italic and underline are always
    // overwritten.
    style.bold = row.value(columns.bold) == flags.bold;
    style.italic = row.value(columns.italic) == flags.italic;
    style.underline = row.value(columns.underline) == flags.underline;
    style.colour = colourFromNumberText(row.value(columns.colourNumber), defaults.colour);
    return style;
}

}  // namespace album
