#include "TemplateManagementCommand.h"

#include "main_window/MainWindow.h"

namespace album {

void ManageTemplates(TForm1 &window) { window.notifier().MessageBox(QStringLiteral("WINDOW_PENDING 模板管理")); }

}  // namespace album
