#pragma once

#include "core/workspace/MainCommands.h"
#include "core/workspace/MainWindowLayout.h"

#include <QPoint>
#include <QSize>
#include <QString>

namespace album {

// The main window's own settings: which area and view show, the selected
// photo, the thumbnail preview switch, the layout mode and the pending
// wizard step. They start at their defaults in every run.
struct MainWindowState {
    ContentArea area = ContentArea::Photos;
    // Whether the shown area shows its list view (else its tile grid).
    bool listShowing = false;
    // Edit_tubiao_liebiao: the photo area's view flag, "tubiao" or "liebiao".
    QString Edit_tubiao_liebiao = QStringLiteral("tubiao");
    // Edit_xiangpian_down_id: the selected photo's cell index, or "wu".
    QString Edit_xiangpian_down_id = QStringLiteral("wu");
    // Edit_Image_chakanxiangpian_T_or_F: whether the selected photo's preview shows.
    QString Edit_Image_chakanxiangpian_T_or_F = QStringLiteral("False");
    LayoutMode layoutMode = LayoutMode::Start;  // Edit_jiemian
    QString pendingWizardStep;                  // empty at start-up
};

// The bottom bar's area labels and the area buttons' view switches start
// with this: the other two areas hide and `area` shows its tile grid. The
// photo view flag stays as it was; switching to the music or lyrics area
// clears the selected photo.
void switchArea(MainWindowState &state, ContentArea area);
// "列表" / "列表格式" of `area`: its area, with its list view in front. For
// the photo area the view flag becomes "liebiao".
void showAreaList(MainWindowState &state, ContentArea area);
// "图标" / "图标格式": its area with the tile grid; the photo flag "tubiao".
void showAreaTiles(MainWindowState &state, ContentArea area);

}  // namespace album

namespace album {

// The part of an area where rows and tiles can be dragged: a pointer at
// `pos` (relative to the area) outside it ends any drag of that area. The
// top 21 pixels are the area's button row.
bool insideRowZone(QPoint pos, QSize area);

}  // namespace album
