/*
 * Shows one table of the project in two interchangeable views, a list and a tile grid, stacked in
 * the same rectangle below a row of command buttons. Clicks on buttons and menu entries leave as
 * one signal carrying the area and the command, and double clicks in either view leave as another,
 * so the panel itself changes nothing in the project. The list reads the table through a model
 * that fetches it anew, while the tile view is handed in later and may be absent. Which view is
 * seen depends on hide, show and stacking order, so these calls must stay in step.
 */
#include "app/common/ContentAreaPanel.h"

#include "app/common/EmptyAreaPattern.h"
#include "app/common/ProjectTableModel.h"
#include "app/common/AreaTileView.h"
#include "app/frame/HintWindow.h"
#include "app/frame/HoverHint.h"
#include "app/frame/SkinStyle.h"

#include "core/music_lyrics/MusicLyricsLists.h"
#include "core/project/Project.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>

namespace album {

namespace {

// The visible list an area's list view shows.
Table areaList(const Project &project, ContentArea area)
{
    // Photos leaves the switch for the return below, which also gives the function a result for a
    // value outside the cases.
    switch (area) {
    case ContentArea::Music:
        return BuildMusicList(project.MusicTable);
    case ContentArea::Lyrics:
        return BuildLyricsList(project.LyricsTable);
    case ContentArea::Photos:
        break;
    }
    return project.PhotoList;
}

const char *panelName(ContentArea area)
{
    switch (area) {
    case ContentArea::Music:
        return "Panel_xianshikuang_yinyue";
    case ContentArea::Lyrics:
        return "Panel_xianshikuang_geci";
    case ContentArea::Photos:
        break;
    }
    return "Panel_xianshikuang";
}

const char *listName(ContentArea area)
{
    switch (area) {
    case ContentArea::Music:
        return "suiListView_yinyue_liebiao";
    case ContentArea::Lyrics:
        return "suiListView_geci_liebiao";
    case ContentArea::Photos:
        break;
    }
    return "suiListView_xiangpian_liebiao";
}

}  // namespace

// The model's function holds a reference to the project and is called again later, so the project
// must outlive the panel.
ContentAreaPanel::ContentAreaPanel(ContentArea area, const Project &project, HintWindow *hint, QWidget *parent)
    : QFrame(parent),
      m_area(area),
      m_project(project),
      m_list(new QTableView(this)),
      m_model(new ProjectTableModel([&project, area] { return areaList(project, area); }, this)),
      m_menu(new QMenu(this))
{
    setObjectName(QLatin1String(panelName(area)));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, SkinColours::mainWindow());
    setPalette(colours);

    // Buttons are packed from the left by caption width: a caption 48 pixels wide gives a button
    // of 70, and the next one starts at 4 + 70 + 3 = 77.
    int x = 4;
    for (const AreaCommandInfo &info : areaButtons(area)) {
        auto *button = new QPushButton(info.caption, this);
        button->setObjectName(QStringLiteral("areaButton_") + info.caption);
        button->setFocusPolicy(Qt::NoFocus);
        const int width = button->fontMetrics().horizontalAdvance(info.caption) + 22;
        button->setGeometry(x, 1, width, kButtonRowHeight - 2);
        x += width + 3;
        attachHoverHint(button, hint, info.hoverText);
        // The lambda runs long after this loop pass, so it captures a copy of the command and not
        // the loop's reference.
        const AreaCommand which = info.command;
        connect(button, &QPushButton::clicked, this, [this, which] { Q_EMIT command(m_area, which); });
        m_buttons.insert(which, button);
    }

    for (const AreaCommandInfo &entry : areaMenu(area)) {
        // An entry without a caption stands for a separator line.
        if (entry.caption.isEmpty()) {
            m_menu->addSeparator();
            continue;
        }
        const AreaCommand which = entry.command;
        m_menu->addAction(entry.caption, this, [this, which] { Q_EMIT command(m_area, which); });
    }

