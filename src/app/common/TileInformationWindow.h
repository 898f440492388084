#pragma once

#include "app/frame/FadingWindow.h"
#include "core/workspace/TileInformation.h"

#include <QRect>
#include <QVector>

class QLabel;

namespace album {

class Table;

// The information window of a photo, music or lyrics tile: the tile's
// labelled values and two hint lines in white on the hint colour, in a window
// of fixed size with rounded corners. It fades in below the pointer after a
// delay, holds and fades out, like the hint window, but keeps its size and is
// never pulled in from the screen edges.
class TileInformationWindow : public FadingWindow {
    Q_OBJECT
public:
    TileInformationWindow(TileKind kind, Timings timings = {}, QWidget *parent = nullptr);

    TileKind kind() const { return m_kind; }

    // Fills the lines from `row` of `table` and restarts the cycle from
    // hidden. A row the table does not have hides the window instead.
    void showTile(const Table &table, int row, const QRect &tileGlobalRect);
    // Closes the window at once.
    void hideTile();

    // The row and the tile's global rectangle of the last showTile; -1 and
    // an empty rectangle before it and after hideTile.
    int shownRow() const { return m_row; }
    QRect tileRect() const { return m_tileRect; }
    // A cycle is running or the window shows.
    bool isOpen() const;

    // The texts of the lines as shown (long values elided), the hints last.
    QStringList lineTexts() const;
    const QVector<QLabel *> &lineLabels() const { return m_lines; }

    // The window's fixed size for `kind`.
    static QSize windowSize(TileKind kind);

protected:
    QPoint fadeInPosition(QPoint pointer) const override;

private:
    void setLineCount(int count);
    void fill(const TileInformation &information);

    TileKind m_kind;
    QVector<QLabel *> m_lines;
    int m_row = -1;
    QRect m_tileRect;
};

}  // namespace album
