/*
 * Finds the row of the selected photo, renders it to fit the information column's preview box and
 * sets it there with a caption. The row comes from the list view while that is showing, otherwise
 * from the cell id kept in the shared state.
 */
#include "app/photos/SelectedPhotoPreviewView.h"

#include "app/common/ContentAreaPanel.h"
#include "app/common/InformationColumnView.h"
#include "app/common/AppContext.h"

#include "core/photos/grid/SelectedPhotoPreview.h"
#include "core/image/PictureError.h"

namespace album {

void ShowSelectedPhotoPreview(AppContext &context)
{
    const ContentAreaPanel *photos = context.areas().area(ContentArea::Photos);
    int row = 0;
    if (photos && photos->listShowing()) {
        row = photos->selectedRow();
    } else {
        // Text that is no number, such as the "wu" stored for a cleared selection, leaves row at
        // 0.
        bool ok = false;
        const int cell = context.state().Edit_xiangpian_down_id.toInt(&ok);
        if (ok)
            row = cell;
    }
    InformationColumnView *column = context.areas().informationColumn();
    QImage picture;
    // On a PictureError the image stays null, which empties the preview.
    try {
        picture = RenderSelectedPhotoPreview(context.project(), row, column->previewBox());
    } catch (const PictureError &) {
    }
    column->setPreview(QPixmap::fromImage(picture), QStringLiteral("        相片缩略图预览"));
}

void ResetSelectedPhotoPreview(AppContext &context)
{
    context.areas().informationColumn()->setPreview(QPixmap(), QStringLiteral("        缩略图预览"));
}

}  // namespace album
