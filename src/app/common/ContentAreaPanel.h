#pragma once

#include "core/workspace/MainCommands.h"

#include <QFrame>
#include <QMap>

class QMenu;
class QPushButton;
class QTableView;

namespace album {

class EmptyAreaPattern;
class HintWindow;
class Project;
class ProjectTableModel;
class AreaTileView;

// One of the three content areas of the main window: a row of small area
// buttons over its tile grid or its list view, with the area's popup menu.
// The photo area also holds the empty-area pattern.
class ContentAreaPanel : public QFrame {
    Q_OBJECT
public:
    ContentAreaPanel(ContentArea area, const Project &project, HintWindow *hint, QWidget *parent);

    // The area's tile view; the panel takes it over.
    void setTileView(AreaTileView *tiles);

    ContentArea area() const { return m_area; }
    // The height of the button row; the viewport lies below it.
    static constexpr int kButtonRowHeight = 22;
    QRect viewportRect() const;

    void showTiles();
    void showList();
    bool listShowing() const;
    // Reloads the tiles and the list from the project's table.
    void reload();
    int rowCount() const;
    // The selected row of the visible view, -1 for none. Of several rows
    // selected in the list, the current one.
    int selectedRow() const;
    // Every row selected in the list view, in table order (the photo list
    // takes several rows with Shift and Ctrl; the others one).
    QList<int> selectedListRows() const;
    // Shows the empty-area pattern (photo area only).
    void setPatternVisible(bool visible);
    bool patternVisible() const;

    QPushButton *button(AreaCommand command) const { return m_buttons.value(command); }
    QTableView *listView() const { return m_list; }
    AreaTileView *tileView() const { return m_tiles; }
    EmptyAreaPattern *pattern() const { return m_pattern; }
    QMenu *menu() const { return m_menu; }

Q_SIGNALS:
    void command(ContentArea area, AreaCommand command);
    // A double click on a row or tile.
    void rowActivated(ContentArea area, int row);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();
    void popUpMenu(QWidget *source, QPoint pos);

    ContentArea m_area;
    const Project &m_project;
    QMap<AreaCommand, QPushButton *> m_buttons;
    AreaTileView *m_tiles = nullptr;
    QTableView *m_list;
    ProjectTableModel *m_model;
    EmptyAreaPattern *m_pattern = nullptr;
    QMenu *m_menu;
};

}  // namespace album
