#include "core/workspace/album_project/AlbumSaving.h"

#include "core/image/PictureError.h"
#include "core/platform/FolderOps.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/project/Project.h"
#include "core/project/album_file/AlbumSnapshot.h"
#include "core/project/album_file/ProjectFile.h"
#include "core/workspace/album_project/AlbumAutosave.h"


#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <stdexcept>

namespace album {

namespace {

// Whether the slot picture of `row` was cropped by hand (or otherwise is not
// the import's): then only a copy of it keeps it. A photo that cannot be
// read now cannot tell, so its slot picture is kept too.
bool keepsItsOwnSlotPicture(const Project &project, const QStringList &row, const QByteArray &written)
{
    try {
        return !IsImportedSlotPicture(project, row, written);
    } catch (const PictureError &) {
        return true;
    } catch (const std::invalid_argument &) {
        return true;
    }
}

// Adds the hand-made slot pictures of the album's photos to `snapshot`.
void addCrops(const Project &project, AlbumSnapshot &snapshot, FingerprintCache *cache)
{
    QJsonArray photos = snapshot.document.sections.value(QStringLiteral("photos")).toArray();
    for (int r = 0; r < project.PhotoTable.rowCount() && r < photos.size(); ++r) {
        const QStringList &row = project.PhotoTable.row(r);
        if (!HasSlotPicture(row))
            continue;
        const QString slotPicture = SlotPicturePath(project, row);
        // Deciding needs the photo decoded and drawn again: done once while
        // neither file changes.
        const QStringList files{slotPicture, row[PhotoCol::Location]};
        const QString key = QStringLiteral("own slot picture ") + slotPicture + QLatin1Char('|') + row.join(QLatin1Char('|'));
        std::optional<bool> own = cache ? cache->fact(key, files) : std::nullopt;
        if (!own) {
            QFile file(slotPicture);
            const QByteArray written = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            own = !written.isEmpty() && keepsItsOwnSlotPicture(project, row, written);
            if (cache)
                cache->setFact(key, files, *own);
        }
        if (!*own)
            continue;
        MediaReference crop;
        crop.id = QStringLiteral("m%1").arg(snapshot.document.media.size() + 1);
        crop.kind = MediaKind::Crop;
        if (!FingerprintFile(slotPicture, &crop.size, &crop.sha256, cache))
            continue;
        crop.packed = QStringLiteral("crops/%1-%2.jpg").arg(r + 1).arg(row[PhotoCol::SlotPicture]);
        snapshot.document.media.append(crop);
        snapshot.packed.append({crop.packed, slotPicture});
        QJsonObject photo = photos.at(r).toObject();
        photo.insert(QStringLiteral("cropMedia"), crop.id);
        photos.replace(r, photo);
    }
    snapshot.document.sections.insert(QStringLiteral("photos"), photos);
}

}  // namespace

QString SaveFailedMessage(const QString &projectFile, const QString &reason)
{
    return QStringLiteral("无法保存相册工程：%1（%2）").arg(QFileInfo(projectFile).fileName(), reason);
}

bool SaveAlbumProject(const Project &project, const QString &projectFile, bool pack, QString *message,
                      const QString &belongsTo, FingerprintCache *cache)
{
    AlbumSnapshot snapshot;
    QString reason;
    // The program's own files of an opened project go into a file the user
    // keeps; its autosave, beside them, refers to them where they are.
    const bool ownFile = IsInFolder(projectFile, ProjectStateFolder(project.paths()));
    const QString packBelow = ownFile ? QString() : ProjectUnpackFolder(project.paths());
    if (!SnapshotAlbum(project, projectFile, pack, &snapshot, &reason, cache, packBelow)) {
        *message = SaveFailedMessage(projectFile, reason);
        return false;
    }
    addCrops(project, snapshot, cache);
    if (!belongsTo.isEmpty())
        snapshot.document.sections.insert(QStringLiteral("session"),
                                          QJsonObject{{QStringLiteral("projectFile"), belongsTo}});
    if (!WriteProjectArchive(projectFile, WriteAlbumDocument(snapshot.document), snapshot.packed, &reason)) {
        *message = SaveFailedMessage(projectFile, reason);
        return false;
    }
    return true;
}

}  // namespace album
