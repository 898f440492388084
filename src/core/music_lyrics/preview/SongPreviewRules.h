#pragma once

#include <QString>
#include <QStringList>

namespace album {

class Project;
class Notifier;

// The two song previews: "音乐预览" from the music area and "歌词预览" from
// the lyrics area. Both play any song against any lyrics file.
enum class SongPreview { Music, Lyrics };

// Opening: the music preview needs songs ("没有添加音乐文件,不能音乐预览！");
// the lyrics preview needs lyrics ("没有添加歌词文件,不能歌词预览！") and then
// songs ("没有找到音乐文件,添加音乐文件后再进行歌词预览！").
bool CanOpenSongPreview(const Project &project, SongPreview preview, Notifier &notifier);

// Playing: "播放音乐" needs a chosen song ("没有选择音乐文件！"); "预览歌词"
// needs chosen lyrics ("没有选择歌词文件！") and then a chosen song
// ("没有选择音乐文件！选择音乐文件后再进行歌词预览").
bool CanPlaySongPreview(SongPreview preview, bool songChosen, bool lyricsChosen, Notifier &notifier);

// The windows' lists: every "音乐文件名" and every "歌词文件名", in table order.
QStringList PreviewSongNames(const Project &project);
QStringList PreviewLyricsNames(const Project &project);

// The elapsed and total time fields: "mm:ss" of the whole seconds of a time
// in milliseconds, minutes taken modulo 60 (4 min 5.9 s is "04:05").
QString PreviewTimeText(qint64 milliseconds);

}  // namespace album
