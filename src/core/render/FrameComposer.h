#pragma once

#include "core/image/FrameFile.h"
#include "core/render/FrameOverlay.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace album {

// Where the hand-over picture of a template change goes.
struct HandOverFiles {
    QString bmp;      // the last picture of a template, as a BMP
    QString jpeg;     // the same as a JPEG
    QString picture;  // the copy the next movie reads as its "picture_0"
};

// Composes the album frames of a production: the movie frame over black with
// the overlays painted over it, and the hand-over pictures at the template
// changes. Frames are composed at the composition size; the overlays are laid
// out for the album frame and stretched with it when the two differ (a disc
// frame).
class FrameComposer {
public:
    void setSizes(QSize composeSize, QSize frameSize);
    QSize composeSize() const { return m_composeSize; }

    // The overlays, back to front; they are owned by the caller. They paint in
    // this order and advance in the order of their steps.
    void setOverlays(std::vector<FrameOverlay *> overlays);
    const std::vector<FrameOverlay *> &overlays() const { return m_overlays; }
    // HideOverlays / ShowOverlays: the overlays are hidden while a template
    // changes.
    void setOverlaysVisible(bool visible);

    // The frame as it shows with `movieFrame`: the movie over black, with the
    // overlays when `withOverlays` and any are visible. Without overlays a
    // movie frame of the composition size is its own frame (premultiplied
    // colours over black are the colours themselves).
    QImage compose(const QImage &movieFrame, bool withOverlays);
    // Runs every overlay on by one album frame, in the order of their steps.
    void advanceOverlays(const FrameTick &tick);

    // Writes the hand-over picture for the next template: `movieFrame` over
    // black, without overlays, at the album frame's shape. Empty, or the
    // line for the player error log when it could not be written.
    QString writeHandOver(const QImage &movieFrame, const HandOverFiles &files);

private:
    QSize m_composeSize;
    QSize m_frameSize;
    std::vector<FrameOverlay *> m_overlays;      // back to front
    std::vector<FrameOverlay *> m_overlaySteps;  // in the order they advance
    bool m_overlaysVisible = true;
    FrameFileWriter m_writer;
};

}  // namespace album