    m_list->setObjectName(QLatin1String(listName(area)));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(area == ContentArea::Photos ? QAbstractItemView::ExtendedSelection
                                                         : QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setAlternatingRowColors(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list starts hidden, so listShowing() is false and the tiles are the first view.
    m_list->hide();
    // A table view reports this position in the coordinates of its viewport, so the viewport has
    // to be the widget it is mapped from.
    connect(m_list, &QTableView::customContextMenuRequested, this,
            [this](QPoint pos) { popUpMenu(m_list->viewport(), pos); });
    connect(m_list, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { Q_EMIT rowActivated(m_area, index.row()); });

    // In the other areas m_pattern stays null, which is why each use of it is guarded.
    if (area == ContentArea::Photos) {
        m_pattern = new EmptyAreaPattern(this);
        m_pattern->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_pattern, &QWidget::customContextMenuRequested, this,
                [this](QPoint pos) { popUpMenu(m_pattern, pos); });
    }
    arrange();
}

// Expects a view that is not null. A view set earlier is deleted only once control is back in the
// event loop.
void ContentAreaPanel::setTileView(AreaTileView *tiles)
{
    if (m_tiles)
        m_tiles->deleteLater();
    m_tiles = tiles;
    m_tiles->setParent(this);
    connect(m_tiles, &AreaTileView::menuRequested, m_menu, [this](QPoint globalPos) { m_menu->popup(globalPos); });
    connect(m_tiles, &AreaTileView::rowActivated, this, [this](int row) { Q_EMIT rowActivated(m_area, row); });
    arrange();
    // setParent() hides a widget and puts it above its siblings. So the view is shown again, and
    // then the pattern and the list, if they are in use, are lifted back over it in that order.
    m_tiles->show();
    if (m_pattern && m_pattern->isVisibleTo(this))
        m_pattern->raise();
    if (listShowing())
        m_list->raise();
    reload();
}

QRect ContentAreaPanel::viewportRect() const
{
    // In a panel lower than the button row the height is held at 0: a height of 10 would otherwise
    // give -12.
    return QRect(0, kButtonRowHeight, width(), std::max(0, height() - kButtonRowHeight));
}

void ContentAreaPanel::arrange()
{
    // All layers get the same rectangle, hidden ones too, so switching views needs no new layout.
    const QRect viewport = viewportRect();
    if (m_tiles)
        m_tiles->setGeometry(viewport);
    m_list->setGeometry(viewport);
    if (m_pattern)
        m_pattern->setGeometry(viewport);
}

void ContentAreaPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    arrange();
}

void ContentAreaPanel::showTiles()
{
    // The tiles were only covered by the list, and a pattern in use must end up above them.
    m_list->hide();
    if (m_tiles)
        m_tiles->show();
    if (m_pattern && m_pattern->isVisibleTo(this))
        m_pattern->raise();
}

void ContentAreaPanel::showList()
{
    // The tile view is not hidden here; raising the list is what covers it and the pattern.
    m_list->show();
    m_list->raise();
}

// Asks whether the list would show if the panel did, so the answer also holds while the panel or
// its window is still hidden.
bool ContentAreaPanel::listShowing() const { return m_list->isVisibleTo(this); }

void ContentAreaPanel::reload()
{
    // The selected row stays selected while it exists.
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    // The row number is read before the model reloads. Of several selected rows only the first one
    // reported is restored.
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    m_model->reload();
    // With row 4 selected and only 4 rows left, 4 < 4 fails and no row is selected again.
    if (row >= 0 && row < m_model->rowCount()) {
        // Kept, not chosen again: nobody is told of it as of a click.
        const QSignalBlocker quiet(m_list->selectionModel());
        m_list->selectRow(row);
    }
    if (m_tiles)
        m_tiles->reload();
}

int ContentAreaPanel::rowCount() const { return m_model->rowCount(); }

int ContentAreaPanel::selectedRow() const
{
    // The current row can be unselected, for example after a Ctrl click on it, so it counts only
    // while selected; otherwise the topmost selected row is taken.
    if (listShowing()) {
        const QItemSelectionModel *selection = m_list->selectionModel();
        const QModelIndex current = selection->currentIndex();
        if (current.isValid() && selection->isRowSelected(current.row(), QModelIndex()))
            return current.row();
        const QList<int> rows = selectedListRows();
        return rows.isEmpty() ? -1 : rows.first();
    }
    return m_tiles ? m_tiles->selectedRow() : -1;
}

QList<int> ContentAreaPanel::selectedListRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model gives no promise of table order, so the rows are sorted here.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ContentAreaPanel::setPatternVisible(bool visible)
{
    if (!m_pattern)
        return;
    m_pattern->setVisible(visible);
    // A visible list keeps its place on top; the pattern then waits beneath it until showTiles()
    // raises it.
    if (visible && !listShowing())
        m_pattern->raise();
}

bool ContentAreaPanel::patternVisible() const { return m_pattern && m_pattern->isVisibleTo(this); }

void ContentAreaPanel::popUpMenu(QWidget *source, QPoint pos)
{
    // popup() returns at once, and the chosen entry arrives later through its action.
    m_menu->popup(source->mapToGlobal(pos));
}

}  // namespace album
