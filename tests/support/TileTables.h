#pragma once

#include "core/project/Table.h"

namespace album::test {

// Small project tables for the tile information windows.
// Photos: 0 "海边.jpg" landscape 4000*3000 ".jpg"; 1 "girl.JPEG" portrait
// 1080*1920 ".jpeg"; 2 "odd.jpg" 800*800 ".Jpg" with an orientation word
// that has no text.
Table tilePhotoTable();
// Music: 0 "月亮.mp3" 03:45 unbound; 1 "song.MP3" 04:02 bound to "song.lrc".
Table tileMusicTable();
// Lyrics: 0 "月亮.lrc" unbound; 1 "song.lrc" bound to two songs.
Table tileLyricsTable();

}  // namespace album::test
