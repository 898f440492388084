/*
 * Exchanges two table rows together with the picture files that are numbered after them. The two
 * public entry points for songs and lyrics differ only in table, folder and file prefix and share
 * one path: check the rows, rename the pictures, then move the rows. Both halves use the same
 * 0-based positions, so picture n still belongs to row n afterwards.
 */
#include "core/music_lyrics/grid/TileExchange.h"

#include "core/platform/FolderOps.h"
#include "core/project/Project.h"

#include <QFile>

namespace album {

namespace {

const QString kMusicPrefix = QStringLiteral("tp_slt_2_");
const QString kLyricsPrefix = QStringLiteral("tp_slt_3_");

void renameIfPresent(const QString &from, const QString &to)
{
    if (QFile::exists(from))
        QFile::rename(from, to);
}

bool rowsExchangeable(const Table &table, int dragged, int partner)
{
    const int rows = table.rowCount();
    return dragged != partner && dragged >= 0 && partner >= 0 && dragged < rows && partner < rows;
}

bool exchange(Project &project, Table &table, const QString &folder, const QString &prefix, int dragged, int partner)
{
    // Checked before the first rename, so a refused exchange touches no file.
    if (!rowsExchangeable(table, dragged, partner))
        return false;
    ExchangeTilePictures(folder, prefix, project.settings.Edit_kuozhanming_7, dragged, partner);
    return ExchangeTableRows(table, dragged, partner);
}

}  // namespace

void ExchangeTilePictures(const QString &folder, const QString &prefix, const QString &extension, int dragged,
                          int partner)
{
    auto picture = [&](const QString &number) { return folder + prefix + number + extension; };
    const QString parked = picture(QStringLiteral("000"));
    const QString draggedPicture = picture(QString::number(dragged + 1));
    const QString partnerPicture = picture(QString::number(partner + 1));
    // A temporary picture left behind by an interrupted exchange must not stand in for a missing one.
    DeleteFileIfExists(parked);
    // QFile::rename does not overwrite, so each step frees the name that the next one needs. For
    // rows 0 and 2: 3 goes to 000, 1 to 3, 000 to 1.
    renameIfPresent(partnerPicture, parked);
    renameIfPresent(draggedPicture, partnerPicture);
    renameIfPresent(parked, draggedPicture);
}

bool ExchangeTableRows(Table &table, int dragged, int partner)
{
    if (!rowsExchangeable(table, dragged, partner))
        return false;
    const int first = std::min(dragged, partner);
    const int second = std::max(dragged, partner);
    // Exchanging 1 and 3 in A B C D gives A D B C here and A D C B after the second move. The
    // first move pushed the earlier row down by one, hence first + 1.
    table.moveRow(second, first);       // the later row in front of the earlier one
    table.moveRow(first + 1, second);   // and the earlier one into the later one's place
    table.renumber();
    return true;
}

bool ExchangeSongs(Project &project, int dragged, int partner)
{
    return exchange(project, project.MusicTable, project.paths().musicTiles(), kMusicPrefix, dragged, partner);
}

bool ExchangeLyrics(Project &project, int dragged, int partner)
{
    return exchange(project, project.LyricsTable, project.paths().lyricsTiles(), kLyricsPrefix, dragged, partner);
}

}  // namespace album
