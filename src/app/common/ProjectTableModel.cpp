/*
 * Serves a view from one held copy of a built table. The build function runs in the constructor
 * and on reload(), and what the view asks in between is answered from that copy, so a changed
 * project table shows only after reload().
 */
#include "app/common/ProjectTableModel.h"

#include "core/project/Table.h"

namespace album {

ProjectTableModel::ProjectTableModel(std::function<Table()> build, QObject *parent)
    : QAbstractTableModel(parent), m_build(std::move(build)), m_table(m_build())
{
}

void ProjectTableModel::reload()
{
    // The reset brackets the swap: views drop their indexes and selection, since rows and columns
    // may both differ afterwards.
    beginResetModel();
    m_table = m_build();
    endResetModel();
}

int ProjectTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : m_table.rowCount();
}

int ProjectTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant ProjectTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_table.rowCount() || index.column() >= m_table.columnCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_table.cell(index.row(), index.column());
    return {};
}

QVariant ProjectTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return m_table.captions().value(section);
}

std::function<Table()> tableColumns(const Table &table, QVector<int> columns)
{
    // The table is held by reference and read at each call; the column list is copied.
    return [&table, columns] {
        QStringList captions;
        for (int column : columns)
            captions.append(table.captions().value(column));
        Table shown(captions);
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            for (int column : columns)
                cells.append(table.cell(row, column));
            shown.appendRow(cells);
        }
        return shown;
    };
}

}  // namespace album
