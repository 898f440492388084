#pragma once

#include "core/project/Table.h"

#include <QList>
#include <QString>

namespace album {

class Notifier;

// What the caption editor's inputs hold when "添加特效" is pressed. An empty
// picker text (or motion entry 0) means nothing is chosen.
struct CaptionInput {
    QString text = QStringLiteral("此处输入文字");
    QString minuteEntry = QStringLiteral("00  分");  // a minute picker entry
    QString secondEntry = QStringLiteral("00  秒");  // a second picker entry
    int motionEntry = 1;                             // motion picker entry, 1 to 30
    QString colourName = QStringLiteral("clWhite");
    QString colourNumber = QStringLiteral("16777215");
    QString font = QStringLiteral("黑体");
    QString size = QStringLiteral("10");
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Opening the editor: every input back to its default (text "此处输入文字",
// 00 minutes, 00 seconds, motion entry 1, "clWhite", "黑体", size "10");
// bold, italic and underline keep their last state.
void ResetCaptionInput(CaptionInput &input);
// Chooses a colour of the colour picker by name, with its colour number.
// False (and nothing changed) for a name the picker does not list.
bool ChooseCaptionColour(CaptionInput &input, const QString &colourName);

// The editor's visible list, one row per caption: "文字内容", "开始时间",
// "文字特效名称", "字体颜色", "字体名称", "字体大小", and the three styles as
// "粗体" / "斜体" / "下划线" when set and "无" when not.
Table CaptionListView(const Table &captions);

// The minute (or second) picker entries "00  分" ... "59  分".
QStringList minutePickerEntries();
QStringList secondPickerEntries();
// The size picker entries "10" ... "40".
QStringList sizePickerEntries();

// What a picker whose text can be typed has chosen: `text` when it is one of
// `entries`, else nothing (an empty text), as if no entry were chosen.
QString chosenPickerEntry(const QStringList &entries, const QString &text);
// "mm:ss" of a minute and a second picker entry ("05  分", "30  秒" give
// "05:30"), or an empty text when either is not chosen.
QString pickerClockText(const QString &minuteEntry, const QString &secondEntry);

inline constexpr char kNoCaptionTextMessage[] = "没有输入文字内容！";
inline constexpr char kNoCaptionTimeMessage[] = "(文字出现时间)不能为空！";
inline constexpr char kNoCaptionMotionMessage[] = "(文字特效)不能为空！";
inline constexpr char kNoCaptionFontMessage[] = "(文字字体)不能为空！";
inline constexpr char kNoCaptionSizeMessage[] = "(文字大小)不能为空！";
inline constexpr char kNoEffectSelectedMessage[] = "没有选中已添加的特效！";
inline constexpr char kNoCaptionsMessage[] = "没有添加文字特效!";

// "添加特效": checks the input (text, minute, second, motion, font, size, in
// this order; the first failure is reported and nothing is added) and appends
// a caption row with the motion word, x and y of the chosen entry's
// `motionPaths` row. True when a row was added.
bool AddCaption(Table &captions, const Table &motionPaths, const CaptionInput &input, Notifier &notifier);

// "删除特效": removes every selected row (row indexes, any order). With none
// selected it reports so and changes nothing. False when nothing was removed.
bool DeleteSelectedCaptions(Table &captions, const QList<int> &selected, Notifier &notifier);

// "全部删除".
void DeleteAllCaptions(Table &captions);

// The editor closes: the main window's caption table becomes a copy of the
// editor's rows, all fifteen fields.
void CopyCaptionsBack(const Table &editorCaptions, Table &mainCaptions);

}  // namespace album
