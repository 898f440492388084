#include "app/photos/PhotoBrowserCommand.h"
#include "app/photos/PhotoBrowserWindow.h"

#include "app/main_window/MainWindow.h"

#include "core/workspace/MainCommands.h"

namespace album {

void OpenPhotoBrowser(TForm1 &window) { OpenPhotoBrowser(window, PhotoBrowserTimings{}); }

void OpenPhotoBrowser(TForm1 &window, const PhotoBrowserTimings &timings)
{
    window.hintWindow()->DismissFadingHint();
    if (window.project().PhotoTable.isEmpty()) {
        window.notifier().MessageBox(QString::fromUtf8(kNoPhotosAddedMessage));
        return;
    }
    PhotoBrowserWindow browser(window, timings);
    browser.exec();
}

}  // namespace album
