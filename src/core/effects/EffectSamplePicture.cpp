/*
 * Walks the photo table in row order and turns the first readable photo into a backdrop: decoded
 * upright, scaled to cover the size, cut from its middle. A null image signals failure between the
 * helpers, so an unreadable file just moves the search to the next row, and the painted landscape
 * serves when no row yields a picture.
 */
#include "core/effects/EffectSamplePicture.h"

#include "core/image/PhotoFileFormat.h"
#include "core/image/PhotoReader.h"
#include "core/image/PictureError.h"
#include "core/project/TableColumns.h"

#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace album {

namespace {

// The photo upright: a JPEG through QtGui as always, the other formats
// through the photo reader (QtGui reads none of HEIF, WebP or TIFF here).
QImage uprightPhoto(const QString &path, QSize size)
{
    if (DetectPhotoFileFormat(path) == PhotoFileFormat::Jpeg) {
        QImageReader reader(path);
        // Applies the orientation stored in the JPEG; without it a photo taken sideways would lie
        // on its side.
        reader.setAutoTransform(true);
        return reader.read();
    }
    try {
        return DecodePhotoFile(path, size).picture;
    } catch (const PictureError &) {
        return {};
    }
}

QImage coverFrom(const QString &path, QSize size)
{
    const QImage photo = uprightPhoto(path, size);
    if (photo.isNull())
        return {};
    const QImage scaled = photo.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Centres the cut: a 400 x 300 photo for 200 x 100 scales to 200 x 150, so the corner is (0,
    // 25).
    const QPoint corner((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2);
    return scaled.copy(QRect(corner, size)).convertToFormat(QImage::Format_RGB32);
}

QImage drawnLandscape(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    const double w = size.width(), h = size.height();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(38, 64, 120));
    sky.setColorAt(0.55, QColor(222, 140, 96));
    sky.setColorAt(1.0, QColor(250, 206, 140));
    // A new QImage holds uninitialised pixels, so this fill must cover everything before the rest
    // is painted.
    painter.fillRect(picture.rect(), sky);
    QRadialGradient sun(QPointF(w * 0.68, h * 0.52), h * 0.16);
    sun.setColorAt(0.0, QColor(255, 240, 190));
    sun.setColorAt(0.6, QColor(255, 214, 140, 220));
    // The last stop is fully transparent and extends beyond the radius, so filling the whole
    // picture leaves the sky outside the sun unchanged.
    sun.setColorAt(1.0, QColor(255, 214, 140, 0));
    painter.fillRect(picture.rect(), sun);
    const QColor hills[] = {QColor(92, 70, 96), QColor(54, 44, 66)};
    for (int layer = 0; layer < 2; ++layer) {
        QPainterPath path(QPointF(0, h));
        const double base = h * (0.66 + 0.12 * layer);
        for (int i = 0; i <= 16; ++i) {
            const double x = w * i / 16.0;
            // A fixed pattern instead of random heights, so each call draws the same ridge: layer
            // 0 starts 0, 7/11, 3/11.
            const double rise = ((i * (7 + layer * 5)) % 11) / 11.0;
            path.lineTo(x, base - h * 0.10 * rise);
        }
        path.lineTo(w, h);
        path.closeSubpath();
        painter.fillPath(path, hills[layer]);
    }
    return picture;
}

}  // namespace

QImage effectSamplePicture(const Table &photos, QSize size)
{
    if (size.isEmpty())
        return {};
    for (int row = 0; row < photos.rowCount(); ++row) {
        const QImage photo = coverFrom(photos.cell(row, PhotoCol::Location), size);
        if (!photo.isNull())
            return photo;
    }
    return drawnLandscape(size);
}

}  // namespace album
