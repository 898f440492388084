#pragma once

#include <QAbstractTableModel>
#include <QVector>

namespace album {

class Table;

// Shows chosen columns of a project table in a list view. The table stays
// the project's; reload() after it changed.
class ProjectTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ProjectTableModel(const Table &table, QVector<int> columns, QObject *parent = nullptr);

    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Table &m_table;
    QVector<int> m_columns;
};

}  // namespace album
