#pragma once

#include "core/music_lyrics/binding/BindingCommands.h"

#include <QStringList>

namespace album {

class AppContext;

// The music and lyrics commands of the main window and of its music and
// lyrics areas.
void AddMusic(AppContext &context);                  // "添加音乐"
// The import of "添加音乐" for songs chosen elsewhere (the program's command line).
void ImportMusicFiles(AppContext &context, const QStringList &files);
void AddLyrics(AppContext &context);                 // "添加歌词"
// The import of "添加歌词" for LRC files chosen elsewhere (dropped, handed over).
void ImportLyricsFiles(AppContext &context, const QStringList &files);
// The import of "导入卡拉OK歌词" for KSC files given outside the karaoke
// settings window; names what it added, as the window's list is not in sight.
void ImportKaraokeScriptFiles(AppContext &context, const QStringList &files);
void OpenAlbumLength(AppContext &context);           // "相册长度"
// "删除" / "全删" (and their menu entries) of the music or lyrics area.
void DeleteMusicOrLyrics(AppContext &context, BindingArea area, bool all, int row);
// The binding commands of both areas.
void RunBindingCommand(AppContext &context, BindingArea area, BindingCommand command, int row);

}  // namespace album
