/*
 * Turns one row of the photo, music or lyrics table into the labelled lines and hints of its
 * information window. tileInformation picks the builder by kind; each builder checks row and
 * column count before reading cells, then translates stored words into display text. The functions
 * keep no data between calls and only read the tables. tileIndexFromName obtains an index from a
 * tile's name.
 */
#include "core/workspace/TileInformation.h"

#include "core/project/Table.h"
#include "core/project/TableColumns.h"

#include <QRegularExpression>

namespace album {

namespace {

QString orientationText(const QString &word)
{
    if (word == QLatin1String("heng_zhao"))
        return QStringLiteral("横照相片");
    if (word == QLatin1String("shu_zhao"))
        return QStringLiteral("竖照相片");
    // An unknown orientation word is shown as it is stored.
    return word;
}

// The stored word "wu" marks a missing partner and is shown as "无"; other names pass through
// unchanged.
QString boundText(const QString &name) { return name == QLatin1String("wu") ? QStringLiteral("无") : name; }

}  // namespace

TileInformation photoInformation(const Table &photoTable, int row)
{
    // The column check guards the fixed cell indexes below; a table that is too narrow gives an
    // empty result instead of a read past the row's end.
    if (row < 0 || row >= photoTable.rowCount() || photoTable.columnCount() < PhotoCol::Count)
        return {};
    const QStringList &cells = photoTable.row(row);
    return {{{QStringLiteral("横照竖照："), orientationText(cells[PhotoCol::Orientation])},
             {QStringLiteral("相片尺寸："), cells[PhotoCol::Width] + QLatin1Char('*') + cells[PhotoCol::Height]},
             {QStringLiteral("相片类型："), cells[PhotoCol::Type].toUpper()},
             {QStringLiteral("相片序号："), QString::number(row + 1)},
             {QStringLiteral("相片名称："), cells[PhotoCol::FileName]}},
            {QStringLiteral("提示：按住鼠标左键可以调整相片位置顺序"), QStringLiteral("鼠标双击照片，预览效果")}};
}

TileInformation musicInformation(const Table &musicTable, int row)
{
    if (row < 0 || row >= musicTable.rowCount() || musicTable.columnCount() < MusicCol::Count)
        return {};
    const QStringList &cells = musicTable.row(row);
    // The binding state comes from the partner's key, while the name line below uses the separate
    // name cell; both have to be updated together for the window to agree with itself.
    const bool unbound = cells[MusicCol::BoundLyricsKey] == QLatin1String("wu");
    return {{{QStringLiteral("音乐时长："), cells[MusicCol::Duration]},
             {QStringLiteral("绑定状态："), unbound ? QStringLiteral("未绑定歌词") : QStringLiteral("已绑定歌词")},
             {QStringLiteral("音乐类型："), cells[MusicCol::Type].toUpper()},
             {QStringLiteral("绑定歌词："), boundText(cells[MusicCol::BoundLyricsName])},
             {QStringLiteral("音乐序号："), QString::number(row + 1)},
             {QStringLiteral("音乐名称："), cells[MusicCol::FileName]}},
            {QStringLiteral("提示：按住鼠标左键可以调整音乐位置顺序"), QStringLiteral("鼠标双击音乐，即可预览音乐")}};
}

TileInformation lyricsInformation(const Table &lyricsTable, int row)
{
    if (row < 0 || row >= lyricsTable.rowCount() || lyricsTable.columnCount() < LyricsCol::Count)
        return {};
    const QStringList &cells = lyricsTable.row(row);
    // As for music, the key decides the state and the name cell only supplies the text.
    const bool unbound = cells[LyricsCol::BoundMusicKey] == QLatin1String("wu");
    return {{{QStringLiteral("歌词类型："), cells[LyricsCol::Type].toUpper()},
             {QStringLiteral("绑定状态："), unbound ? QStringLiteral("未绑定音乐") : QStringLiteral("已绑定音乐")},
             {QStringLiteral("歌词序号："), QString::number(row + 1)},
             {QStringLiteral("绑定音乐："), boundText(cells[LyricsCol::BoundMusicName])},
             {QStringLiteral("歌词名称："), cells[LyricsCol::FileName]}},
            {QStringLiteral("提示：按住鼠标左键可以调整歌词位置顺序"), QStringLiteral("鼠标双击歌词，即可预览歌词效果")}};
}

QString tileInformationTitle(TileKind kind)
{
    switch (kind) {
    case TileKind::Photo:
        return QStringLiteral("相片控件渐变提示信息");
    case TileKind::Music:
        return QStringLiteral("音乐控件渐变提示信息");
    case TileKind::Lyrics:
        return QStringLiteral("歌词控件渐变提示信息");
    }
    // Reached only by a value outside the enum, which gives an empty title.
    return {};
}

// The table has to match the kind: the builders test only its size, so another table with enough
// columns would be read with the wrong column meanings.
TileInformation tileInformation(TileKind kind, const Table &table, int row)
{
    switch (kind) {
    case TileKind::Photo:
        return photoInformation(table, row);
    case TileKind::Music:
        return musicInformation(table, row);
    case TileKind::Lyrics:
        return lyricsInformation(table, row);
    }
    return {};
}

int tileIndexFromName(const QString &name)
{
    // The pattern takes the whole run of digits at the end: "a1_12" gives 12, while "12a" has no
    // match. Being static, it is built once and reused.
    static const QRegularExpression trailingNumber(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch match = trailingNumber.match(name);
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const int index = match.captured(1).toInt(&ok);
    // Digits too large for an int, such as "99999999999", fail the conversion and give -1, just
    // like a name without a number.
    return ok ? index : -1;
}

}  // namespace album
