#pragma once

#include <QString>

namespace album {

class Project;
class Notifier;

// The binding operations between songs (MusicTable) and LRC lyrics
// (LyricsTable). A binding is one key written into the song's "绑定歌词" and
// the lyrics row's "绑定音乐"; each side also holds the other's display name.
// One lyrics row may serve several songs; its name cell then reads
// "绑定" + n + "个音乐". Row numbers are 0-based.

// Pairs song `row` with lyrics row `row` when both exist and both are still
// unbound. Returns whether a binding was made.
bool PairByPosition(Project &project, int row);

// Every song and every lyrics row becomes unbound ("wu" / "wu").
void UnbindAll(Project &project);

// Unbinds everything, then pairs song i with lyrics row i while both exist.
// Songs left without lyrics are reported in one notice; surplus lyrics rows are
// not. Returns the number of unbound songs.
int BindAutomatically(Project &project, Notifier &notifier);
QString UnboundSongsMessage(int count);

// Binds song `song` to lyrics row `lyrics`, chosen from the music side: the
// lyrics row keeps its key (or gets a new one) and the song takes it. Then the
// lyrics bindings are swept.
void BindSongToLyrics(Project &project, int song, int lyrics);

// Binds lyrics row `lyrics` to song `song`, chosen from the lyrics side: the
// song takes the lyrics row's key (or a new one). Then the bindings are swept.
void BindLyricsToSong(Project &project, int lyrics, int song);

// Brings every lyrics row in line with the songs that hold its key: held by
// none it becomes unbound, by one it shows that song's name, by n > 1 it
// shows "绑定" + n + "个音乐".
void SweepLyricsBindings(Project &project);

// Unbinds one song; a lyrics row that no song holds any more becomes unbound,
// one that other songs still hold shows their name or count.
void UnbindSong(Project &project, int song);

// Unbinds one lyrics row and every song that holds its key.
void UnbindLyrics(Project &project, int lyrics);

}  // namespace album
