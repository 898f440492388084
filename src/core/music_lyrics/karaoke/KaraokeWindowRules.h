#pragma once

#include <QString>

namespace album {

class Project;
class Notifier;

// The checks and texts of the karaoke settings window that do not need the
// window itself.

// Clicking a script in the list: needs scripts ("没有导入卡拉OK歌词！") and a
// selected row ("没有选中卡拉OK歌词！"; `row` 0-based, -1 for none).
bool CanClickKaraokeScript(const Project &project, int row, Notifier &notifier);

// "播放" and "暂停": need a chosen song ("没有选择音乐文件！") and a clicked
// script ("没有导入卡拉OK歌词文件！").
bool CanPlayKaraokePreview(bool songChosen, bool scriptClicked, Notifier &notifier);

// The preview's time fields: hh:mm:ss of a length in milliseconds, each field
// two digits ("01:02:03" for 1 h 2 min 3 s).
QString KaraokeClockText(qint64 milliseconds);

}  // namespace album
