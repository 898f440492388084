/*
 * Lays a movie frame on black, paints the overlays over it and writes the still that the next
 * template takes over. Painting and advancing are separate calls, so a composed frame shows the
 * state the previous advance left. Both compose() and writeHandOver() rely on the sizes given to
 * setSizes().
 */
#include "core/render/FrameComposer.h"

#include "core/image/JpegWriter.h"
#include "core/image/PictureError.h"
#include "core/image/ReplaceFile.h"
#include "core/render/MovieFrameOverBlack.h"

#include <QFile>
#include <QPainter>

#include <algorithm>

namespace album {

void FrameComposer::setSizes(QSize composeSize, QSize frameSize)
{
    m_composeSize = composeSize;
    m_frameSize = frameSize;
}

void FrameComposer::setOverlays(std::vector<FrameOverlay *> overlays)
{
    m_overlays = std::move(overlays);
    // Painting keeps the given order, while this copy is sorted by step: Lyrics (6) runs before
    // Captions (7) even if given after it. The stable sort leaves overlays of one step in their
    // given order.
    m_overlaySteps = m_overlays;
    std::stable_sort(m_overlaySteps.begin(), m_overlaySteps.end(),
                     [](const FrameOverlay *a, const FrameOverlay *b) { return a->step() < b->step(); });
}

void FrameComposer::setOverlaysVisible(bool visible)
{
    m_overlaysVisible = visible;
    for (FrameOverlay *overlay : m_overlays)
        overlay->setVisible(visible);
}

QImage FrameComposer::compose(const QImage &movieFrame, bool withOverlays)
{
    const bool overlays = withOverlays && m_overlaysVisible && !m_overlays.empty();
    // This shortcut hands back the shared picture with its alpha intact; the path below yields
    // opaque RGB32.
    if (!overlays && !movieFrame.isNull() && movieFrame.size() == m_composeSize
        && movieFrame.format() == QImage::Format_ARGB32_Premultiplied)
        return movieFrame;
    QImage frame = movieFrameOverBlack(movieFrame, m_composeSize);
    // For a 1024 x 576 layout composed at 720 x 576, x shrinks by 720 / 1024 = 0.703 and y stays
    // at 1.
    if (overlays) {
        QPainter painter(&frame);
        // Overlays are laid out for W x H; a disc frame stretches them with it.
        if (m_composeSize != m_frameSize)
            painter.scale(double(m_composeSize.width()) / m_frameSize.width(),
                          double(m_composeSize.height()) / m_frameSize.height());
        for (const FrameOverlay *overlay : m_overlays)
            overlay->paint(painter);
    }
    return frame;
}

void FrameComposer::advanceOverlays(const FrameTick &tick)
{
    for (FrameOverlay *overlay : m_overlaySteps)
        overlay->advance(tick);
}

QString FrameComposer::writeHandOver(const QImage &movieFrame, const HandOverFiles &files)
{
    try {
        const QImage picture = compose(movieFrame, false);
        // The next template shows it at the album frame's shape.
        const QImage shaped = picture.size() == m_frameSize
                                  ? picture
                                  : picture.scaled(m_frameSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The BMP comes first because the JPEG is converted from it. A PictureError in either step
        // skips the rest, so files.picture is replaced only after both succeed.
        m_writer.write(shaped, files.bmp);
        BmpToJpeg(files.bmp, files.jpeg);
        // Replaced in one step: a movie loading ahead never reads half a picture.
        QFile jpeg(files.jpeg);
        if (!jpeg.open(QIODevice::ReadOnly))
            return files.picture + QStringLiteral(" : 无法写入");
        ReplaceFileContents(files.picture, jpeg.readAll());
    } catch (const PictureError &e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

}  // namespace album
