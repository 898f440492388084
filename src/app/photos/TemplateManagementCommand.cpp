#include "TemplateManagementCommand.h"

#include "TemplateManagementDialog.h"
#include "main_window/MainWindow.h"

namespace album {

void ManageTemplates(TForm1 &window)
{
    TemplateManagementDialog dialog(window.project(), window.notifier(), [&window] { window.refreshAreas(); }, &window);
    dialog.exec();
}

}  // namespace album
