/*
 * Moves a lyrics row's display style between the table's text cells and the struct the settings
 * window works with, and turns the stored words into Chinese list texts. Reading and storing use
 * the same columns and the same three flag words, so a stored style reads back unchanged. The text
 * functions take the stored words directly rather than the struct, and nothing here keeps state
 * between calls.
 */
#include "core/music_lyrics/style/LyricsStyleChoice.h"

#include "core/project/StoredWords.h"
#include "core/project/Table.h"
#include "core/project/TableColumns.h"

namespace album {

namespace {

const QString kBold = QStringLiteral("cuti");
const QString kItalic = QStringLiteral("xieti");
const QString kUnderline = QStringLiteral("xiahuaxian");

}  // namespace

// Empty braces keep the struct's own member initialisers, so the starting values are set there.
LyricsStyleChoice DefaultLyricsStyle() { return {}; }

LyricsStyleChoice LyricsStyleOfRow(const Table &lyrics, int row)
{
    // The cells are indexed without a check, so the row must exist and reach as far as the style
    // columns.
    const QStringList &cells = lyrics.row(row);
    LyricsStyleChoice style;
    style.colourName = cells[LyricsCol::ColourName];
    style.colourNumber = cells[LyricsCol::ColourNumber];
    style.size = cells[LyricsCol::Size];
    style.font = cells[LyricsCol::Font];
    style.bold = cells[LyricsCol::Bold] == kBold;
    style.italic = cells[LyricsCol::Italic] == kItalic;
    style.underline = cells[LyricsCol::Underline] == kUnderline;
    style.horizontal = cells[LyricsCol::HorizontalPlace];
    style.vertical = cells[LyricsCol::VerticalPlace];
    return style;
}

void StoreLyricsStyle(Table &lyrics, int row, const LyricsStyleChoice &style)
{
    lyrics.setCell(row, LyricsCol::ColourName, style.colourName);
    lyrics.setCell(row, LyricsCol::ColourNumber, style.colourNumber);
    lyrics.setCell(row, LyricsCol::Size, style.size);
    lyrics.setCell(row, LyricsCol::Font, style.font);
    // An off flag is written as a word of its own, so switching bold off replaces an earlier
    // "cuti".
    lyrics.setCell(row, LyricsCol::Bold, style.bold ? kBold : kStoredNone);
    lyrics.setCell(row, LyricsCol::Italic, style.italic ? kItalic : kStoredNone);
    lyrics.setCell(row, LyricsCol::Underline, style.underline ? kUnderline : kStoredNone);
    lyrics.setCell(row, LyricsCol::HorizontalPlace, style.horizontal);
    lyrics.setCell(row, LyricsCol::VerticalPlace, style.vertical);
}

QString LyricsFlagsText(const QString &bold, const QString &italic, const QString &underline)
{
    QString text;
    // Tags are appended in a fixed order: "cuti", "wu" and "xiahuaxian" give "[粗体][下划线]", and
    // three off flags give an empty text.
    if (bold == kBold)
        text += QStringLiteral("[粗体]");
    if (italic == kItalic)
        text += QStringLiteral("[斜体]");
    if (underline == kUnderline)
        text += QStringLiteral("[下划线]");
    return text;
}

QString LyricsHorizontalText(const QString &place)
{
    if (place == QLatin1String("zuobian"))
        return QStringLiteral("歌词左边");
    if (place == QLatin1String("juzhong"))
        return QStringLiteral("歌词居中");
    if (place == QLatin1String("youbian"))
        return QStringLiteral("歌词右边");
    return {};
}

QString LyricsVerticalText(const QString &place)
{
    if (place == QLatin1String("shangmian"))
        return QStringLiteral("歌词在上面");
    if (place == QLatin1String("zhongjian"))
        return QStringLiteral("歌词在中间");
    if (place == QLatin1String("xiamian"))
        return QStringLiteral("歌词在下面");
    return {};
}

}  // namespace album
