/*
 * Fills an area with an icon list of captioned pictures and passes on its clicks as menuRequested
 * and rowActivated. The constructor only stores the callback, so the list stays empty until
 * reload() asks it for the tiles and rebuilds the items. Items follow the order of the captions,
 * so a list row is also a caption index.
 */
#include "app/common/TileListView.h"

#include "app/frame/ScreenPixmap.h"

#include <QFileInfo>
#include <QListWidget>

namespace album {

TileListView::TileListView(QSize tileSize, std::function<Tiles()> tiles, QWidget *parent)
    : AreaTileView(parent), m_tiles(std::move(tiles)), m_list(new QListWidget(this))
{
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setIconSize(tileSize);
    m_list->setGridSize(tileSize + QSize(20, 40));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setWordWrap(true);
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: #1d1812; border: 0px; color: #fdd102; }"));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, hence the mapping through the viewport rather
    // than the list.
    connect(m_list, &QListWidget::customContextMenuRequested, this,
            [this](QPoint pos) { Q_EMIT menuRequested(m_list->viewport()->mapToGlobal(pos)); });
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { Q_EMIT rowActivated(m_list->row(item)); });
}

void TileListView::resizeEvent(QResizeEvent *event)
{
    AreaTileView::resizeEvent(event);
    m_list->setGeometry(rect());
}

void TileListView::reload()
{
    const Tiles tiles = m_tiles();
    m_list->clear();
    for (int i = 0; i < tiles.captions.size(); ++i) {
        // Row 0 takes picture 1. Folder and prefix are joined without a separator, so the strings
        // must already contain it.
        const QString path = tiles.pictureFolder + tiles.picturePrefix + QString::number(i + 1) + QStringLiteral(".bmp");
        QPixmap picture;
        if (QFileInfo(path).isFile())
            picture = fittedScreenPixmap(QImage(path), m_list->iconSize());
        // Added even when the picture file is missing, since skipping it would shift later rows
        // against their captions.
        auto *item = new QListWidgetItem(QIcon(picture), tiles.captions[i], m_list);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

int TileListView::selectedRow() const
{
    const QList<QListWidgetItem *> items = m_list->selectedItems();
    return items.isEmpty() ? -1 : m_list->row(items.first());
}

}  // namespace album
