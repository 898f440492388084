/*
 * Opens the album before the window is shown, so a refusal leaves only a message box; otherwise
 * exec() holds the caller until the preview closes.
 */
#include "app/production/AlbumPreviewCommand.h"

#include "app/common/AppContext.h"
#include "app/production/AlbumPreviewWindow.h"

namespace album {

void PreviewAlbum(AppContext &context, const PreviewPlayback &playback)
{
    AlbumPreviewWindow preview(context.project(), context.project().paths().programFolder(), playback,
                               &context.window(), context.areas().screenSize());
    const QString error = preview.openAlbum();
    if (!error.isEmpty()) {
        context.notifier().MessageBox(error);
        return;
    }
    preview.exec();
}

}  // namespace album
