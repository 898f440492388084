#pragma once

#include <QString>

namespace album {

class Table;

// The display style of one lyrics row as the lyrics settings window chooses
// it. The row keeps it in its style cells as text: the colour by name and by
// 0x00BBGGRR number, the size, the font, "cuti"/"xieti"/"xiahuaxian" or "wu",
// and the place words "zuobian"/"juzhong"/"youbian" and
// "shangmian"/"zhongjian"/"xiamian".
struct LyricsStyleChoice {
    QString colourName = QStringLiteral("clWhite");
    QString colourNumber = QStringLiteral("16777215");
    QString size = QStringLiteral("10");
    QString font = QStringLiteral("黑体");
    bool bold = true;
    bool italic = false;
    bool underline = false;
    QString horizontal = QStringLiteral("juzhong");
    QString vertical = QStringLiteral("xiamian");
};

// The style every lyrics row starts with.
LyricsStyleChoice DefaultLyricsStyle();

// The style stored in lyrics row `row`; a flag cell holding anything but its
// own word reads as off.
LyricsStyleChoice LyricsStyleOfRow(const Table &lyrics, int row);

// Writes `style` into the style cells of lyrics row `row`.
void StoreLyricsStyle(Table &lyrics, int row, const LyricsStyleChoice &style);

// The visible lyrics list's texts of the style cells: "[粗体]", "[斜体]" and
// "[下划线]" for the flags that are on; "歌词左边"/"歌词居中"/"歌词右边"; and
// "歌词在上面"/"歌词在中间"/"歌词在下面" (empty for an unknown word).
QString LyricsFlagsText(const QString &bold, const QString &italic, const QString &underline);
QString LyricsHorizontalText(const QString &place);
QString LyricsVerticalText(const QString &place);

}  // namespace album
