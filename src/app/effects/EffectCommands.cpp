#include "EffectCommands.h"

#include "main_window/MainWindow.h"

namespace album {

void OpenCaptionEditor(TForm1 &window) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 文字特效")); }

void OpenPictureEffectEditor(TForm1 &window) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 画面特效")); }

}  // namespace album
