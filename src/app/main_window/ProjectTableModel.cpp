/*
 * Presents chosen columns of a project table to Qt views without keeping a copy of the cells. A
 * column of the view is a position in m_columns, and the entry there is the column of the table.
 * Cells are read from the table on request, so the table must outlive the model.
 */
#include "ProjectTableModel.h"

#include "workspace/Table.h"

namespace album {

ProjectTableModel::ProjectTableModel(const Table &table, QVector<int> columns, QObject *parent)
    : QAbstractTableModel(parent), m_table(table), m_columns(std::move(columns))
{
}

void ProjectTableModel::reload()
{
    beginResetModel();
    // An empty reset is enough: the views drop their indexes and ask for counts and cells again.
    endResetModel();
}

int ProjectTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : m_table.rowCount();
}

int ProjectTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant ProjectTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_table.rowCount() || index.column() >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_table.cell(index.row(), m_columns[index.column()]);
    // With columns {2, 5}, column 1 of the view reads column 5 of the table.
    return {};
}

QVariant ProjectTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= m_columns.size())
        return {};
    return m_table.captions().value(m_columns[section]);
}

}  // namespace album
