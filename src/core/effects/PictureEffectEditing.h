#pragma once

#include "core/project/Table.h"

#include <QList>
#include <QString>

namespace album {

class Notifier;

// A picture effect as the editor takes it: a shipped decoration shown from
// its start time to its end time ("mm:ss" on the album clock) with a motion.
struct PictureEffectInput {
    QString startTime;   // "mm:ss"
    QString endTime;     // "mm:ss", later than the start
    QString decoration;  // a shipped decoration's name
    QString motion;      // a picture motion word
};

inline constexpr char kBadEffectStartMessage[] = "(画面出现时间)不正确！";
inline constexpr char kBadEffectEndMessage[] = "(画面结束时间)不正确！";
inline constexpr char kEffectEndsTooEarlyMessage[] = "(画面结束时间)必须晚于(画面出现时间)！";
inline constexpr char kNoEffectDecorationMessage[] = "(装饰图片)不能为空！";
inline constexpr char kNoEffectMotionMessage[] = "(画面特效)不能为空！";

// Checks the input (start time, end time, end after start, decoration,
// motion, in this order; the first failure is reported and nothing is added)
// and appends a row to PictureEffectTable:
//   "帧数"     frames the effect lasts, (end - start) x 25
//   "开始时间" / "结束时间" as given
//   "启动"     "tingzhi"
//   "图片装饰特效" the motion word
//   "顺序号"   the decoration's 1-based number in the shipped set
// True when a row was added.
bool AddPictureEffect(Table &effects, const PictureEffectInput &input, Notifier &notifier);

// Removes every selected row; with none selected reports
// "没有选中已添加的特效！" and changes nothing.
bool DeleteSelectedPictureEffects(Table &effects, const QList<int> &selected, Notifier &notifier);

void DeleteAllPictureEffects(Table &effects);

// The editor's list of the added effects, one row per PictureEffectTable row:
// "开始时间", "结束时间", "装饰图片" (the decoration's title), "画面特效"
// (the motion's title) and "帧数".
Table PictureEffectListView(const Table &effects);

}  // namespace album
