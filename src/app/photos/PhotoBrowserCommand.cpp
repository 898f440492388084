#include "PhotoBrowserCommand.h"

#include "main_window/MainWindow.h"

namespace album {

void OpenPhotoBrowser(TForm1 &window) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 相片浏览")); }

}  // namespace album
