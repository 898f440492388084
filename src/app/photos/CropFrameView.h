#pragma once

#include "core/photos/crop/CropFrame.h"

#include <QImage>
#include <QRect>
#include <QWidget>

namespace album {

// The large panel of the crop window: the photo fitted in the panel with a
// crop frame of a fixed shape over it; outside the frame the photo is
// darkened. Dragging inside the frame moves it, dragging a corner resizes it
// keeping its shape; the arrow keys move it by one photo pixel (with Shift by
// ten). The frame is kept in the photo's pixels.
class CropFrameView : public QWidget {
    Q_OBJECT
public:
    explicit CropFrameView(QWidget *parent = nullptr);

    // Shows `preview` (the photo fitted for display) of a photo of
    // `photoSize` displayed pixels with a frame of `shape` at `frame`.
    void setPhoto(const QImage &preview, QSize photoSize, QSize shape, QRect frame);
    // Shows no photo, only `text` in the middle.
    void clearPhoto(const QString &text);
    bool hasPhoto() const { return !m_photo.isEmpty(); }

    QRect frame() const { return m_frame; }
    QSize shape() const { return m_shape; }
    // Puts the frame at `frame`, fitted to the shape inside the photo.
    void setFrame(QRect frame);
    void moveFrameBy(QPoint delta);

    // Where the photo and the frame show, in the view's coordinates.
    QRectF photoOnScreen() const;
    QRectF frameOnScreen() const;
    // The room the photo is fitted into.
    QSize photoBox() const;

    // Half the size of the corner handles the pointer takes.
    static constexpr int kHandle = 7;

Q_SIGNALS:
    void frameChanged(QRect frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void changeFrame(QRect frame);
    void showGripCursor(FrameGrip grip);
    double scale() const;

    QImage m_preview;
    QSize m_photo;
    QSize m_shape;
    QRect m_frame;
    QString m_text;
    FrameGrip m_drag = FrameGrip::None;
    QPointF m_pressPos;
    QRect m_pressFrame;
};

}  // namespace album
