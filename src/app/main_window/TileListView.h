#pragma once

#include <QListWidget>

namespace album {

// A simple grid of an area's tile pictures with their captions, showing the
// pictures the imports wrote ("tp_slt_<k>_<n>.bmp").
class TileListView : public QListWidget {
    Q_OBJECT
public:
    TileListView(QSize tileSize, QWidget *parent);

    // One tile per caption; picture n+1 of `pictureFolder` + `picturePrefix`.
    void setTiles(const QStringList &captions, const QString &pictureFolder, const QString &picturePrefix);
    int selectedRow() const;
};

}  // namespace album
