/*
 * Fills a table widget from a project table as plain text items.
 */
#include "app/music_lyrics/ReportList.h"

#include "core/project/Table.h"

#include <QHeaderView>
#include <QTableWidget>

namespace album {

void showReport(QTableWidget *list, const Table &table)
{
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(22);
    // Columns and rows must exist before they are filled: Qt labels only existing columns and
    // drops items outside the table's size. The widget owns the items.
    list->setColumnCount(table.columnCount());
    list->setHorizontalHeaderLabels(table.captions());
    list->setRowCount(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int col = 0; col < table.columnCount(); ++col)
            list->setItem(row, col, new QTableWidgetItem(table.cell(row, col)));
    }
}

}  // namespace album
