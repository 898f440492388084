/*
 * Fills three in-memory tables with fixed rows for tests that display photo, music and lyrics
 * details. The rows cover differing states: three orientation words, and songs and lyrics with and
 * without a binding. The music and lyrics tables belong together, because the key "7" and the name
 * "song.lrc" occur in both.
 */
#include "TileTables.h"

#include "core/project/TableColumns.h"

namespace album::test {

Table tilePhotoTable()
{
    Table table(photoTableCaptions());
    const auto add = [&table](const char *name, const char *type, const char *w, const char *h,
                              const char *orientation) {
        // Columns not set here stay empty strings, so a test that needs another photo column must
        // fill it.
        QStringList cells(PhotoCol::Count);
        cells[PhotoCol::FileName] = QString::fromUtf8(name);
        cells[PhotoCol::Location] = QStringLiteral("/home/me/相片/") + cells[PhotoCol::FileName];
        cells[PhotoCol::Type] = QString::fromUtf8(type);
        cells[PhotoCol::Width] = QString::fromUtf8(w);
        cells[PhotoCol::Height] = QString::fromUtf8(h);
        cells[PhotoCol::Orientation] = QString::fromUtf8(orientation);
        table.appendRow(cells);
    };
    add("海边.jpg", ".jpg", "4000", "3000", "heng_zhao");
    add("girl.JPEG", ".jpeg", "1080", "1920", "shu_zhao");
    add("odd.jpg", ".Jpg", "800", "800", "fang_zhao");
    // Comes after the last append so that it covers the three rows.
    table.renumber();
    return table;
}

Table tileMusicTable()
{
    Table table(musicTableCaptions());
    // Cells are given by position and must follow the caption order. The sixth cell is the playing
    // time at 25 per second: 03:45 is 225 s, giving 5625, and 04:02 is 242 s, giving 6050. Change
    // both together.
    table.appendRow({QStringLiteral("1"), QStringLiteral("月亮.mp3"), QStringLiteral(".mp3"),
                     QStringLiteral("/m/月亮.mp3"), QStringLiteral("03:45"), QStringLiteral("5625"),
                     QStringLiteral("wu"), QStringLiteral("wu")});
    table.appendRow({QStringLiteral("2"), QStringLiteral("song.MP3"), QStringLiteral(".mp3"),
                     QStringLiteral("/m/song.MP3"), QStringLiteral("04:02"), QStringLiteral("6050"),
                     QStringLiteral("7"), QStringLiteral("song.lrc")});
    return table;
}

Table tileLyricsTable()
{
    Table table(lyricsTableCaptions());
    QStringList unbound(LyricsCol::Count);
    unbound[LyricsCol::Number] = QStringLiteral("1");
    unbound[LyricsCol::FileName] = QStringLiteral("月亮.lrc");
    unbound[LyricsCol::Type] = QStringLiteral(".lrc");
    unbound[LyricsCol::BoundMusicKey] = QStringLiteral("wu");
    unbound[LyricsCol::BoundMusicName] = QStringLiteral("wu");
    table.appendRow(unbound);
    // Copying keeps the type and the empty cells of the first row; cells set on the first row
    // after this point would not carry over.
    QStringList shared = unbound;
    shared[LyricsCol::Number] = QStringLiteral("2");
    shared[LyricsCol::FileName] = QStringLiteral("song.lrc");
    shared[LyricsCol::BoundMusicKey] = QStringLiteral("7");
    // Fixed text, not counted from the music table, where one row carries key 7.
    shared[LyricsCol::BoundMusicName] = QStringLiteral("绑定2个音乐");
    table.appendRow(shared);
    return table;
}

}  // namespace album::test
