#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace album {

// One tile of the music or lyrics grid: a 150 × 150 picture element showing
// the row's tile picture centred and unscaled. The grid handles its pointer
// events.
class GridTile : public QWidget {
    Q_OBJECT
public:
    GridTile(int index, const QString &name, QWidget *parent);

    int index() const { return m_index; }
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    QPixmap m_picture;
};

// The hover or selection frame: a dotted outline over a tile that takes no input.
class TileFrame : public QWidget {
    Q_OBJECT
public:
    TileFrame(const QColor &colour, const QString &name, QWidget *parent);
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

// The three pictures of a grid's scroll bar, drawn in the skin's gold: the
// caps with their arrow, the thumb stretched to its height.
enum class ScrollBarPart { UpperCap, Thumb, LowerCap };

class ScrollBarPicture : public QWidget {
    Q_OBJECT
public:
    ScrollBarPicture(ScrollBarPart part, const QString &name, QWidget *parent);
    ScrollBarPart part() const { return m_part; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScrollBarPart m_part;
};

}  // namespace album
