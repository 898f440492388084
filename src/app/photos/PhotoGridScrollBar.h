#pragma once

#include "core/photos/grid/GridScrolling.h"

#include <QPixmap>
#include <QWidget>

namespace album {

// The photo grid's own scroll bar at the right edge of its viewport: the
// upper cap, the thumb and the lower cap, stacked. Pressing any of the three
// and moving the pointer drags the thumb; the grid places the pictures.
class PhotoGridScrollBar : public QWidget {
    Q_OBJECT
public:
    explicit PhotoGridScrollBar(QWidget *parent);

    // A new thumb height (after an arrangement) redraws the thumb.
    void setThumbHeight(int height);
    int thumbHeight() const { return m_thumbHeight; }
    void setPlace(const ScrollBarPlace &place);
    const ScrollBarPlace &place() const { return m_place; }

    // The three pictures, in the bar's coordinates.
    QRect upperCapRect() const;
    QRect thumbRect() const;
    QRect lowerCapRect() const;
    bool dragging() const { return m_dragging; }

Q_SIGNALS:
    // The pointer moved while a picture is pressed: where the thumb's top would go.
    void thumbDragged(int thumbTop);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool onPicture(QPoint pos) const;

    QPixmap m_upperCap;
    QPixmap m_lowerCap;
    QPixmap m_thumb;
    int m_thumbHeight = 0;
    ScrollBarPlace m_place;
    bool m_dragging = false;  // Edit_MouseDown_kaiguan "anxia"
    int m_grabOffset = 0;     // Edit_MouseDown_kuangdu: the pointer's offset from the thumb's top
};

}  // namespace album
