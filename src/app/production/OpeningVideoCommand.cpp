#include "OpeningVideoCommand.h"

#include "main_window/MainWindow.h"

namespace album {

void OpenOpeningVideo(TForm1 &window) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 片头视频")); }

}  // namespace album
