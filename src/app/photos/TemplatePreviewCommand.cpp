#include "app/photos/TemplatePreviewCommand.h"
#include "app/photos/TemplatePreviewWindow.h"

#include "app/main_window/MainWindow.h"

#include <QApplication>

namespace album {

void PreviewPhotoInTemplate(TForm1 &window, int row) { PreviewPhotoInTemplate(window, row, TemplatePreviewTimings{}); }

void PreviewPhotoInTemplate(TForm1 &window, int row, const TemplatePreviewTimings &timings)
{
    window.state().Edit_Image_chakanxiangpian_T_or_F = QStringLiteral("False");
    Project &project = window.project();
    if (project.PhotoTable.isEmpty()) {
        window.notifier().MessageBox(QStringLiteral("没有找到相片文件，不能预览效果！"));
        return;
    }
    if (row < 0 || row >= project.PhotoTable.rowCount()) {
        window.notifier().MessageBox(QStringLiteral("没有选中相片文件！"));
        return;
    }
    // Opened from the photo browser, the preview stands over the browser.
    QWidget *over = QApplication::activeModalWidget();
    TemplatePreviewWindow preview(project, window.notifier(), row, timings, over ? over : &window);
    preview.exec();
}

}  // namespace album
