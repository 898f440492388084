#pragma once

#include "app/common/AreaTileView.h"

#include <QSize>
#include <QStringList>

#include <functional>

class QListWidget;

namespace album {

// The tiles of an area as a simple list of pictures with captions: picture
// n+1 of a folder ("<prefix><n+1>.bmp") above caption n.
class TileListView : public AreaTileView {
    Q_OBJECT
public:
    struct Tiles {
        QStringList captions;
        QString pictureFolder;
        QString picturePrefix;
    };
    TileListView(QSize tileSize, std::function<Tiles()> tiles, QWidget *parent);

    void reload() override;
    int selectedRow() const override;
    QListWidget *list() const { return m_list; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::function<Tiles()> m_tiles;
    QListWidget *m_list;
};

}  // namespace album
