#include "app/photos/PhotoCropCommand.h"

#include "app/photos/PhotoCropDialog.h"

#include "app/main_window/ContentAreaPanel.h"
#include "app/main_window/MainWindow.h"

namespace album {

namespace {

// The photo the window opens on: the selection of the photo area's visible
// view (the selected cell of the grid, the selected row of the list), else
// the first photo.
int selectedPhoto(TForm1 &window)
{
    const int rows = window.project().PhotoTable.rowCount();
    const ContentAreaPanel *area = window.area(ContentArea::Photos);
    int row = -1;
    if (area && area->listShowing()) {
        row = area->selectedRow();
    } else {
        bool ok = false;
        row = window.state().Edit_xiangpian_down_id.toInt(&ok);
        if (!ok && area)
            row = area->selectedRow();
        else if (!ok)
            row = -1;
    }
    return row >= 0 && row < rows ? row : 0;
}

}  // namespace

void CropPhotos(TForm1 &window)
{
    if (window.project().PhotoTable.isEmpty()) {
        window.notifier().MessageBox(QString::fromUtf8(kNoPhotosAddedMessage));
        return;
    }
    PhotoCropDialog dialog(window.project(), window.notifier(), selectedPhoto(window), &window);
    dialog.exec();
}

}  // namespace album
