/*
 * Renames numbered picture files on disk in two passes through parked names, so a picture can take
 * a number that another one still holds.
 */
#include "core/music_lyrics/deletion/TilePictureRenumbering.h"

#include "core/platform/FolderOps.h"

#include <QFile>

namespace album {

namespace {

void moveIfPresent(const QString &from, const QString &to)
{
    if (!QFile::exists(from))
        return;
    // QFile::rename does not overwrite, so an old file at the target would block the move.
    DeleteFileIfExists(to);
    QFile::rename(from, to);
}

}  // namespace

void RenumberTilePictures(const QString &folder, const QString &prefix, const QString &extension, int rowCount,
                          int deleted, const QStringList &oldNumbers)
{
    auto picture = [&](const QString &n) { return folder + prefix + n + extension; };
    auto parked = [&](const QString &n) { return folder + n + QLatin1Char('_') + prefix + n + extension; };

    DeleteFileIfExists(picture(QString::number(deleted + 1)));
    for (int n = 1; n <= rowCount; ++n)
        moveIfPresent(picture(QString::number(n)), parked(QString::number(n)));
    // With deleted 1 and oldNumbers 1, 3, parked 3 becomes picture 2.
    for (int i = 0; i < oldNumbers.size(); ++i)
        moveIfPresent(parked(oldNumbers[i]), picture(QString::number(i + 1)));
}

}  // namespace album
