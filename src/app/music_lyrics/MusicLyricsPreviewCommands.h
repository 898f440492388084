#pragma once

namespace album {

class TForm1;

// The lyrics styles, the karaoke settings and the previews of songs and lyrics.
void OpenKaraokeSettings(TForm1 &window);          // "卡拉OK设置"
void PreviewMusic(TForm1 &window, int row);        // "音乐预览", double click
void PreviewLyrics(TForm1 &window, int row);       // "歌词预览", double click
void OpenLyricsSettings(TForm1 &window, int row);  // "歌词设置"

}  // namespace album
