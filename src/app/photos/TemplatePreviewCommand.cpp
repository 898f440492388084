/*
 * Opens the modal preview of one photo in its template, after checking that the album has photos
 * and that the row is one of them. The shorter form supplies the default timings.
 */
#include "app/photos/TemplatePreviewCommand.h"
#include "app/photos/TemplatePreviewWindow.h"

#include "app/common/AppContext.h"

#include <QApplication>

namespace album {

void PreviewPhotoInTemplate(AppContext &context, int row) { PreviewPhotoInTemplate(context, row, TemplatePreviewTimings{}); }

void PreviewPhotoInTemplate(AppContext &context, int row, const TemplatePreviewTimings &timings)
{
    // Set ahead of the checks, so it is "False" even when no preview opens. A press on a photo
    // with a thumbnail sets it to "True".
    context.state().Edit_Image_chakanxiangpian_T_or_F = QStringLiteral("False");
    Project &project = context.project();
    if (project.PhotoTable.isEmpty()) {
        context.notifier().MessageBox(QStringLiteral("没有找到相片文件，不能预览效果！"));
        return;
    }
    if (row < 0 || row >= project.PhotoTable.rowCount()) {
        context.notifier().MessageBox(QStringLiteral("没有选中相片文件！"));
        return;
    }
    // Opened from the photo browser, the preview stands over the browser.
    QWidget *over = QApplication::activeModalWidget();
    TemplatePreviewWindow preview(project, context.notifier(), row, timings, over ? over : &context.window());
    preview.exec();
}

}  // namespace album
