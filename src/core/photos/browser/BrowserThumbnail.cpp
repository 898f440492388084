/*
 * Turns a photo into a framed browser thumbnail through integer arithmetic on sizes.
 * RenderBrowserThumbnail drives the rest: it reads the displayed size, lets BrowserPictureSize
 * choose the render size, and passes the result to ComposeBrowserThumbnail. The same display box
 * must go to both steps, or the frame no longer fits its background.
 */
#include "core/photos/browser/BrowserThumbnail.h"

#include "core/image/PhotoReader.h"
#include "core/image/ShellThumbnail.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/platform/ColourNumber.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace album {

QSize BrowserDisplayBox(int zoom)
{
    // Positions outside the slider's range are clamped, so 0 gives 55 × 41 and 25 gives 1100 ×
    // 820.
    const int z = std::clamp(zoom, kBrowserZoomMin, kBrowserZoomMax);
    return QSize(55 * z, 41 * z);
}

QSize BrowserIconSpacing(QSize displayBox) { return displayBox + QSize(20, 40); }

QSize BrowserPictureSize(QSize photo, QSize displayBox)
{
    const int boxW = std::max(1, displayBox.width() - 2 * kThumbnailFrame);
    const int boxH = std::max(1, displayBox.height() - 2 * kThumbnailFrame);
    // An unknown or zero size counts as one pixel, which keeps the divisions below defined; qint64
    // holds the products.
    const qint64 w = std::max(1, photo.width());
    const qint64 h = std::max(1, photo.height());
    qint64 outW = 0;
    qint64 outH = 0;
    // A 3000 × 3000 photo in a 227 × 187 space first becomes 227 × 227, is too high, and ends as
    // 187 × 187.
    if (w >= h) {
        outW = boxW;
        outH = boxW * h / w;
        if (outH > boxH) {
            outH = boxH;
            outW = boxH * w / h;
        }
    } else {
        outH = boxH;
        outW = boxH * w / h;
        if (outW > boxW) {
            outW = boxW;
            outH = boxW * h / w;
        }
    }
    return QSize(int(std::max<qint64>(1, outW)), int(std::max<qint64>(1, outH)));
}

QImage ComposeBrowserThumbnail(const QImage &rendered, QSize displayBox)
{
    QImage box(displayBox, QImage::Format_RGB888);
    box.fill(colourFromNumber(kBrowserBackground));
    const QImage framed = FrameThumbnail(rendered);
    QPainter painter(&box);
    painter.drawImage((displayBox.width() - framed.width()) / 2, (displayBox.height() - framed.height()) / 2, framed);
    return box;
}

QImage RenderBrowserThumbnail(const QString &path, QSize displayBox)
{
    const QSize size = BrowserPictureSize(ReadPhotoInfo(path).displayedSize(), displayBox);
    return ComposeBrowserThumbnail(ShellThumbnail(path, size.width(), size.height()), displayBox);
}

QString BrowserCaption(const QString &location) { return QFileInfo(location).fileName(); }

}  // namespace album
