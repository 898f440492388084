#pragma once

#include <QFont>
#include <QWidget>

namespace album {

class PhotoGrid;

// The content panel of the photo grid: draws the cells, their captions and
// the two frames, and hands the pointer events to the grid. It moves up and
// down inside the grid's viewport as the grid scrolls.
class PhotoGridContent : public QWidget {
    Q_OBJECT
public:
    explicit PhotoGridContent(PhotoGrid &grid);

    // The caption's colour, number 184829.
    static QColor captionColour();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void paintPicture(class QPainter &painter, int i) const;
    void paintCaption(class QPainter &painter, int i) const;

    PhotoGrid &m_grid;
    QFont m_captionFont;
};

}  // namespace album
