#pragma once

#include "app/common/AreaTileView.h"

#include "core/photos/grid/GridArrangement.h"
#include "core/photos/grid/GridScrolling.h"

#include <QPixmap>
#include <QStringList>
#include <QVector>

namespace album {

class PhotoGridContent;
class PhotoGridScrollBar;
class Project;

// The photo area's grid of thumbnails ("tubiao"): one 180 × 180 cell per
// photo with its grid thumbnail centred and its file name below, on a
// content panel that scrolls vertically by its own three-picture scroll bar
// or the mouse wheel. Hovering a cell frames it and announces it, pressing
// selects it, dragging it with the left button onto another cell exchanges
// the two photos' places in the album, and a double click activates it.
// Thumbnails are read once per arrangement (reload()); scrolling, hovering
// and dragging only draw what is held.
class PhotoGrid : public AreaTileView {
    Q_OBJECT
public:
    PhotoGrid(Project &project, QWidget *parent);
    ~PhotoGrid() override;

    // Reads every cell's thumbnail and caption from the album and lays the
    // cells out; nothing is selected or framed afterwards. The content keeps
    // its scroll position as far as the new content allows.
    void reload() override;
    int selectedRow() const override { return m_selected; }
    // The pointer left the area: a dragged cell stops following it (it goes
    // home at the release).
    void endRowDrag() override;

    int cellCount() const { return int(m_pictures.size()); }
    const GridArrangement &arrangement() const { return m_arrangement; }
    QSize cellSize() const { return m_cellSize; }
    // Where cell i is drawn in the content panel (its home, or where it is dragged).
    QRect cellRect(int i) const;
    // Cell i's rectangle in the grid's own coordinates, as the viewport shows it.
    QRect cellRectInViewport(int i) const;
    QString caption(int i) const { return m_captions.value(i); }
    const QPixmap &picture(int i) const { return m_pictures[i]; }

    int contentTop() const { return m_contentTop; }
    void scrollContentTo(int top);
    ScrollGeometry scrollGeometry() const;

    int hoveredCell() const { return m_hovered; }
    bool hoverFrameShown() const { return m_hoverFrame; }
    bool selectionFrameShown() const { return m_selected >= 0; }
    int draggedCell() const { return m_pressed; }
    // How often the thumbnails were read (once per arrangement).
    int thumbnailReads() const { return m_thumbnailReads; }

    PhotoGridContent *content() const { return m_content; }
    PhotoGridScrollBar *scrollBar() const { return m_scrollBar; }

Q_SIGNALS:
    // The pointer came onto another cell; `globalRect` is that cell on the screen.
    void hoveredCellChanged(int cell, QRect globalRect);
    // A press selected the cell (-1: the selection was cleared by an arrangement).
    void selectionChanged(int cell);
    // A drop exchanged the photos of two cells; the album's tables and files changed.
    void photosExchanged(int dragged, int partner);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    friend class PhotoGridContent;

    void layOut();
    void placeScrollBar(const ScrollBarPlace &place);
    int cellAt(QPoint contentPos) const;
    void loadPicture(int i);
    void select(int cell);

    // Pointer events of the content panel, in its coordinates.
    void pointerMoved(QPoint pos);
    void pointerPressed(QPoint pos, Qt::MouseButton button);
    void pointerReleased(QPoint pos, Qt::MouseButton button);
    void pointerDoubleClicked(QPoint pos);
    void pointerLeft();
    void drop();

    Project &m_project;
    QSize m_cellSize;
    QVector<QPixmap> m_pictures;
    QStringList m_captions;
    GridArrangement m_arrangement;
    int m_contentTop = 0;
    int m_thumbnailReads = 0;

    int m_hovered = -1;         // Edit_chakankongjian_shiyong_2
    bool m_hoverFrame = false;  // Shape_xiangpian
    int m_selected = -1;        // Edit_xiangpian_down_id; Shape_xiangpian_xuanzhong shows on it
    bool m_previewStarted = false;  // "shuangji_yulan": a double click started a preview
    int m_pressed = -1;         // the cell pressed with the left button (Edit_tuodong_kaiguan "anxia")
    bool m_following = false;   // the pressed cell follows the pointer
    QPoint m_grab;              // Edit_tuodong_down_x/y: where in the cell it was grabbed
    QPoint m_dragged;           // the pressed cell's top left while dragged

    PhotoGridContent *m_content;
    PhotoGridScrollBar *m_scrollBar;
};

}  // namespace album
