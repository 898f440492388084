#pragma once

#include "core/project/Table.h"

#include <QString>

namespace album {

class Project;
class Notifier;

// The binding commands of the music and lyrics areas' menus ("手动绑定",
// "自动绑定", "手动解绑", "全部解绑"): their preconditions, the window each one
// opens and the mode that window's "确定" runs.
enum class BindingArea { Music, Lyrics };
enum class BindingCommand { ManualBind, AutoBind, UnbindOne, UnbindAll };

// The modes of the confirmation window ("Edit_bangding_or_jiebang") and of the
// chooser ("Edit_bangding_leixing").
namespace BindingMode {
inline const QString SongSide = QStringLiteral("yinyue_bangding");
inline const QString LyricsSide = QStringLiteral("geci_bangding");
inline const QString UnbindSong = QStringLiteral("dangejiechubangding_yinyue");
inline const QString UnbindLyrics = QStringLiteral("dangejiechubangding_geci");
inline const QString Automatic = QStringLiteral("zidongbangding");
inline const QString UnbindAll = QStringLiteral("quanbujiebang");
}  // namespace BindingMode

enum class BindingWindow {
    None,          // a precondition failed (its message, if any, was shown)
    Chooser,       // the chooser "绑定" listing the other side's rows
    Confirmation,  // the window "绑定或解绑" with a caption and a question
};

struct BindingRequest {
    BindingWindow window = BindingWindow::None;
    QString caption;  // window caption
    QString message;  // the question, or the chooser's label
    QString mode;
};

// Checks the preconditions of `command` given in `area` with the area's
// selected row (`selectedRow` from 0; -1 when nothing is selected, as in tile
// view with no tile pressed). A failed precondition shows its message and
// changes nothing.
BindingRequest RequestBinding(const Project &project, BindingArea area, BindingCommand command, int selectedRow,
                              Notifier &notifier);

// The rows the chooser lists for `mode`: "序号", "歌词文件名", "歌词类型" of every
// lyrics row (song side), or "序号", "音乐文件名", "音乐类型" of every song.
Table BindingChooserList(const Project &project, const QString &mode);

// "确定" of the chooser: binds the selected row with the chosen row
// (`chosenRow` -1 when nothing is chosen, which shows "没有选中歌词文件！" or
// "没有选中音乐文件！" and returns false: the chooser stays open).
bool ConfirmBindingChooser(Project &project, const QString &mode, int selectedRow, int chosenRow,
                           Notifier &notifier);

// "确定" of the confirmation window: runs `mode` on the selected row.
void RunBindingMode(Project &project, const QString &mode, int selectedRow, Notifier &notifier);

}  // namespace album
