/*
 * Makes the framed BMP thumbnails of the photo grid. The grid cell size gives a box, the photo's
 * displayed size is fitted into it, and the shared decode is rendered at that size, framed and
 * written under the row's number.
 */
#include "core/photos/pictures/GridThumbnail.h"

#include "core/image/BmpFile.h"
#include "core/image/PhotoFitting.h"
#include "core/photos/pictures/DecodedPhoto.h"
#include "core/project/Project.h"

#include <QPainter>

#include <algorithm>

namespace album {

QSize GridThumbnailBox(const Project &project)
{
    const QSize cell = PhotoGridCellSize(project.settings);
    return QSize(std::max(1, cell.width() - 30), std::max(1, cell.height() - 30));
}

QString GridThumbnailPath(const Project &project, int n)
{
    return project.paths().photoThumbnails() + QStringLiteral("tp_slt_1_") + QString::number(n)
           + project.settings.Edit_kuozhanming_7;
}

QImage FrameThumbnail(const QImage &picture)
{
    QImage framed(picture.width() + 2 * kThumbnailFrame, picture.height() + 2 * kThumbnailFrame,
                  QImage::Format_RGB888);
    // A new QImage has uninitialised pixels, so the frame must be filled before the picture is
    // drawn over it.
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage(kThumbnailFrame, kThumbnailFrame, picture);
    return framed;
}

void WriteGridThumbnail(const Project &project, int n, QSize photoSize, const DecodedPhoto &photo)
{
    // DecodePhotoForImport fits into the same box, so the decode already covers this size.
    const QSize fitted = FitIntoBox(photoSize, GridThumbnailBox(project));
    WriteBmp(FrameThumbnail(photo.render(fitted)), GridThumbnailPath(project, n));
}

}  // namespace album
