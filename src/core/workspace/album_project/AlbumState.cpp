/*
 * Feeds six tables, the saved settings and output, the opening video path and the slot pictures'
 * file stamps into one SHA-1 hash. The order is fixed, since the same data in another order would
 * give another digest.
 */
#include "core/workspace/album_project/AlbumState.h"

#include "core/photos/pictures/SlotPicture.h"
#include "core/project/Project.h"
#include "core/project/album_file/FingerprintCache.h"
#include "core/project/album_file/SavedSettings.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace album {

namespace {

void addTable(QCryptographicHash &hash, const Table &table)
{
    // The row count marks where a table begins, so even an empty one adds "0".
    hash.addData(QByteArray::number(table.rowCount()));
    for (const QStringList &row : table.rows()) {
        for (const QString &cell : row) {
            hash.addData(cell.toUtf8());
            // Without an end mark, the cells "ab", "c" and "a", "bc" would hash alike.
            hash.addData(QByteArrayView("\x1f", 1));
        }
        hash.addData(QByteArrayView("\x1e", 1));
    }
}

}  // namespace

QByteArray AlbumState(const Project &project)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const Table *table : {&project.PhotoTable, &project.MusicTable, &project.LyricsTable,
                               &project.KaraokeStyleTable, &project.CaptionTable, &project.PictureEffectTable})
        addTable(hash, *table);
    hash.addData(QJsonDocument(SavedSettings(project.settings)).toJson(QJsonDocument::Compact));
    hash.addData(QJsonDocument(SavedOutput(project.settings)).toJson(QJsonDocument::Compact));
    hash.addData(project.settings.OpeningVideoPath.toUtf8());
    for (const QStringList &row : project.PhotoTable.rows()) {
        if (!HasSlotPicture(row))
            continue;
        // A stamp stands in for the picture's contents, which keeps this from reading every image.
        hash.addData(FileStamp({SlotPicturePath(project, row)}));
    }
    return hash.result();
}

}  // namespace album
