#pragma once

#include "core/project/Table.h"

#include <QList>
#include <QString>

namespace album {

// Rows of the caption list are 17 pixels high under a 22-pixel header.
inline constexpr int kCaptionListHeader = 22;
inline constexpr int kCaptionListRowHeight = 17;

// The row under a pointer `y` pixels below the list's top.
int captionRowAtPointer(int y);

// Moves the selected rows (indexes, any order) so that they stand, in their
// order, before row `target` of the list; past the last row they go to the
// end. Dropping onto the row the drag began on (`startRow`) or with every row
// selected changes nothing. All cells move with their rows. True when the
// table changed.
//
// When the selection lies wholly above the target this is index
// target - (selected count), when wholly below it is index target. A drop
// inside a selection that spans the target (a three-row selection dropped onto
// its own second row) would give a negative index by the first formula; there
// the rows count only those above the target, so nothing is lost and the
// table is left as it stands.
//
// `movedTo`, when given, receives the index of the first moved row after the
// move (the moved rows stand together from there).
bool MoveDraggedCaptions(Table &captions, const QList<int> &selected, int startRow, int target,
                         int *movedTo = nullptr);

// The drag state of the caption list (Edit_tuodong_kaiguan and friends).
class CaptionDrag {
public:
    // Left button pressed on `row`. A press on a row with rows selected begins
    // a drag ("anxia"); a press below the last row does not ("songkai").
    void press(int row, int selectedCount, int rowCount);
    // The pointer left the list: the drag ends without moving anything.
    void pointerLeft();
    // Button released over `target`: moves the selected rows when a drag was
    // showing its strip. True when the table changed; `movedTo` as for
    // MoveDraggedCaptions.
    bool release(int target, Table &captions, const QList<int> &selected, int *movedTo = nullptr);

    QString state() const { return m_state; }  // "anxia" or "songkai"
    bool stripShowing() const { return m_strip; }
    int startRow() const { return m_startRow; }

private:
    QString m_state = QStringLiteral("songkai");
    bool m_strip = false;
    int m_startRow = -1;
};

}  // namespace album
