#pragma once

#include "core/project/Edition.h"

#include <QRect>
#include <QString>
#include <QVector>

namespace album {

// The three layout modes of the main window ("Edit_jiemian").
enum class LayoutMode {
    Start,       // "kaishibuju"
    FullScreen,  // "quanpingbuju"
    Restored,    // "heshibuju"
};

QString layoutModeWord(LayoutMode mode);
bool parseLayoutModeWord(const QString &word, LayoutMode *mode);
// The mode a double click on the title bar switches to.
LayoutMode titleDoubleClickMode(LayoutMode current);

// Where the main window goes on a screen of `screen` pixels in `mode`; the
// position is relative to the screen's top left corner.
QRect mainWindowGeometry(Edition edition, LayoutMode mode, QSize screen);

// Whether only the first three panels of the information column show: the
// start layout on a 1024 x 768 screen.
bool shortInformationColumn(LayoutMode mode, QSize screen);

// Fixed sizes of the skin slices and of the main window's parts.
namespace MainSkin {
inline constexpr QSize kTitleLeft{330, 57};
inline constexpr int kTitleHeight = 57;
inline constexpr int kCloseMarkWidth = 44;
inline constexpr int kFullScreenMarkWidth = 34;
inline constexpr int kRestoreMarkWidth = 34;
inline constexpr int kStartMarkWidth = 45;
inline constexpr int kMarkHitWidth = 32;
inline constexpr int kBarHeight = 40;
inline constexpr int kBarEndWidth = 30;
inline constexpr int kInformationColumnWidth = 185;
inline constexpr int kBottomLabelWidth = 70;
inline constexpr int kBottomLabelHeight = 20;
// In Lite "预览相册" ends this far left of the bar's end slice; its lit part reaches
// kBottomLabelLitMargin beyond the label on both sides.
inline constexpr int kAlbumPreviewLabelGap = 20;
inline constexpr int kBottomLabelLitMargin = 8;
}  // namespace MainSkin

// The Lite command row: eight commands kLiteCommandWidth wide, and
// "开始制作相册" from 1 pixel right of them to 2 pixels before the window's
// edge. On a window too narrow to leave it kLiteMakeAlbumMinWidth (its
// caption in the row's font) the eight narrow evenly to make room, to
// kLiteMinCommandWidth at the least.
inline constexpr int kLiteCommandWidth = 105;
inline constexpr int kLiteMakeAlbumMinWidth = 120;
inline constexpr int kLiteMinCommandWidth = 82;

// The Professional command column: rows from kCommandColumnTop, kCommandPitch
// apart (a 25-pixel button and a 1-pixel gap); on a window too low for all of
// them above the bottom bar they close up, to kMinCommandPitch at the least.
inline constexpr int kCommandColumnTop = 60;
inline constexpr int kCommandPitch = 26;
inline constexpr int kMinCommandPitch = 18;

// The five panels of the information column, top to bottom.
enum class InformationPanel { Photos, Music, Lyrics, Other, Help };
inline constexpr int kInformationPanelCount = 5;
// The designed heights of the first three panels ("相片区域" is 103 high).
inline constexpr int kInformationPanelHeights[3] = {103, 80, 103};
inline constexpr int kOtherPanelMaxHeight = 150;

// Everything the arrangement of the main window places, for a window of a
// given size. Rectangles are in window coordinates; an empty rectangle is a
// part that does not show.
struct MainWindowArrangement {
    // Title bar: slices and the transparent hit labels of the four marks.
    QRect titleLeft, titleMiddle;
    QRect closeMark, fullScreenMark, restoreMark, startMark;
    QRect closeHit, fullScreenHit, restoreHit, startHit;
    // Bottom bar: the bar slice, the stretched joint, the end slice and the
    // slice under the information column.
    QRect bar, barJoint, barEnd, barColumn;
    // The one rectangle all three content areas share.
    QRect area;
    // The command buttons in the edition's order (mainCommands()).
    QVector<QRect> commands;
    // The information column's panels in InformationPanel order; the column
    // is hidden in the Lite edition.
    bool informationColumnVisible = false;
    QVector<QRect> informationPanels;
    // The bottom labels in bottomLabels() order: the first six side by side,
    // "预览相册" under the command column (Professional) or at the bar's
    // right end (Lite).
    QVector<QRect> bottomLabels;
    // The part of the bar lit while the pointer rests on "预览相册".
    QRect albumPreviewSpan;
};

// Arranges a main window of `window` size (steps 1 to 8 of a layout).
MainWindowArrangement arrangeMainWindow(Edition edition, QSize window, bool shortColumn = false);

// The bottom bar picture is rebuilt from strips of the normal and the
// highlighted sheet: each copy takes the sheet's bottom strip from
// `sourceX` to its right end and puts it at `destX` of the bar picture.
struct BarStripCopy {
    bool highlighted = false;
    int sourceX = 0;
    int destX = 0;
    int width = -1;  // -1: to the end of the sheet
};
// The highlight span [s, e) of bottom label `label` (bottomLabels() order),
// in bar picture coordinates of the Lite edition.
QPair<int, int> bottomBarSpan(int label);
// The copies that build the bar with bottom label `label` lit (-1: none).
// `offset` moves the whole strip right, for the Professional edition's
// labels, which sit further right; the bar left of it is filled by the caller.
QVector<BarStripCopy> bottomBarCopies(int label, int offset = 0);
// How far the labels of `edition` sit right of the Lite edition's.
int bottomBarSpanOffset(Edition edition, const MainWindowArrangement &arrangement);

// The empty-area pattern: where the copies of the 180 x 180 placeholder go
// in an area of `area` size.
QVector<QPoint> emptyAreaPattern(QSize area);

// The scrolling help line: its next top after one tick, from `top` for a
// line of `height` pixels.
int nextHelpLineTop(int top, int height);
inline constexpr int kHelpLineRestartTop = 50;

}  // namespace album
