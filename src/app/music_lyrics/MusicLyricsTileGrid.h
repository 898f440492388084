#pragma once

#include "app/common/AreaTileView.h"
#include "core/music_lyrics/grid/TileGridLayout.h"
#include "core/workspace/MainCommands.h"
#include "core/workspace/TileInformation.h"

#include <QPointer>
#include <QVector>

namespace album {

class GridTile;
class Project;
class ScrollBarPicture;
class AppContext;
class Table;
class TileFrame;
enum class ScrollBarPart;

// What tells the music grid from the lyrics grid.
struct TileGridSide {
    ContentArea area;
    TileKind kind;
    Table Project::*rows;
    QString (*picturePath)(const Project &, int number);
    bool (*exchange)(Project &, int dragged, int partner);
    QString nameSuffix;  // "yinyue" / "geci"
    QString tilePrefix;  // "Imagemyinyue_" / "Imagemgeci_"
};
TileGridSide musicGridSide();
TileGridSide lyricsGridSide();

// The tile grid of the music or the lyrics area. One tile per row, at a
// pitch of 170 pixels on a content panel that scrolls behind the area's
// viewport with a scroll bar of three pictures and the mouse wheel.
// Hovering a tile frames it and opens the area's information window;
// pressing selects it (the selection the area's commands act on,
// Edit_xiangpian_down_id) and shows its picture in the main window's
// preview; dragging it onto another tile exchanges the two rows; a double
// click opens the row's preview; the right button opens the area's menu.
class MusicLyricsTileGrid : public AreaTileView {
    Q_OBJECT
public:
    MusicLyricsTileGrid(AppContext &context, TileGridSide side, QWidget *parent);

    void reload() override;
    int selectedRow() const override;
    void endRowDrag() override;

    // Places the tiles for the viewport's size, the content at its top, no
    // tile selected, both frames hidden.
    void arrange();

    int tileCount() const { return int(m_tiles.size()); }
    GridTile *tile(int index) const { return m_tiles.value(index); }
    QWidget *contentPanel() const { return m_content; }
    TileFrame *hoverFrame() const { return m_hover; }
    TileFrame *selectionFrame() const { return m_selection; }
    ScrollBarPicture *scrollBarPicture(ScrollBarPart part) const;
    const TileGridArrangement &arrangement() const { return m_grid; }
    // The tile under the pointer (-1 for none) and whether a tile is being dragged.
    int hoveredTile() const { return m_hovered; }
    bool dragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    const Table &rows() const;
    void rebuildTiles(int count);
    void loadPictures();
    QPixmap pictureOf(int row) const;
    void placeBar(const TileBarPlace &place);
    void setSelected(int index);
    void coverWith(TileFrame *frame, GridTile *tile);

    void tileMoved(GridTile *tile, QMouseEvent *event);
    void tilePressed(GridTile *tile, QMouseEvent *event);
    void tileReleased(GridTile *tile, QMouseEvent *event);
    void tileDoubleClicked(GridTile *tile);
    void tileLeft(GridTile *tile);
    bool barEvent(QEvent *event);
    void dropTile(int dragged);

    AppContext &m_context;
    TileGridSide m_side;
    QWidget *m_content;
    QVector<GridTile *> m_tiles;
    TileFrame *m_hover;
    TileFrame *m_selection;
    ScrollBarPicture *m_bar[3];
    TileGridArrangement m_grid;
    TileBarPlace m_barPlace;

    int m_hovered = -1;              // Edit_chakankongjian_shiyong_*2
    bool m_doubleClickPreview = false;  // Edit_shuangji_yulan_or_qitacaozuo "shuangji_yulan"
    bool m_dragging = false;         // Edit_tuodong_kaiguan "anxia"
    int m_dragged = -1;              // the pressed tile until its release
    QPoint m_grab;                   // Edit_tuodong_down_x/_y
    QPoint m_home;                   // Edit_tuodong_huhuan_down_x/_y
    bool m_barPressed = false;       // Edit_MouseDown_kaiguan_*
    int m_barGrab = 0;               // Edit_MouseDown_kuangdu_*
    int m_wheelRemainder = 0;
};

}  // namespace album
