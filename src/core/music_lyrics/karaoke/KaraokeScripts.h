#pragma once

#include "core/project/Table.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace album {

class Project;
class Notifier;

// The karaoke scripts (KSC files) of the album in KaraokeStyleTable: one row
// per script with its style. Script i goes with song i.

// The style of one script as the style dialog chooses it.
struct KaraokeStyleChoice {
    QString colourName = QStringLiteral("clWhite");
    QString colourNumber = QStringLiteral("16777215");
    QString wipeColourName = QStringLiteral("clBlue");
    QString wipeColourNumber = QStringLiteral("16711680");
    QString font = QStringLiteral("黑体");
    QString size = QStringLiteral("25");
    bool bold = true;
    bool italic = false;
    bool underline = false;
    bool traditional = false;  // "fanti" when set, "jianti" otherwise
};

// The style a script starts with at import: white, wiped in blue, "黑体" 25,
// bold, simplified characters.
KaraokeStyleChoice ImportedKaraokeStyle();
// What the style dialog's "默认" buttons restore: as at import, but with all
// three style boxes off.
KaraokeStyleChoice DefaultKaraokeStyle();

// The row of the script at `path` at 1-based position `number`.
QStringList KaraokeStyleRow(int number, const QString &path);

// Appends one row per file, in order. A path that is not a readable file, and
// a file that is no lyrics text (binary, over 1 MB, a line over 4096
// characters), is left out and named with its reason in one notice
// "以下卡拉OK歌词文件无法读取，未能添加：".
// Returns how many rows were added.
int ImportKaraokeScripts(Project &project, const QStringList &files, Notifier &notifier);

// "删除歌词": deletes the rows `rows` (0-based, any order) and renumbers the
// rest. Needs scripts ("没有导入卡拉OK歌词文件！") and a selection
// ("没有选中卡拉OK歌词文件！"); reports "卡拉OK歌词已经删除！".
bool DeleteKaraokeScripts(Project &project, const QList<int> &rows, Notifier &notifier);
// "全删歌词": needs scripts; reports "导入的卡拉OK歌词已全部删除！".
bool DeleteAllKaraokeScripts(Project &project, Notifier &notifier);

// The style stored in row `row`, and writing a chosen style into it.
KaraokeStyleChoice KaraokeStyleOfRow(const Table &scripts, int row);
void StoreKaraokeStyle(Table &scripts, int row, const KaraokeStyleChoice &style);
// "设置歌词" confirmed: needs scripts ("没有导入卡拉OK歌词文件！") and a clicked
// script ("没有选中卡拉OK歌词文件！"), then stores `style` into its row.
bool SetKaraokeStyle(Project &project, int row, const KaraokeStyleChoice &style, Notifier &notifier);
// The same checks before the style dialog opens for the clicked script `row`
// (-1 for none).
bool CanSetKaraokeStyle(const Project &project, int row, Notifier &notifier);

// The window's visible script list: the colour names, font, size, "使用"/"无"
// for the three flags, the path and "简体"/"繁体".
namespace KaraokeListCol {
enum : int {
    Number, Name, ColourName, WipeColourName, Font, Size, Bold, Italic, Underline, Location, Script, Count
};
}
QStringList karaokeListCaptions();
QStringList KaraokeListRow(const QStringList &scriptRow);
Table BuildKaraokeList(const Table &scripts);

// "查看匹配": one line per position up to the larger of the song and script
// counts: "序号", the song's name, "<--->", the script's name (an empty cell
// where one side has no row).
QStringList karaokeMatchCaptions();
Table KaraokeMatchLines(const Project &project);

}  // namespace album
