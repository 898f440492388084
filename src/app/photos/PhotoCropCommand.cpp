#include "app/photos/PhotoCropCommand.h"

#include "app/photos/PhotoCropDialog.h"

#include "app/common/ContentAreaPanel.h"
#include "app/common/AppContext.h"

namespace album {

namespace {

// The photo the window opens on: the selection of the photo area's visible
// view (the selected cell of the grid, the selected row of the list), else
// the first photo.
int selectedPhoto(AppContext &context)
{
    const int rows = context.project().PhotoTable.rowCount();
    const ContentAreaPanel *area = context.areas().area(ContentArea::Photos);
    int row = -1;
    if (area && area->listShowing()) {
        row = area->selectedRow();
    } else {
        bool ok = false;
        row = context.state().Edit_xiangpian_down_id.toInt(&ok);
        if (!ok && area)
            row = area->selectedRow();
        else if (!ok)
            row = -1;
    }
    return row >= 0 && row < rows ? row : 0;
}

}  // namespace

void CropPhotos(AppContext &context)
{
    if (context.project().PhotoTable.isEmpty()) {
        context.notifier().MessageBox(QString::fromUtf8(kNoPhotosAddedMessage));
        return;
    }
    PhotoCropDialog dialog(context.project(), context.notifier(), selectedPhoto(context), &context.window());
    dialog.exec();
}

}  // namespace album
