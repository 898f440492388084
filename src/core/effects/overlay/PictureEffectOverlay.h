#pragma once

#include "core/render/FrameOverlay.h"
#include "core/project/Table.h"

#include <QImage>
#include <QPoint>
#include <QStringList>

#include <optional>
#include <vector>

namespace album {

// The picture effects of an album: one picture per PictureEffectTable row, in
// row order (Imagem_0, Imagem_1, ...). Each advance switches a row to
// "qidong" while the album clock lies in [start time, end time) and to
// "tingzhi" outside it, and places its picture by its motion word; the
// per-row frame count restarts at 0 whenever the row starts. The production
// works on its own copy of the table.
class PictureEffectOverlay : public FrameOverlay {
public:
    // `decorationFolder`: where the decoration PNGs lie (decorationFolder()).
    explicit PictureEffectOverlay(QString decorationFolder);

    OverlayStep step() const override { return OverlayStep::PictureEffects; }
    void start(const Project &project, QSize frameSize) override;
    void setVisible(bool visible) override;
    void paint(QPainter &painter) const override;
    void advance(const FrameTick &tick) override;
    void finish() override;

    const Table &effects() const { return m_effects; }
    // Decoration pictures that could not be read at start(), each message
    // naming its file; their rows draw nothing.
    QStringList problems() const override { return m_problems; }

    struct Picture {
        QImage image;       // scaled to its size in the frame
        QPoint position;
        bool visible = false;
        bool blinkOn = true;
        long long frames = 0;  // frames since the row started
    };
    const std::vector<Picture> &pictures() const { return m_pictures; }

private:
    void place(int row);

    QString m_folder;
    Table m_effects;
    std::vector<Picture> m_pictures;
    std::vector<std::optional<int>> m_startSeconds, m_endSeconds;
    QStringList m_problems;
    QSize m_area;
    bool m_shown = true;
};

}  // namespace album
