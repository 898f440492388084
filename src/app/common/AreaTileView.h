#pragma once

#include <QPoint>
#include <QWidget>

namespace album {

// What a content area shows in its tile view: the tiles of its table. Each
// subsystem gives its own (the photo grid, the music and lyrics tile grids);
// the area only places it, reloads it and forwards its requests.
class AreaTileView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The area's table changed: rebuild the tiles.
    virtual void reload() = 0;
    // The selected row, -1 for none.
    virtual int selectedRow() const = 0;
    // The pointer left the area's row zone: a drag of a tile ends.
    virtual void endRowDrag() {}

Q_SIGNALS:
    // A double click on the tile of `row`.
    void rowActivated(int row);
    // The popup menu was asked for at `globalPos`.
    void menuRequested(QPoint globalPos);
};

}  // namespace album
