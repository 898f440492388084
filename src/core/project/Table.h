#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace album {

// A project table: ordered rows of text cells under fixed column captions.
// Column 0 is the row caption. Every row always has every column.
class Table {
public:
    explicit Table(QStringList captions = {});

    const QStringList &captions() const { return m_captions; }
    int columnCount() const { return m_captions.size(); }
    int rowCount() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    const QStringList &row(int index) const;
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

    // Appends a whole row; it must have exactly columnCount() cells.
    void appendRow(const QStringList &cells);
    void insertRow(int index, const QStringList &cells);
    void removeRow(int index);
    // Removes the rows of `indexes` that exist, each once, from the last to
    // the first; returns how many went.
    int removeRows(const QList<int> &indexes);
    void moveRow(int from, int to);
    void clear();

    // Writes 1..n into column 0.
    void renumber();
    // Index of the first row whose `column` equals `text`, or -1.
    int findRow(int column, const QString &text) const;

    const QVector<QStringList> &rows() const { return m_rows; }

private:
    void checkRow(int index) const;
    void checkCells(const QStringList &cells) const;

    QStringList m_captions;
    QVector<QStringList> m_rows;
};

}  // namespace album
