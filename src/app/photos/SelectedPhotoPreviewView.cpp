#include "app/photos/SelectedPhotoPreviewView.h"

#include "app/main_window/ContentAreaPanel.h"
#include "app/main_window/InformationColumnView.h"
#include "app/main_window/MainWindow.h"

#include "core/photos/grid/SelectedPhotoPreview.h"
#include "core/image/PictureError.h"

namespace album {

void ShowSelectedPhotoPreview(TForm1 &window)
{
    const ContentAreaPanel *photos = window.area(ContentArea::Photos);
    int row = 0;
    if (photos && photos->listShowing()) {
        row = photos->selectedRow();
    } else {
        bool ok = false;
        const int cell = window.state().Edit_xiangpian_down_id.toInt(&ok);
        if (ok)
            row = cell;
    }
    InformationColumnView *column = window.informationColumn();
    QImage picture;
    try {
        picture = RenderSelectedPhotoPreview(window.project(), row, column->previewBox());
    } catch (const PictureError &) {
    }
    column->setPreview(QPixmap::fromImage(picture), QStringLiteral("        相片缩略图预览"));
}

void ResetSelectedPhotoPreview(TForm1 &window)
{
    window.informationColumn()->setPreview(QPixmap(), QStringLiteral("        缩略图预览"));
}

}  // namespace album
