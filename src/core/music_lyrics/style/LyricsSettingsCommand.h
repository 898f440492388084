#pragma once

#include <QStringList>

namespace album {

class Project;
class Notifier;

// "歌词设置": needs lyrics rows (otherwise nothing happens) and a selected
// lyrics row (`selectedRow` 0-based, -1 for none: "没有选中歌词文件！").
bool CanOpenLyricsSettings(const Project &project, int selectedRow, Notifier &notifier);

// The size choices of the settings windows: "10" to "40".
QStringList LyricsSizeChoices();

}  // namespace album
