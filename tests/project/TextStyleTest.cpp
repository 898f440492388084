/*
 * Checks how a text style is read from the cells of a table row. textStyleFromRow takes the row,
 * the column set of its table, the flag words of that table and a default style. Cells for font,
 * size and colour fall back to the default when they cannot be used, but a flag cell is either its
 * "on" word or off. The rows are built by hand, so no table or project is needed.
 */
#include "core/project/TableColumns.h"
#include "core/project/TextStyle.h"

#include <QFont>
#include <QStringList>

#include <gtest/gtest.h>

namespace album {
namespace {

// A caption row with the given style cells and nothing else.
QStringList captionRow(const QString &font, const QString &size, const QString &bold, const QString &italic,
                       const QString &underline, const QString &colour)
{
    // The row has its full width and empty cells, so style cells can be set by column number.
    QStringList row(CaptionCol::Count, QString());
    row[CaptionCol::FontName] = font;
    row[CaptionCol::FontSize] = size;
    row[CaptionCol::Bold] = bold;
    row[CaptionCol::Italic] = italic;
    row[CaptionCol::Underline] = underline;
    row[CaptionCol::ColourNumber] = colour;
    return row;
}

TextStyle someDefaults()
{
    TextStyle style;
    style.fontFamily = QStringLiteral("黑体");
    style.size = 25;
    // Bold is on here so that a flag read as off can be told from a default that was kept.
    style.bold = true;
    style.colour = QColor(0, 0, 255);
    return style;
}

TEST(TextStyleTest, StoredCellsAreRead)
{
    // 65280 is 0xFF00: only the middle byte is set, and that byte is green, hence QColor(0, 255,
    // 0) below.
    const QStringList row = captionRow(QStringLiteral("宋体"), QStringLiteral("30"), QStringLiteral("cuti"),
                                       QStringLiteral("xieti"), QStringLiteral("xiahuaxian"), QStringLiteral("65280"));
    const TextStyle style = textStyleFromRow(row, kCaptionStyleColumns, kSpelledFontFlags, someDefaults());
    EXPECT_EQ(style.fontFamily, "宋体");
    EXPECT_EQ(style.size, 30);
    EXPECT_TRUE(style.bold);
    EXPECT_TRUE(style.italic);
    EXPECT_TRUE(style.underline);
    EXPECT_EQ(style.colour, QColor(0, 255, 0));  // 0x00BBGGRR

    QFont font;
    style.applyFontFlags(font);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
}

TEST(TextStyleTest, EachTableHasItsOwnFlagWords)
{
    // Lyrics and captions spell the flag out as "cuti", while karaoke rows use a capital "T".
    // Neither word works in the other table, so the flag set passed in must belong to the table
    // the row comes from.
    const struct {
        const char *word;
        bool spelledOn;  // as a lyrics or caption flag
        bool karaokeOn;  // as a karaoke flag
    } cases[] = {{"cuti", true, false}, {"T", false, true}, {"t", false, false},
                 {"0", false, false},   {"wu", false, false}, {"", false, false}};
    for (const auto &c : cases) {
        const QString word = QString::fromLatin1(c.word);
        QStringList row(KaraokeCol::Count, QString());
        row[KaraokeCol::Bold] = word;
        // The default is bold, so a false result shows that an unknown word switches the flag off
        // and does not keep the default.
        EXPECT_EQ(textStyleFromRow(row, kKaraokeStyleColumns, kKaraokeFontFlags, someDefaults()).bold, c.karaokeOn)
            << c.word;
        QStringList lyrics(LyricsCol::Count, QString());
        lyrics[LyricsCol::Bold] = word;
        EXPECT_EQ(textStyleFromRow(lyrics, kLyricsStyleColumns, kSpelledFontFlags, someDefaults()).bold, c.spelledOn)
            << c.word;
    }
}

TEST(TextStyleTest, UnreadableCellsKeepTheDefaults)
{
    // Spaces around a number are ignored, but "12px" is not read as 12. Zero and negative sizes
    // count as unreadable, so they also give the default 25.
    const struct {
        const char *size;
        int expected;
    } sizes[] = {{"12", 12}, {" 12 ", 12}, {"abc", 25}, {"0", 25}, {"-3", 25}, {"", 25}, {"12px", 25}};
    for (const auto &c : sizes) {
        const QStringList row = captionRow(QString(), QString::fromLatin1(c.size), QString(), QString(), QString(),
                                           QStringLiteral("white"));
        const TextStyle style = textStyleFromRow(row, kCaptionStyleColumns, kSpelledFontFlags, someDefaults());
        EXPECT_EQ(style.size, c.expected) << c.size;
        EXPECT_EQ(style.fontFamily, "黑体") << "an empty face keeps the default";
        EXPECT_EQ(style.colour, QColor(0, 0, 255)) << "a colour that is not a number keeps the default";
        EXPECT_FALSE(style.bold) << "an empty flag cell is off whatever the default";
    }
    // The second argument is the size to use when the cell cannot be read.
    EXPECT_EQ(textSizeFromCell(QStringLiteral("7"), 10), 7);
    EXPECT_EQ(textSizeFromCell(QStringLiteral("big"), 10), 10);
}

TEST(TextStyleTest, ShortRowReadsAsEmptyCells)
{
    // The row has a single cell, so the style columns lie past its end. They must read as empty
    // cells and not fail on the index.
    const QStringList row{QStringLiteral("only the text")};
    const TextStyle style = textStyleFromRow(row, kCaptionStyleColumns, kSpelledFontFlags, someDefaults());
    EXPECT_EQ(style.fontFamily, "黑体");
    EXPECT_EQ(style.size, 25);
    EXPECT_FALSE(style.bold);
    EXPECT_FALSE(style.italic);
    EXPECT_FALSE(style.underline);
    EXPECT_EQ(style.colour, QColor(0, 0, 255));
}

}  // namespace
}  // namespace album
