#include "TemplatePreviewCommand.h"

#include "main_window/MainWindow.h"

namespace album {

void PreviewPhotoInTemplate(TForm1 &window, int)
{
    window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 相片使用效果预览"));
}

}  // namespace album
