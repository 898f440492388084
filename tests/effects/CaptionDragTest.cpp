// Reordering caption rows by dragging them in the editor's list.

#include "core/effects/CaptionDrag.h"
#include "core/project/TableColumns.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace album::test {
namespace {

Table lettered(int count)
{
    Table table(captionTableCaptions());
    for (int i = 0; i < count; ++i) {
        QStringList row;
        for (int column = 0; column < CaptionCol::Count; ++column)
            row << QString(QChar('A' + i)) + QString::number(column);
        table.appendRow(row);
    }
    return table;
}

QString order(const Table &table)
{
    QString letters;
    for (const QStringList &row : table.rows()) {
        letters += row[0].left(1);
        // Every field moves with its row.
        for (int column = 1; column < row.size(); ++column)
            EXPECT_EQ(row[column], row[0].left(1) + QString::number(column));
    }
    return letters;
}

TEST(CaptionDragTest, DroppedRowsStandBeforeTheTargetRow)
{
    const struct {
        QList<int> selected;
        int start;
        int target;
        const char *result;
        bool moved;
    } cases[] = {
        {{1}, 1, 1, "ABCDE", false},             // onto the start row: nothing
        {{1}, 1, 3, "ACBDE", true},              // below: index t - k
        {{1, 2}, 1, 4, "ADBCE", true},           // two rows below: index t - k
        {{3}, 3, 0, "DABCE", true},              // above: index t
        {{3, 4}, 4, 1, "ADEBC", true},           // two rows above
        {{0, 2}, 0, 7, "BDEAC", true},           // past the end: appended in their order
        {{0, 1, 2, 3, 4}, 0, 3, "ABCDE", false}, // every row selected: nothing
        {{1, 2, 3}, 1, 2, "ABCDE", true},        // onto its own second row: kept in place
        {{0, 3}, 0, 2, "BADCE", true},           // a selection on both sides of the target
        {{}, 1, 3, "ABCDE", false},              // nothing selected
    };
    for (const auto &c : cases) {
        Table table = lettered(5);
        int movedTo = -1;
        const bool changed = MoveDraggedCaptions(table, c.selected, c.start, c.target, &movedTo);
        const QString result = order(table);
        EXPECT_EQ(result, QLatin1String(c.result)) << c.result;
        EXPECT_EQ(changed, c.moved) << c.result;
        EXPECT_EQ(table.rowCount(), 5);
        // The moved rows stand together from the index given back.
        if (changed) {
            QList<int> rows = c.selected;
            std::sort(rows.begin(), rows.end());
            QString moved;
            for (int row : rows)
                moved += QChar('A' + row);
            EXPECT_EQ(result.mid(movedTo, moved.size()), moved) << c.result;
        } else {
            EXPECT_EQ(movedTo, -1) << c.result;
        }
    }
}

TEST(CaptionDragTest, PointerRowsFollowTheHeaderAndRowHeight)
{
    const struct {
        int y;
        int row;
    } cases[] = {{22, 0}, {38, 0}, {39, 1}, {22 + 17 * 5, 5}, {21, -1}, {0, -2}};
    for (const auto &c : cases)
        EXPECT_EQ(captionRowAtPointer(c.y), c.row) << c.y;
}

TEST(CaptionDragTest, OnlyAShowingDragMovesRows)
{
    Table table = lettered(4);
    CaptionDrag drag;
    // Below the last row: no drag.
    drag.press(4, 1, table.rowCount());
    EXPECT_EQ(drag.state(), QStringLiteral("songkai"));
    EXPECT_FALSE(drag.release(0, table, {3}));
    EXPECT_EQ(order(table), QStringLiteral("ABCD"));

    // The pointer left the list: the drag ends with nothing moved.
    drag.press(3, 1, table.rowCount());
    EXPECT_EQ(drag.state(), QStringLiteral("anxia"));
    EXPECT_TRUE(drag.stripShowing());
    drag.pointerLeft();
    EXPECT_FALSE(drag.release(0, table, {3}));
    EXPECT_EQ(order(table), QStringLiteral("ABCD"));

    // A full drag moves the rows and ends released.
    drag.press(3, 1, table.rowCount());
    EXPECT_EQ(drag.startRow(), 3);
    EXPECT_TRUE(drag.release(0, table, {3}));
    EXPECT_EQ(order(table), QStringLiteral("DABC"));
    EXPECT_EQ(drag.state(), QStringLiteral("songkai"));
    EXPECT_FALSE(drag.stripShowing());
}

}  // namespace
}  // namespace album::test
