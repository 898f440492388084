/*
 * Dismisses the fading hint, then runs the photo browser as a modal window, so the call returns
 * only once that window is closed; an album with an empty PhotoTable gets a message instead.
 */
#include "app/photos/PhotoBrowserCommand.h"
#include "app/photos/PhotoBrowserWindow.h"

#include "app/common/AppContext.h"
#include "app/frame/HintWindow.h"

#include "core/workspace/MainCommands.h"

namespace album {

void OpenPhotoBrowser(AppContext &context) { OpenPhotoBrowser(context, PhotoBrowserTimings{}); }

void OpenPhotoBrowser(AppContext &context, const PhotoBrowserTimings &timings)
{
    context.areas().hintWindow()->DismissFadingHint();
    if (context.project().PhotoTable.isEmpty()) {
        context.notifier().MessageBox(QString::fromUtf8(kNoPhotosAddedMessage));
        return;
    }
    PhotoBrowserWindow browser(context, timings);
    browser.exec();
}

}  // namespace album
