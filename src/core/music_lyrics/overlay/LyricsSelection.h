#pragma once

namespace album {

class Project;

// Which lyrics a production shows, by the lyrics type chosen before it
// ("shiyong_lrc", "shiyong_ksc" or "shiyong_lrcksc").

// LRC lines are drawn when there are no karaoke scripts, or the type is
// "shiyong_lrc" or "shiyong_lrcksc".
bool LrcLinesChosen(const Project &project);
// The lyrics clock of the captions runs: there are songs and lyrics, and
// LRC lines are chosen. Without it captions go by the album clock.
bool LyricsClockRuns(const Project &project);
// Karaoke rows are drawn when there are songs and scripts, and the type is
// "shiyong_ksc" or "shiyong_lrcksc".
bool KaraokeRowsChosen(const Project &project);

// The lyrics row of song `song` (a MusicTable row): the last LyricsTable row
// bound to it ("绑定音乐" equal to the song's "绑定歌词"), or row 0 when none
// is. With `onlyWhenLrcChosen`, rows count only while LRC lines are chosen.
// -1 when there are no lyrics or no such song.
int LyricsRowOfSong(const Project &project, int song, bool onlyWhenLrcChosen = false);

}  // namespace album
