#include "PhotoCropCommand.h"

#include "main_window/MainWindow.h"

namespace album {

void CropPhotos(TForm1 &window) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 相片剪裁")); }

}  // namespace album
