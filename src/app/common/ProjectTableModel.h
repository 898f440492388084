#pragma once

#include "core/project/Table.h"

#include <QAbstractTableModel>
#include <QVector>

#include <functional>

namespace album {

// Shows a visible list of the project (a table built from the project's
// tables) in a list view; reload() builds it again after a table changed.
class ProjectTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ProjectTableModel(std::function<Table()> build, QObject *parent = nullptr);

    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::function<Table()> m_build;
    Table m_table;
};

// A build function that shows `columns` of `table` (which must outlive the model).
std::function<Table()> tableColumns(const Table &table, QVector<int> columns);

}  // namespace album
