#pragma once

#include "core/project/TableColumns.h"

#include <QColor>
#include <QLatin1String>
#include <QString>
#include <QStringList>

class QFont;

namespace album {

// The look of a line of text as a table row stores it: the lyrics, the
// captions and the karaoke scripts all keep a font face, a size, the bold,
// italic and underline flags and a colour number in their style cells.
struct TextStyle {
    QString fontFamily;
    int size = 0;  // points as stored; each table says for which panel width
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour = Qt::white;

    // Sets the bold, italic and underline of `font` to these.
    void applyFontFlags(QFont &font) const;
};

// Where a table keeps the style cells of a row.
struct TextStyleColumns {
    int fontFamily;
    int size;
    int bold;
    int italic;
    int underline;
    int colourNumber;
};

inline constexpr TextStyleColumns kLyricsStyleColumns{LyricsCol::Font,   LyricsCol::Size,      LyricsCol::Bold,
                                                      LyricsCol::Italic, LyricsCol::Underline, LyricsCol::ColourNumber};
inline constexpr TextStyleColumns kCaptionStyleColumns{CaptionCol::FontName, CaptionCol::FontSize,
                                                       CaptionCol::Bold,     CaptionCol::Italic,
                                                       CaptionCol::Underline, CaptionCol::ColourNumber};
// The colour of a karaoke row is the colour of the lyrics not yet sung.
inline constexpr TextStyleColumns kKaraokeStyleColumns{KaraokeCol::Font,   KaraokeCol::Size,      KaraokeCol::Bold,
                                                       KaraokeCol::Italic, KaraokeCol::Underline, KaraokeCol::ColourNumber};

// The word a table stores in a flag cell that is on; anything else is off.
struct FontFlagWords {
    QLatin1String bold;
    QLatin1String italic;
    QLatin1String underline;
};

// The lyrics and caption tables spell their flags out; the karaoke style
// table stores "T" for each.
inline constexpr FontFlagWords kSpelledFontFlags{QLatin1String("cuti"), QLatin1String("xieti"),
                                                 QLatin1String("xiahuaxian")};
inline constexpr FontFlagWords kKaraokeFontFlags{QLatin1String("T"), QLatin1String("T"), QLatin1String("T")};

// The size in a size cell; `fallback` when the cell is not a positive number.
int textSizeFromCell(const QString &cell, int fallback);

// The style stored in `row`. A cell past the end of the row reads as empty.
// An empty face, a size that is not a positive number and a colour that is
// not a number keep the value of `defaults`; the flags are read as they are.
TextStyle textStyleFromRow(const QStringList &row, const TextStyleColumns &columns, const FontFlagWords &flags,
                           const TextStyle &defaults);

}  // namespace album
