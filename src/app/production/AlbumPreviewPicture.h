#pragma once

#include "core/production/preview/AlbumPreviewEngine.h"

#include <QWidget>

namespace album {

// The album preview's picture: the last picture shown, as large as the
// widget lets it be with its shape kept, on black. A double click asks for
// full screen (or back).
class AlbumPreviewPicture : public QWidget {
    Q_OBJECT
public:
    // `nominal` is the size of the engine's pictures, the widget's natural size.
    explicit AlbumPreviewPicture(QSize nominal, QWidget *parent = nullptr);

    void setPicture(PreviewPicture picture);
    // The album picture shown, -1 before the first.
    long long shownFrame() const { return m_picture.frame; }
    const QImage &image() const { return m_picture.image; }
    // Where the picture is drawn in the widget.
    QRect pictureRect() const;

    QSize sizeHint() const override { return m_nominal; }

Q_SIGNALS:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QSize m_nominal;
    PreviewPicture m_picture;
};

}  // namespace album
