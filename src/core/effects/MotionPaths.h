#pragma once

#include "core/project/Table.h"

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace album {

// The seven motion words a caption moves by.
namespace Motion {
inline constexpr char TopLeftToBottomRight[] = "zuoshangxiangyouxia";
inline constexpr char LeftToRight[] = "congzuoxiangyou";
inline constexpr char TopToBottom[] = "congshangxiangxia";
inline constexpr char RightToLeft[] = "congyouxiangzuo";
inline constexpr char BottomLeftToTopRight[] = "zuoxiadaoyoushang";
inline constexpr char TopRightToBottomLeft[] = "youshangdaozuoxia";
inline constexpr char BottomRightToTopLeft[] = "youxiadaozuoshang";
}  // namespace Motion

// Columns of the hidden motion-path list ListView_texiao_name.
namespace MotionPathCol {
enum : int { Name, Word, X, Y, Count };
}

// The motion paths for a preview area of `area` (W x H): seven rows of name,
// motion word and the fixed x and y of the path. The fixed y of the two
// horizontal paths is half the area's width and the fixed x of the vertical
// path half its height; the saved captions keep these numbers.
Table MotionPathTable(QSize area);

// The thirty names of the caption editor's motion picker, in picker order.
QStringList motionPickerNames();
// The MotionPathTable row (0-based) that picker entry `entry` (1 to 30) takes,
// or -1 for an entry outside the picker.
int motionPathRowForPickerEntry(int entry);

// Where a caption label of `label` size starts in an area of `area` size.
// `fixed` is the row's x_zhi / y_zhi. An unknown word starts at (0, 0).
QPoint motionStart(const QString &word, QSize area, QSize label, QPoint fixed);
// The label's position after one step of `step` pixels.
QPoint motionStep(const QString &word, QPoint position, int step, QPoint fixed);

// How much larger the area a caption moves in is than the editor's preview,
// across and down. Paths are chosen in the preview's pixels; an album frame
// of W x H draws them at W / 513 and H / 289, so that a caption keeps its
// place in the picture and crosses it in as many frames as the preview took
// ticks.
struct MotionScale {
    double x = 1.0;
    double y = 1.0;
};
MotionScale motionScaleFor(QSize area);

// The same in the area's own pixels, kept exact between frames: `fixed` is
// x_zhi / y_zhi already scaled, and every step (the downward diagonal's
// constant sink of 2 too) is scaled by `scale`.
QPointF motionStart(const QString &word, QSize area, QSize label, QPointF fixed);
QPointF motionStep(const QString &word, QPointF position, int step, QPointF fixed, MotionScale scale);

}  // namespace album
