#pragma once

#include "core/music_lyrics/binding/BindingCommands.h"

#include <QStringList>

namespace album {

class TForm1;

// The music and lyrics commands of the main window and of its music and
// lyrics areas.
void AddMusic(TForm1 &window);                  // "添加音乐"
// The import of "添加音乐" for songs chosen elsewhere (the program's command line).
void ImportMusicFiles(TForm1 &window, const QStringList &files);
void AddLyrics(TForm1 &window);                 // "添加歌词"
void OpenAlbumLength(TForm1 &window);           // "相册长度"
// "删除" / "全删" (and their menu entries) of the music or lyrics area.
void DeleteMusicOrLyrics(TForm1 &window, BindingArea area, bool all, int row);
// The binding commands of both areas.
void RunBindingCommand(TForm1 &window, BindingArea area, BindingCommand command, int row);

}  // namespace album
