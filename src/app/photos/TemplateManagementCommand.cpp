/*
 * Runs the template dialog modally over the main window and refreshes the content areas after each
 * successful change.
 */
#include "app/photos/TemplateManagementCommand.h"

#include "app/photos/TemplateManagementDialog.h"
#include "app/common/AppContext.h"

namespace album {

void ManageTemplates(AppContext &context)
{
    TemplateManagementDialog dialog(context.project(), context.notifier(), [&context] { context.refreshAreas(); }, &context.window());
    dialog.exec();
}

}  // namespace album
