#pragma once

class QTableWidget;

namespace album {

class Table;

// Shows `table` in a read-only report list: its captions as the header, one
// line per row, whole lines selected.
void showReport(QTableWidget *list, const Table &table);

}  // namespace album
