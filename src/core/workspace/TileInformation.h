#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace album {

class Table;

// What a tile information window shows for one row of its table: labelled
// values and two hint lines.
struct TileInformation {
    struct Line {
        QString label;
        QString value;
    };
    QVector<Line> lines;
    QStringList hints;
};

// The photo window ("相片控件渐变提示信息") for PhotoTable row `row` (from 0).
// Each of the three gives nothing for a row the table does not have or for a
// table narrower than its kind.
TileInformation photoInformation(const Table &photoTable, int row);
// The music window ("音乐控件渐变提示信息") for MusicTable row `row`.
TileInformation musicInformation(const Table &musicTable, int row);
// The lyrics window ("歌词控件渐变提示信息") for LyricsTable row `row`.
TileInformation lyricsInformation(const Table &lyricsTable, int row);

// The three tile information windows, one for each content area.
enum class TileKind { Photo, Music, Lyrics };

// The window's title: "相片控件渐变提示信息", "音乐控件渐变提示信息", "歌词控件渐变提示信息".
QString tileInformationTitle(TileKind kind);
// What the window of `kind` shows for `row` of its table (empty when there is no such row).
TileInformation tileInformation(TileKind kind, const Table &table, int row);

// The tile index at the end of a tile's name ("Imagem_12" -> 12); -1 when
// the name does not end in a number.
int tileIndexFromName(const QString &name);

}  // namespace album
