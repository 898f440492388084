/*
 * Turns rows of the stored music and lyrics tables into the text lines of the visible lists. The
 * build functions create a table from the captions and append one converted row per stored row.
 * Captions and row values are matched by position only, so a column change has to be made in both.
 */
#include "core/music_lyrics/MusicLyricsLists.h"

#include "core/music_lyrics/style/LyricsStyleChoice.h"
#include "core/project/StoredWords.h"
#include "core/project/TableColumns.h"

namespace album {

namespace {

// Replaces the stored marker for no binding with the readable text; a real partner name passes
// through unchanged.
QString boundOr(const QString &name, const QString &unbound) { return name == kStoredNone ? unbound : name; }

}  // namespace

QStringList musicListCaptions()
{
    return {QStringLiteral("序号"), QStringLiteral("音乐文件名"), QStringLiteral("音乐类型"),
            QStringLiteral("音乐时间"), QStringLiteral("音乐文件位置"), QStringLiteral("绑定歌词")};
}

// The order is that of LyricsListCol, which differs from the stored LyricsCol columns.
QStringList lyricsListCaptions()
{
    return {QStringLiteral("序号"),       QStringLiteral("歌词文件名"), QStringLiteral("歌词类型"),
            QStringLiteral("歌词文件位置"), QStringLiteral("绑定音乐"),   QStringLiteral("歌词颜色"),
            QStringLiteral("歌词大小"),     QStringLiteral("歌词字体"),   QStringLiteral("歌词字体类型"),
            QStringLiteral("歌词左中右"),   QStringLiteral("歌词上中下")};
}

QStringList MusicListRow(int number, const QStringList &musicRow)
{
    return {QString::number(number),
            musicRow[MusicCol::FileName],
            musicRow[MusicCol::Type],
            musicRow[MusicCol::Duration],
            musicRow[MusicCol::Location],
            boundOr(musicRow[MusicCol::BoundLyricsName], QStringLiteral("未绑定歌词"))};
}

QStringList LyricsListRow(int number, const QStringList &lyricsRow)
{
    // Eleven values, one per caption. The bold, italic and underline cells are merged into the
    // single Flags text, and the two place cells are translated into words.
    return {QString::number(number),
            lyricsRow[LyricsCol::FileName],
            lyricsRow[LyricsCol::Type],
            lyricsRow[LyricsCol::Location],
            boundOr(lyricsRow[LyricsCol::BoundMusicName], QStringLiteral("未绑定音乐")),
            lyricsRow[LyricsCol::ColourName],
            lyricsRow[LyricsCol::Size],
            lyricsRow[LyricsCol::Font],
            LyricsFlagsText(lyricsRow[LyricsCol::Bold], lyricsRow[LyricsCol::Italic], lyricsRow[LyricsCol::Underline]),
            LyricsHorizontalText(lyricsRow[LyricsCol::HorizontalPlace]),
            LyricsVerticalText(lyricsRow[LyricsCol::VerticalPlace])};
}

Table BuildMusicList(const Table &music)
{
    Table list(musicListCaptions());
    // The shown number comes from the position, so table row 0 reads "1" whatever its own number
    // cell holds.
    for (int r = 0; r < music.rowCount(); ++r)
        list.appendRow(MusicListRow(r + 1, music.row(r)));
    return list;
}

Table BuildLyricsList(const Table &lyrics)
{
    Table list(lyricsListCaptions());
    for (int r = 0; r < lyrics.rowCount(); ++r)
        list.appendRow(LyricsListRow(r + 1, lyrics.row(r)));
    return list;
}

}  // namespace album
