/*
 * Measures how far an album frame exceeds the slot box and renders the photos' slot pictures again
 * at such a factor. The photo table is walked row by row, and each new JPEG is recorded under the
 * key of the slot picture it replaces. A row that is skipped, or fails with one of the two caught
 * exceptions, adds no entry and the walk goes on.
 */
#include "core/production/LargeSlotPictures.h"

#include "core/image/JpegWriter.h"
#include "core/image/PhotoFitting.h"
#include "core/image/PictureError.h"
#include "core/photos/pictures/DecodedPhoto.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/platform/FolderOps.h"
#include "core/project/Project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace album {

double SlotDetailScale(QSize frame)
{
    if (frame.width() <= kFreeSlotBox.width() && frame.height() <= kFreeSlotBox.height())
        return 1.0;
    const double scale = std::min(double(frame.width()) / kFreeSlotBox.width(),
                                  double(frame.height()) / kFreeSlotBox.height());
    // One side alone can pass the test above: with a 1920 x 1080 box, 3840 x 720 gives min(2.0,
    // 0.67), raised here to 1.0.
    return std::max(1.0, scale);
}

DetailPictures PrepareLargeSlotPictures(const Project &project, double scale, const QString &folder,
                                        QStringList *problems)
{
    DetailPictures detail;
    detail.scale = scale;
    // Returns before the folder is emptied, so files of an earlier run stay on disk.
    if (scale <= 1.0)
        return detail;
    QDir(folder).removeRecursively();
    const Table &photos = project.PhotoTable;
    for (int r = 0; r < photos.rowCount(); ++r) {
        const QStringList row = photos.row(r);
        if (!HasSlotPicture(row))
            continue;
        const QString slotPicture = SlotPicturePath(project, row);
        QFile file(slotPicture);
        // A missing, unreadable or empty slot picture is skipped without an entry in `problems`.
        const QByteArray written = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (written.isEmpty())
            continue;
        try {
            if (!IsImportedSlotPicture(project, row, written))
                continue;
            const SlotLayout slot = SlotLayoutOfRow(row, project.settings);
            const DecodedPhoto photo(row[PhotoCol::Location], {ScaleSize(slot.drawn, scale)});
            const QString target = folder + QLatin1Char('/') + row[PhotoCol::InstanceFolder] + QLatin1Char('/')
                                   + row[PhotoCol::SlotPicture] + QStringLiteral(".jpg");
            EnsureFolder(QFileInfo(target).path());
            WriteJpeg(SlotPictureAtScale(row, project.settings, photo, scale, FacesOfRow(project, row)), target, kSlotPictureJpegQuality);
            // Recorded only after the write, so a failed render leaves no entry pointing to a
            // missing file.
            detail.files.insert(detailPictureKey(slotPicture), target);
        } catch (const PictureError &e) {
            if (problems)
                problems->append(e.path() + QStringLiteral(": ") + e.reason());
        } catch (const std::invalid_argument &) {
            // A row without a photo size has no slot picture of its own.
        }
    }
    return detail;
}

}  // namespace album
