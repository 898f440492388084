#pragma once

#include "core/effects/CaptionLabel.h"
#include "core/effects/MotionPaths.h"
#include "core/render/FrameOverlay.h"
#include "core/project/Table.h"

#include <vector>

namespace album {

// The captions of an album: one label per CaptionTable row, in row order,
// started by the caption clock and moved one step per album frame along its
// path. The caption clock is the lyrics clock's text when the album has a
// running lyrics clock (songs with LRC lyrics shown), otherwise the album
// clock (frames div 25), so that captions start at their time in an album
// without lyrics too.
//
// A frame of W x H draws what the editor's 513 x 289 preview showed: font
// sizes scale with the frame width (size x W div 513), the path's fixed x / y
// and its step by W / 513 across and H / 289 down. Bold, italic and underline
// are drawn as chosen.
//
// Production works on its own copy of the captions, so the run states it
// changes do not leak into the project (a later production starts every
// caption stopped again).
class CaptionOverlay : public FrameOverlay {
public:
    OverlayStep step() const override { return OverlayStep::Captions; }
    void start(const Project &project, QSize frameSize) override;
    void setVisible(bool visible) override;
    void paint(QPainter &painter) const override;
    void advance(const FrameTick &tick) override;
    void finish() override;

    const Table &captions() const { return m_captions; }
    const std::vector<CaptionLabel> &labels() const { return m_labels; }
    // Whether the captions go by the lyrics clock (else by the album clock).
    bool followsLyricsClock() const { return m_followsLyrics; }
    // Whether the captions are drawn with their dark outline (the project's setting).
    bool outlined() const { return m_outlined; }

private:
    Table m_captions;
    std::vector<CaptionLabel> m_labels;
    QSize m_area;
    MotionScale m_scale;
    bool m_followsLyrics = false;
    bool m_shown = true;
    bool m_outlined = true;  // the project's text outline setting
};

}  // namespace album
