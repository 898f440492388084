/*
 * Shows the caption rows and turns mouse presses, moves and releases into a drag that reorders the
 * caption table. The three mouse handlers share the drag state and a few flags, and decide at each
 * step whether QTableView also sees the event, because its own handling would change the selection
 * being carried. A release changes the table and then sends captionsMoved(); the receiver must
 * refresh the model, which is not done here.
 */
#include "app/effects/CaptionTableView.h"

#include "core/project/Table.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace album {

CaptionTableView::CaptionTableView(Table &captions, QWidget *parent)
    : QTableView(parent), m_captions(captions), m_strip(new QLabel(parent))
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    // Qt never lets the default section size fall below the minimum, so the minimum is lowered
    // first.
    verticalHeader()->setMinimumSectionSize(kCaptionListRowHeight);
    verticalHeader()->setDefaultSectionSize(kCaptionListRowHeight);
    horizontalHeader()->setFixedHeight(kCaptionListHeader);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);

    m_strip->setObjectName(QStringLiteral("ListView_tuodong"));
    m_strip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_strip->setStyleSheet(QStringLiteral(
        "background: rgba(122, 94, 46, 210); color: #fff6de; border: 1px solid #c9a45c; padding-left: 4px;"));
    m_strip->hide();
}

QList<int> CaptionTableView::selectedRowNumbers() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows << index.row();
    // The selection model does not promise row order, and callers rely on it, for example to take
    // the topmost row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Replaces the selection. Rows past the end are skipped: first 3 and count 4 in a list of 5 select
// rows 3 and 4. A count of 0 just clears it.
void CaptionTableView::selectRows(int first, int count)
{
    if (!model() || !selectionModel())
        return;
    QItemSelection selection;
    for (int row = first; row < first + count && row < model()->rowCount(); ++row)
        selection.select(model()->index(row, 0), model()->index(row, model()->columnCount() - 1));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current row for the keyboard without touching the selection just made.
    if (count > 0)
        selectionModel()->setCurrentIndex(model()->index(first, 0), QItemSelectionModel::NoUpdate);
}

// The result is an insertion point: with 5 rows, a drop below them gives 5, the end. Where there
// is no row above the viewport it gives -1.
int CaptionTableView::dropRow(QPoint viewportPos) const
{
    const int row = rowAt(viewportPos.y());
    if (row >= 0)
        return row;
    return viewportPos.y() < 0 ? -1 : (model() ? model()->rowCount() : 0);
}

bool CaptionTableView::outsideList(QPoint viewportPos) const
{
    // Relative to the list's own top left; the header counts as outside.
    const QPoint p = viewport()->mapTo(this, viewportPos);
    // With a header of 22 pixels, y = 21 is still outside and y = 22 is the first line inside.
    return p.x() < 0 || p.x() > width() || p.y() <= kCaptionListHeader - 1 || p.y() > height();
}

void CaptionTableView::followPointer(QPoint viewportPos)
{
    const QPoint inParent = viewport()->mapTo(parentWidget(), viewportPos);
    const QList<int> rows = selectedRowNumbers();
    // The text is gathered only when the strip first appears; later moves just shift it. It
    // follows the pointer vertically and keeps to the list horizontally, and three rows of 17
    // pixels make it 51 high.
    if (m_strip->isHidden()) {
        QStringList lines;
        for (int row : rows) {
            QStringList cells;
            for (int column = 0; column < model()->columnCount(); ++column)
                cells << model()->index(row, column).data().toString();
            lines << cells.join(QStringLiteral("    "));
        }
        m_strip->setText(lines.join(QLatin1Char('\n')));
    }
    m_strip->setGeometry(x() + 10, inParent.y() + 2, width() - 30, kCaptionListRowHeight * int(rows.size()));
    m_strip->raise();
    m_strip->show();
}

void CaptionTableView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragLeft = false;
    const int row = rowAt(event->position().toPoint().y());
    const bool plain = event->modifiers() == Qt::NoModifier;
    // A press on one of several selected rows keeps them all, to carry them.
    m_keptSelection = plain && row >= 0 && selectionModel()->isRowSelected(row, QModelIndex())
                      && selectedRowNumbers().size() > 1;
    // QTableView would reduce the selection to the pressed row, so a press that keeps several rows
    // is withheld from it.
    if (!m_keptSelection)
        QTableView::mousePressEvent(event);
    const int rowCount = model() ? model()->rowCount() : 0;
    // This comes after QTableView's handling, so the count includes a row selected by this very
    // press. A press below the rows starts at the row count. With a modifier key the press only
    // extends or toggles the selection and begins no drag.
    if (plain)
        m_drag.press(row < 0 ? rowCount : row, int(selectedRowNumbers().size()), rowCount);
    else
        m_drag.pointerLeft();
}

void CaptionTableView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // While rows are carried, QTableView gets no moves, since it would select the rows the pointer
    // passes over.
    if (m_drag.stripShowing()) {
        if (outsideList(pos)) {
            m_drag.pointerLeft();
            m_dragLeft = true;
            m_strip->hide();
        } else {
            followPointer(pos);
        }
        return;
    }
    // A drag that left the list does nothing more until the button is released.
    if (m_pressed && m_dragLeft)
        return;
    QTableView::mouseMoveEvent(event);
}

void CaptionTableView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    const QPoint pos = event->position().toPoint();
    // Selection, target and strip state are all read before release() reorders the table, so they
    // use the row numbers the user saw.
    const QList<int> selected = selectedRowNumbers();
    const int target = dropRow(pos);
    const bool carried = m_drag.stripShowing();
    int movedTo = -1;
    const bool moved = m_drag.release(target, m_captions, selected, &movedTo);
    m_strip->hide();
    if (moved) {
        emit captionsMoved(movedTo, int(selected.size()));
    } else if (m_keptSelection && carried && target == m_drag.startRow()) {
        // A plain click on one of several selected rows selects that row alone.
        selectRows(target, 1);
    }
    // QTableView gets the release only if it also got the press, so the two stay paired.
    if (!m_keptSelection)
        QTableView::mouseReleaseEvent(event);
    m_keptSelection = false;
}

}  // namespace album
