/*
 * Replaces a slot picture with one made from a chosen part of the photo. The part is clamped,
 * checked and trimmed before the photo is decoded; then it is cut out of the decode, scaled to the
 * drawn area and put on the canvas, and the file is written last. Reading and writing fail
 * separately, each with its own message, and no table cell is changed here.
 */
#include "core/photos/crop/SlotRecrop.h"

#include "core/photos/crop/CropTexts.h"
#include "core/photos/crop/SlotCrop.h"
#include "core/image/AreaResample.h"
#include "core/image/JpegWriter.h"
#include "core/image/PictureError.h"
#include "core/image/RenderingCanvas.h"
#include "core/photos/pictures/DecodedPhoto.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace album {

namespace {

// The decode size that gives `part` of a photo of `photo` at least `shown`
// pixels: the whole photo scaled by shown / part, at most the photo itself.
QSize decodeSizeFor(QRect part, QSize shown, QSize photo)
{
    // Rounding up keeps the part from falling short: a part 2000 wide of a photo 4000 wide, shown
    // 1000 wide, asks for a decode 2000 wide.
    const auto side = [](qint64 shownSide, qint64 photoSide, qint64 partSide) {
        return int(std::clamp<qint64>((shownSide * photoSide + partSide - 1) / partSide, 1, photoSide));
    };
    return QSize(side(shown.width(), photo.width(), part.width()), side(shown.height(), photo.height(), part.height()));
}

// `part` of a photo of `photo` in the pixels of a decode of it.
QRect inDecode(QRect part, QSize photo, QSize decode)
{
    const double sx = double(decode.width()) / photo.width();
    const double sy = double(decode.height()) / photo.height();
    // Edges are rounded rather than widths, and the clamps leave at least one pixel inside the
    // decode: at a scale of 0.5, x 1000 and width 2000 become 500 to 1500.
    const int left = std::clamp(int(std::lround(part.x() * sx)), 0, decode.width() - 1);
    const int top = std::clamp(int(std::lround(part.y() * sy)), 0, decode.height() - 1);
    const int right = std::clamp(int(std::lround((part.x() + part.width()) * sx)), left + 1, decode.width());
    const int bottom = std::clamp(int(std::lround((part.y() + part.height()) * sy)), top + 1, decode.height());
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace

bool RecropSlotPicture(Project &project, int row, QRect cropInPhoto, Notifier &notifier)
{
    const SlotCrop slot = SlotCropOfRow(project, row);
    // A rectangle wholly outside the photo has an empty intersection, so the size check below
    // refuses it.
    const QRect clamped = cropInPhoto.normalized() & QRect(QPoint(0, 0), slot.photo);
    if (clamped.width() < kMinimumCropSide || clamped.height() < kMinimumCropSide) {
        notifier.MessageBox(CropTooSmallMessage());
        return false;
    }
    const QRect part = TrimToShape(clamped, slot.shape);

    const QStringList &cells = project.PhotoTable.row(row);
    const QString photoPath = cells[PhotoCol::Location];
    QImage canvas;
    try {
        const DecodedPhoto photo(photoPath, {decodeSizeFor(part, slot.shape, slot.photo)});
        const QImage &decoded = photo.picture();
        // The scale comes from the size of the picture actually decoded, not from the size asked
        // for.
        const QImage chosen = decoded.copy(inDecode(part, slot.photo, decoded.size()));
        const QImage shown = ResamplePicture(chosen, slot.shape.width(), slot.shape.height());
        canvas = RenderOnCanvas(shown, slot.layout.canvas, slot.shape);
    } catch (const PictureError &) {
        notifier.MessageBox(UnreadablePhotoMessage(photoPath));
        return false;
    }

    const QString target = SlotPicturePath(project, cells);
    try {
        EnsureFolder(QFileInfo(target).path());
        WriteJpeg(canvas, target, kSlotPictureJpegQuality);
    } catch (const PictureError &) {
        notifier.MessageBox(UnwritableSlotPictureMessage(target));
        return false;
    }
    return true;
}

}  // namespace album
