/*
 * Keeps the row and rectangle of the tile last passed to showTile(); the table passed along is not
 * used. The row alone carries the state: -1 means closed, and isOpen() is derived from it.
 */
#pragma once

#include "frame/HintWindow.h"

#include <QRect>
#include <QWidget>

namespace album {

class Table;

enum class TileKind { Photo, Music, Lyrics };

// Placeholder until the information windows land.
class TileInformationWindow : public QWidget {
    Q_OBJECT
public:
    TileInformationWindow(TileKind, HintWindow::Timings = HintWindow::Timings(), QWidget *parent = nullptr) : QWidget(parent) {}
    void showTile(const Table &, int row, const QRect &rect) { m_row = row; m_rect = rect; }
    // The rectangle stays as it was, so tileRect() has a meaning just while isOpen() is true.
    void hideTile() { m_row = -1; }
    int shownRow() const { return m_row; }
    QRect tileRect() const { return m_rect; }
    bool isOpen() const { return m_row >= 0; }

private:
    int m_row = -1;
    QRect m_rect;
};

}  // namespace album
