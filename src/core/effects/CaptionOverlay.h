#pragma once

#include "effects/CaptionLabel.h"
#include "production/FrameOverlay.h"
#include "workspace/Table.h"

#include <vector>

namespace album {

// The captions of an album: one label per CaptionTable row, in row order,
// started by the lyrics clock text and moved one step per album frame along
// its path. Font sizes scale with the frame width (size x W div 513); bold,
// italic and underline are drawn as chosen.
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

private:
    Table m_captions;
    std::vector<CaptionLabel> m_labels;
    QSize m_area;
    bool m_shown = true;
};

}  // namespace album
