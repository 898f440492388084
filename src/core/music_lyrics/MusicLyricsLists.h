#pragma once

#include "core/project/Table.h"

#include <QStringList>

namespace album {

// The visible music list: one line per music-table row, in table order.
namespace MusicListCol {
enum : int { Number, FileName, Type, Duration, Location, BoundLyrics, Count };
}
QStringList musicListCaptions();

// The visible lyrics list: one line per lyrics-table row, in table order.
namespace LyricsListCol {
enum : int {
    Number, FileName, Type, Location, BoundMusic, ColourName, Size, Font, Flags, HorizontalPlace, VerticalPlace,
    Count
};
}
QStringList lyricsListCaptions();

// The line of music row `musicRow` at 1-based position `number`; an unbound
// song reads "未绑定歌词".
QStringList MusicListRow(int number, const QStringList &musicRow);
// The line of lyrics row `lyricsRow`; an unbound lyrics row reads "未绑定音乐".
QStringList LyricsListRow(int number, const QStringList &lyricsRow);

// The whole visible lists, built afresh from their tables.
Table BuildMusicList(const Table &music);
Table BuildLyricsList(const Table &lyrics);

}  // namespace album
