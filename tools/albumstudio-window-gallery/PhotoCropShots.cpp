/*
 * Loads the album into a Professional main window and shoots the crop dialog over its project,
 * first as it opens, then after a crop made through the dialog's own list, view and button. The
 * row is chosen before the frame is read, so the new frame is worked out from that photo's frame.
 */
#include "PhotoCropShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/main_window/MainWindow.h"
#include "app/photos/CropFrameView.h"
#include "app/photos/PhotoCropDialog.h"

#include "core/platform/Notifier.h"

#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace album::gallery {

void shootPhotoCropWindows(Gallery &gallery, const GalleryAlbum &album)
{
    auto window = startMainWindow(Edition::Professional, QSize(1366, 768), album.programFolder());
    album.load(*window);
    window->refreshAreas();

    RecordingNotifier quiet;
    PhotoCropDialog dialog(window->project(), quiet, 0, window.get());
    dialog.show();
    gallery.shoot(&dialog, QStringLiteral("pro-photo-crop"));

    // The portrait photo ("全家福"), its frame made smaller and moved, applied.
    dialog.photoList()->setCurrentRow(3);
    CropFrameView *view = dialog.view();
    const QRect frame = view->frame();
    // A 500 by 300 frame at (0, 0) becomes 300 by 180 at (100, 50), which stays inside the old
    // one.
    view->setFrame(QRect(frame.x() + frame.width() / 5, frame.y() + frame.height() / 6, frame.width() * 3 / 5,
                         frame.height() * 3 / 5));
    dialog.cropButton()->click();
    gallery.shoot(&dialog, QStringLiteral("pro-photo-crop-applied"));
    dialog.hide();
}

}  // namespace album::gallery
