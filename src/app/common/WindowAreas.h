#pragma once

#include "core/workspace/MainCommands.h"

#include <QSize>

namespace album {

class ContentAreaPanel;
class HintWindow;
class InformationColumnView;
class TileInformationWindow;
enum class TileKind;

// The parts of the main window that the area commands and area views reach:
// the three content areas and the switches between their views, the
// information column, the tile information windows and the hint. The main
// window implements it; nothing else about the window is visible to them.
class WindowAreas {
public:
    virtual ~WindowAreas() = default;

    virtual ContentAreaPanel *area(ContentArea area) const = 0;
    virtual void showAreaList(ContentArea area) = 0;
    virtual void showAreaTiles(ContentArea area) = 0;
    // After a table changed: the areas, the pattern and the information column follow.
    virtual void refreshAreas() = 0;
    // One status tick: the information column and the help line follow the project.
    virtual void statusTick() = 0;

    virtual InformationColumnView *informationColumn() const = 0;
    virtual TileInformationWindow *tileInformation(TileKind kind) const = 0;
    virtual HintWindow *hintWindow() const = 0;
    // The screen size the window's layouts are computed for.
    virtual QSize screenSize() const = 0;

protected:
    WindowAreas() = default;
    WindowAreas(const WindowAreas &) = default;
    WindowAreas &operator=(const WindowAreas &) = default;
};

}  // namespace album
