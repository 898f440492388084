/*
 * Implements the text table behind the project's lists. Row and cell access goes through index and
 * width checks that throw before anything is changed, so a failed call leaves the table as it was.
 * The width check on append and insert is what lets cell() and setCell() compare a column with the
 * caption count alone. removeRows and findRow are lenient instead: they skip indexes or columns
 * that do not fit.
 */
#include "core/project/Table.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace album {

Table::Table(QStringList captions) : m_captions(std::move(captions)) {}

void Table::checkRow(int index) const
{
    if (index < 0 || index >= m_rows.size())
        throw std::out_of_range("table row " + std::to_string(index) + " out of range");
}

void Table::checkCells(const QStringList &cells) const
{
    if (cells.size() != m_captions.size())
        throw std::invalid_argument("table row has " + std::to_string(cells.size()) + " cells, table has "
                                    + std::to_string(m_captions.size()) + " columns");
}

// The reference points into the table, so take a copy if rows may be added, moved or removed while
// it is in use.
const QStringList &Table::row(int index) const
{
    checkRow(index);
    return m_rows[index];
}

QString Table::cell(int row, int column) const
{
    checkRow(row);
    if (column < 0 || column >= m_captions.size())
        throw std::out_of_range("table column " + std::to_string(column) + " out of range");
    return m_rows[row][column];
}

void Table::setCell(int row, int column, const QString &text)
{
    checkRow(row);
    if (column < 0 || column >= m_captions.size())
        throw std::out_of_range("table column " + std::to_string(column) + " out of range");
    m_rows[row][column] = text;
}

void Table::appendRow(const QStringList &cells)
{
    checkCells(cells);
    m_rows.append(cells);
}

void Table::insertRow(int index, const QStringList &cells)
{
    checkCells(cells);
    // An index equal to the row count is allowed and appends.
    if (index < 0 || index > m_rows.size())
        throw std::out_of_range("table insert position out of range");
    m_rows.insert(index, cells);
}

void Table::removeRow(int index)
{
    checkRow(index);
    m_rows.removeAt(index);
}

int Table::removeRows(const QList<int> &indexes)
{
    QList<int> rows;
    for (int index : indexes) {
        if (index >= 0 && index < m_rows.size() && !rows.contains(index))
            rows.append(index);
    }
    // Going from the highest index down keeps the remaining indexes valid. For {1, 3, 3, 9} in a
    // five-row table, rows 3 and 1 go and the result is 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        m_rows.removeAt(row);
    return int(rows.size());
}

void Table::moveRow(int from, int to)
{
    checkRow(from);
    checkRow(to);
    // The row ends up at index `to` and those between shift by one: A B C D with 0 to 2 becomes B
    // C A D.
    m_rows.move(from, to);
}

void Table::clear() { m_rows.clear(); }

void Table::renumber()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i][0] = QString::number(i + 1);
}

int Table::findRow(int column, const QString &text) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (column < m_rows[i].size() && m_rows[i][column] == text)
            return i;
    }
    return -1;
}

}  // namespace album
