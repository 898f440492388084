#pragma once

namespace album {

class AppContext;

// The lyrics styles, the karaoke settings and the previews of songs and lyrics.
void OpenKaraokeSettings(AppContext &context);          // "卡拉OK设置"
void PreviewMusic(AppContext &context, int row);        // "音乐预览", double click
void PreviewLyrics(AppContext &context, int row);       // "歌词预览", double click
void OpenLyricsSettings(AppContext &context, int row);  // "歌词设置"

}  // namespace album
