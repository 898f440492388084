#include "ProductionCommands.h"

#include "main_window/MainWindow.h"

namespace album {

void ProduceVideoAlbum(TForm1 &window, const QString &type)
{
    window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 制作相册 ") + type);
}

void ProducePictureSequence(TForm1 &window) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 序列图")); }

void OpenOtherSettings(TForm1 &window) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 其它设置")); }

void OpenOpeningVideo(TForm1 &window) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 片头视频")); }

}  // namespace album
