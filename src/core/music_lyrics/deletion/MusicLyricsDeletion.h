#pragma once

#include <QString>

namespace album {

class Project;
class Notifier;
struct AlbumLengthChoices;

// Deleting songs and lyrics rows: the tables are renumbered from 1, every
// remaining row keeps its own tile picture under its new number, and the
// bindings that pointed at a deleted row are released.
enum class DeletionArea { Music, Lyrics };

namespace DeletionMode {
inline const QString One = QStringLiteral("dan_ge_shang_chu");
inline const QString All = QStringLiteral("quan_bu_shang_chu");
}  // namespace DeletionMode

// The confirmation window a delete command opens ("删除音乐" / "删除歌词" with
// the buttons "确定删除" and "取消"); `confirm` false when a precondition
// failed (its message, if any, was shown).
struct DeletionRequest {
    bool confirm = false;
    QString caption;
    QString message;
    QString mode;
};

// "删除音乐"/"删除歌词" (`all` false) and "全部删除" (`all` true). Nothing
// happens without rows; deleting one needs a selected row (`selectedRow`
// 0-based, -1 for none): "没有选中音乐文件！" / "没有选中歌词文件！".
DeletionRequest RequestDeletion(const Project &project, DeletionArea area, bool all, int selectedRow,
                                Notifier &notifier);

// "确定删除": runs `mode` in `area` on the selected row. When no song is left
// the album length choices return to their defaults.
void RunDeletionMode(Project &project, DeletionArea area, const QString &mode, int selectedRow,
                     AlbumLengthChoices &albumLength);

// Deletes song `row`: its tile picture goes, the following pictures move down
// by one, and the lyrics rows bound to it are brought in line with the songs
// that remain (released when no song holds their key any more).
void DeleteSong(Project &project, int row);
// Deletes every song: every lyrics row is released, the music tile folder is
// emptied and the album length choices return to their defaults.
void DeleteAllSongs(Project &project, AlbumLengthChoices &albumLength);

// Deletes lyrics row `row` and releases every song bound to it.
void DeleteLyrics(Project &project, int row);
// Deletes every lyrics row and releases every song.
void DeleteAllLyrics(Project &project);

}  // namespace album
