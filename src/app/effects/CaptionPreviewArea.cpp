/*
 * Paints the backdrop and, over it, the labels of a running preview, while the editing sample is a
 * child widget that draws itself.
 */
#include "app/effects/CaptionPreviewArea.h"

#include <QLabel>
#include <QPainter>

namespace album {

CaptionPreviewArea::CaptionPreviewArea(QWidget *parent) : QWidget(parent), m_sample(new QLabel(this))
{
    setObjectName(QStringLiteral("Panel_yulan"));
    setFixedSize(kCaptionPreviewWidth, kCaptionPreviewHeight);
    m_sample->setObjectName(QStringLiteral("Label_shili"));
    m_sample->move(8, 16);
}

void CaptionPreviewArea::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void CaptionPreviewArea::showLabels(const std::vector<CaptionLabel> *labels)
{
    m_labels = labels;
    update();
}

void CaptionPreviewArea::paintEvent(QPaintEvent *)
{
    // The picture is stretched to the whole area without keeping its proportions; black stands in
    // when there is none. Labels are painted in vector order, so later ones cover earlier ones.
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_picture);
    if (m_labels) {
        painter.setClipRect(rect());
        for (const CaptionLabel &label : *m_labels)
            label.paint(painter);
    }
}

}  // namespace album
