#pragma once

#include "core/effects/CaptionDrag.h"

#include <QTableView>

class QLabel;

namespace album {

class Table;

// The caption editor's visible list: 17-pixel rows under a 22-pixel header,
// several rows selectable. Dragging selected rows with the left button
// carries them in a floating strip and drops them before the row under the
// pointer (past the last row: at the end); leaving the list ends the drag
// without moving anything. The strip is a child of the list's parent.
class CaptionTableView : public QTableView {
    Q_OBJECT
public:
    // `captions` is the table the rows show; drops reorder it.
    CaptionTableView(Table &captions, QWidget *parent);

    // The selected rows, in ascending order.
    QList<int> selectedRowNumbers() const;
    // Selects `count` rows from `first` (nothing for count 0).
    void selectRows(int first, int count);

    const CaptionDrag &drag() const { return m_drag; }
    QLabel *strip() const { return m_strip; }

Q_SIGNALS:
    // A drop moved `count` rows; they stand together from row `first`.
    void captionsMoved(int first, int count);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The row under a viewport point; the row count below the last row.
    int dropRow(QPoint viewportPos) const;
    bool outsideList(QPoint viewportPos) const;
    void followPointer(QPoint viewportPos);

    Table &m_captions;
    CaptionDrag m_drag;
    QLabel *m_strip;
    bool m_pressed = false;          // the left button went down on the list
    bool m_keptSelection = false;    // the press left a multiple selection as it was
    bool m_dragLeft = false;         // the pointer left the list during this drag
};

}  // namespace album
