/*
 * Keeps the shown area, its view and the photo selection consistent: the list and tile switches
 * both pass through switchArea first.
 */
#include "core/workspace/MainWindowState.h"

namespace album {

void switchArea(MainWindowState &state, ContentArea area)
{
    state.area = area;
    state.listShowing = false;
    // Going from photos to photos keeps the selection.
    if (area != ContentArea::Photos)
        state.Edit_xiangpian_down_id = QStringLiteral("wu");
}

void showAreaList(MainWindowState &state, ContentArea area)
{
    switchArea(state, area);
    // Must follow switchArea, which resets this to false.
    state.listShowing = true;
    if (area == ContentArea::Photos)
        state.Edit_tubiao_liebiao = QStringLiteral("liebiao");
}

void showAreaTiles(MainWindowState &state, ContentArea area)
{
    switchArea(state, area);
    if (area == ContentArea::Photos)
        state.Edit_tubiao_liebiao = QStringLiteral("tubiao");
}

}  // namespace album

namespace album {

bool insideRowZone(QPoint pos, QSize area)
{
    // With y 21 is outside, 22 inside; the right and bottom edges count as inside.
    return !(pos.x() < 0 || pos.x() > area.width() || pos.y() <= 21 || pos.y() > area.height());
}

}  // namespace album
