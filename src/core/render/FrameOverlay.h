#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace album {

class Project;

// The clock texts production keeps for its overlays while it runs.
struct OverlayClocks {
    // Edit_shijian: the album clock, "MM:SS" of the frames composed so far.
    QString albumClock = QStringLiteral("00:00");
    // Edit_shijian_lrc_0: the lyrics clock as text. The lyrics overlay writes
    // it while its clock runs; the captions start by it. It keeps its last
    // value while the lyrics clock stands, and is "00:00" at the start of
    // every production.
    QString lyricsClock = QStringLiteral("00:00");
};

// Where the album stands when the overlays advance after a composed frame.
struct FrameTick {
    long long albumFrame = 0;  // Edit_Num: frames composed since production start
    QSize frameSize;           // W x H of the frame area
    OverlayClocks *clocks = nullptr;  // shared by every overlay of the production
};

// The steps of frame composition that advance overlays, in the order they run
// after each frame.
enum class OverlayStep {
    Karaoke = 5,
    Lyrics = 6,
    Captions = 7,
    PictureEffects = 8,
};

// Something production draws over the template movie: the lyrics line, the
// karaoke rows, the captions and the picture effects. Production calls, for
// every composed frame, paint() while writing the frame (what the previous
// frame left) and then advance() (the changes show from the next frame on);
// around every template change it hides the overlays and shows them again.
// Overlays paint back to front in the order production was given them and
// advance in the order of their step(). An overlay with nothing to show draws
// nothing.
class FrameOverlay {
public:
    virtual ~FrameOverlay() = default;

    // Which step of frame composition advances this overlay.
    virtual OverlayStep step() const = 0;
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
    // Files the overlay could not read since start() (lyrics, scripts,
    // pictures), one message each naming the file; production writes them
    // into its player error log before finish() forgets them.
    virtual QStringList problems() const { return {}; }
};

}  // namespace album
