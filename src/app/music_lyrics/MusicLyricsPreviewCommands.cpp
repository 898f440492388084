#include "MusicLyricsPreviewCommands.h"

#include "main_window/MainWindow.h"

namespace album {

void OpenKaraokeSettings(TForm1 &window) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 卡拉OK设置")); }

void PreviewMusic(TForm1 &window, int) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 音乐预览")); }

void PreviewLyrics(TForm1 &window, int) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 歌词预览")); }

void OpenLyricsSettings(TForm1 &window, int) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 歌词设置")); }

}  // namespace album
