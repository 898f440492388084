#pragma once

#include "core/effects/CaptionLabel.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QLabel;

namespace album {

// The caption editor's preview area (513 x 289): the sample picture, the live
// sample of the typed caption at (8, 16) while editing, and the preview's
// caption labels while a preview runs.
class CaptionPreviewArea : public QWidget {
    Q_OBJECT
public:
    explicit CaptionPreviewArea(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // The labels to draw (the preview's; empty while editing). They must
    // live until the next call.
    void showLabels(const std::vector<CaptionLabel> *labels);

    QLabel *sample() const { return m_sample; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    const std::vector<CaptionLabel> *m_labels = nullptr;
    QLabel *m_sample;
};

}  // namespace album
