/*
 * Fills an icon grid with captions and the numbered picture files that belong to them. setTiles()
 * rebuilds the list from scratch in the order of the captions, so a tile's row is also its
 * caption's index, which selectedRow() gives back.
 */
#include "TileListView.h"

#include <QFileInfo>
#include <QImageReader>

namespace album {

TileListView::TileListView(QSize tileSize, QWidget *parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setIconSize(tileSize);
    // The extra space holds the caption: a 100 x 80 tile gets a cell of 120 x 120.
    setGridSize(tileSize + QSize(20, 40));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    setStyleSheet(QStringLiteral("QListWidget { background: #1d1812; border: 0px; color: #fdd102; }"));
}

void TileListView::setTiles(const QStringList &captions, const QString &pictureFolder, const QString &picturePrefix)
{
    clear();
    for (int i = 0; i < captions.size(); ++i) {
        // File numbers start at 1, so row 0 with prefix "tp_slt_1_" reads "tp_slt_1_1.bmp". The
        // parts are joined as they are, so the folder must end with a separator.
        const QString path = pictureFolder + picturePrefix + QString::number(i + 1) + QStringLiteral(".bmp");
        QPixmap picture;
        // Without a file the tile still appears with its caption and an empty icon, which keeps
        // the rows in step with the captions.
        if (QFileInfo(path).isFile())
            picture = QPixmap(path).scaled(iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        auto *item = new QListWidgetItem(QIcon(picture), captions[i], this);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

int TileListView::selectedRow() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    // -1 stands for no selection; single selection mode means the first item is the whole
    // selection.
    return items.isEmpty() ? -1 : row(items.first());
}

}  // namespace album
