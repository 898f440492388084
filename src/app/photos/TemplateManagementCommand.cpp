#include "app/photos/TemplateManagementCommand.h"

#include "app/photos/TemplateManagementDialog.h"
#include "app/main_window/MainWindow.h"

namespace album {

void ManageTemplates(TForm1 &window)
{
    TemplateManagementDialog dialog(window.project(), window.notifier(), [&window] { window.refreshAreas(); }, &window);
    dialog.exec();
}

}  // namespace album
