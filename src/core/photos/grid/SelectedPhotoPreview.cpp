/*
 * Works out the size at which the selected photo fits a preview box and renders the photo's own
 * file at that size.
 */
#include "core/photos/grid/SelectedPhotoPreview.h"

#include "core/image/ShellThumbnail.h"
#include "core/project/Project.h"

namespace album {

QSize PreviewPictureSize(QSize box, QSize photo, const QString &orientation)
{
    const int bw = box.width();
    const int bh = box.height();
    const int w = photo.width();
    const int h = photo.height();
    if (bw <= 0 || bh <= 0 || w <= 0 || h <= 0)
        return {};
    QSize size;
    // Any other orientation text is treated as landscape. In a 400 × 300 box a landscape 1000 ×
    // 900 photo would be 400 × 360, too tall, so it becomes 333 × 300.
    if (orientation == QLatin1String("shu_zhao")) {
        size = QSize(w * bh / h, bh);
        if (size.width() > bw)
            size = QSize(bw, h * bw / w);
    } else {
        size = QSize(bw, h * bw / w);
        if (size.height() > bh)
            size = QSize(w * bh / h, bh);
    }
    return size;
}

QImage RenderSelectedPhotoPreview(const Project &project, int row, QSize box)
{
    const Table &photos = project.PhotoTable;
    if (row < 0 || row >= photos.rowCount())
        return {};
    const QStringList &photo = photos.row(row);
    const QSize size = PreviewPictureSize(
        box, QSize(photo[PhotoCol::Width].toInt(), photo[PhotoCol::Height].toInt()), photo[PhotoCol::Orientation]);
    // Integer division can bring a side to 0: a 5000 × 10 photo in a box 400 wide gets height 0.
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    return ShellThumbnail(photo[PhotoCol::Location], size.width(), size.height());
}

}  // namespace album
