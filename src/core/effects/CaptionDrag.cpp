/*
 * Turns pointer heights in the caption list into row numbers and moves the selected rows when a
 * drag is dropped. press() arms the drag and keeps its start row, pointerLeft() disarms it, and
 * release() disarms it and moves rows only if it was armed.
 */
#include "core/effects/CaptionDrag.h"

#include <algorithm>

namespace album {

int captionRowAtPointer(int y)
{
    // Row 0 starts at y = 22 and row 1 at y = 39. For y = 21 the offset is -1 and the result -1,
    // where plain division would truncate to 0.
    const int offset = y - kCaptionListHeader;
    // Rounds down, so a pointer on the header is never row 0.
    return offset >= 0 ? offset / kCaptionListRowHeight : -1 - (-offset - 1) / kCaptionListRowHeight;
}

bool MoveDraggedCaptions(Table &captions, const QList<int> &selected, int startRow, int target, int *movedTo)
{
    QList<int> rows;
    // Stale indexes and duplicates are dropped; a duplicate would otherwise be copied twice but
    // stand for one row.
    for (int row : selected) {
        if (row >= 0 && row < captions.rowCount() && !rows.contains(row))
            rows << row;
    }
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty() || rows.size() == captions.rowCount() || target == startRow || target < 0)
        return false;

    QVector<QStringList> moving;
    for (int row : rows)
        moving << captions.row(row);
    // Compared before the removal below, which shrinks the row count.
    const bool pastEnd = target >= captions.rowCount();
    // Removing rows above the target shifts it up by their number. With rows A B C D E, selection
    // 0 and 1 and target 3, `above` is 2 and the rows go in at 1: C A B D E.
    const int above = int(std::count_if(rows.begin(), rows.end(), [target](int row) { return row < target; }));
    // Removes from the bottom up, so the indexes still to be removed stay valid.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        captions.removeRow(*it);
    const int at = pastEnd ? captions.rowCount() : std::clamp(target - above, 0, captions.rowCount());
    for (int i = 0; i < moving.size(); ++i)
        captions.insertRow(at + i, moving[i]);
    if (movedTo)
        *movedTo = at;
    return true;
}

void CaptionDrag::press(int row, int selectedCount, int rowCount)
{
    if (row >= 0 && row < rowCount && selectedCount > 0) {
        m_state = QStringLiteral("anxia");
        m_strip = true;
        m_startRow = row;
    } else {
        m_state = QStringLiteral("songkai");
        m_strip = false;
    }
}

void CaptionDrag::pointerLeft()
{
    m_state = QStringLiteral("songkai");
    m_strip = false;
}

bool CaptionDrag::release(int target, Table &captions, const QList<int> &selected, int *movedTo)
{
    const bool wasShowing = m_strip;
    m_state = QStringLiteral("songkai");
    m_strip = false;
    if (!wasShowing)
        return false;
    return MoveDraggedCaptions(captions, selected, m_startRow, target, movedTo);
}

}  // namespace album
