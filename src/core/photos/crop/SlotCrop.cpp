/*
 * Derives a photo row's crop geometry and trims rectangles to a shape. DefaultCropRect and
 * CropAspect each compute the full SlotCrop and return one field, so code needing both does less
 * work by calling SlotCropOfRow once.
 */
#include "core/photos/crop/SlotCrop.h"

#include "core/image/CropWindow.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/project/Project.h"

#include <algorithm>
#include <stdexcept>

namespace album {

SlotCrop SlotCropOfRow(const Project &project, int row)
{
    if (row < 0 || row >= project.PhotoTable.rowCount())
        throw std::out_of_range("no such photo row");
    const QStringList &cells = project.PhotoTable.row(row);
    SlotCrop crop;
    crop.photo = QSize(cells[PhotoCol::Width].toInt(), cells[PhotoCol::Height].toInt());
    crop.layout = SlotLayoutOfRow(cells, project.settings);
    // A photo drawn at 1920 × 1440 on a 1920 × 1080 canvas overflows it, so the shape is 1920 ×
    // 1080.
    crop.shape = crop.layout.drawn.boundedTo(crop.layout.canvas);
    // The canvas shows the part of the photo drawn at layout.drawn that keeps
    // its faces: the top-left part when it has none.
    crop.normal = ShownPartOfPhoto(crop.layout, crop.photo, FacesOfRow(project, cells));
    return crop;
}

QRect DefaultCropRect(const Project &project, int row) { return SlotCropOfRow(project, row).normal; }

QSize CropAspect(const Project &project, int row) { return SlotCropOfRow(project, row).shape; }

QRect TrimToShape(QRect rect, QSize shape)
{
    rect = rect.normalized();
    if (rect.isEmpty() || shape.isEmpty())
        return rect;
    const qint64 w = rect.width(), h = rect.height(), sw = shape.width(), sh = shape.height();
    // Cross-multiplying compares the proportions without rounding. For 1000 × 500 and shape 4 × 3,
    // 3000 > 2000, so the width shrinks to 667 and x moves right by 166.
    if (w * sh > h * sw) {
        const int width = int(std::max<qint64>(1, (h * sw + sh / 2) / sh));
        return QRect(rect.x() + (rect.width() - width) / 2, rect.y(), width, rect.height());
    }
    const int height = int(std::max<qint64>(1, (w * sh + sw / 2) / sw));
    return QRect(rect.x(), rect.y() + (rect.height() - height) / 2, rect.width(), height);
}

}  // namespace album
