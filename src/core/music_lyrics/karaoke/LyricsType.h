#pragma once

#include <QList>
#include <QString>

namespace album {

class Project;
struct ProjectSettings;

// Which lyrics production draws, chosen in the window "歌词类型选择":
// "shiyong_lrc" (LRC only), "shiyong_ksc" (karaoke only) or "shiyong_lrcksc"
// (both, the default).
enum class LyricsType { Lrc, Karaoke, Both };

QString LyricsTypeSetting(LyricsType type);
// The window's choices in its order: LRC, karaoke, both.
QList<LyricsType> LyricsTypes();
// The radio button texts: "使用LRC歌词", "使用卡拉OK歌词", "两种歌词都使用".
QString LyricsTypeCaption(LyricsType type);
// The window's note above its choices.
QString LyricsTypeNote();
// The choice a setting stands for; any other text counts as both, as
// production reads it.
LyricsType LyricsTypeOf(const ProjectSettings &settings);

// Production asks for the choice only when the album has songs and scripts.
bool NeedsLyricsTypeChoice(const Project &project);
// Showing the window starts from "shiyong_lrcksc" every time.
void ResetLyricsTypeChoice(ProjectSettings &settings);
void ChooseLyricsType(ProjectSettings &settings, LyricsType type);

// LRC lines are drawn unless the setting is "shiyong_ksc"; karaoke lines unless
// it is "shiyong_lrc".
bool DrawsLrcLyrics(const ProjectSettings &settings);
bool DrawsKaraokeLyrics(const ProjectSettings &settings);

}  // namespace album
