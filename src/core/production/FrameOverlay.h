#pragma once

#include <QSize>

class QPainter;

namespace album {

class Project;

// Where the album stands when the overlays advance after a composed frame.
struct FrameTick {
    long long albumFrame = 0;  // Edit_Num: frames composed since production start
    QSize frameSize;           // W x H of the frame area
};

// Something production draws over the template movie: the lyrics line, the
// karaoke rows, the captions and the picture effects. Production calls, for
// every composed frame, paint() while writing the frame (what the previous
// frame left) and then advance() (the changes show from the next frame on);
// around every template change it hides the overlays and shows them again.
// An overlay with nothing to show draws nothing.
class FrameOverlay {
public:
    virtual ~FrameOverlay() = default;

    // The start step: read the songs, lyrics or captions of the project.
    virtual void start(const Project &project, QSize frameSize) = 0;
    // HideOverlays / ShowOverlays.
    virtual void setVisible(bool visible) = 0;
    // Draws the overlay as it stands now (only when visible).
    virtual void paint(QPainter &painter) const = 0;
    // Runs the overlay's clock and content on by one album frame.
    virtual void advance(const FrameTick &tick) = 0;
    // The production has ended: free what start() made.
    virtual void finish() = 0;
};

}  // namespace album
