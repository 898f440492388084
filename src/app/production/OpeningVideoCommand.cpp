/*
 * Shows the opening video dialog modally over the main window; the project's settings receive the
 * choice when it is accepted.
 */
#include "app/production/OpeningVideoCommand.h"

#include "app/production/OpeningVideoDialog.h"
#include "app/common/AppContext.h"
#include "app/frame/FileChooser.h"

#include "core/project/Project.h"

namespace album {

void OpenOpeningVideo(AppContext &context)
{
    OpeningVideoDialog dialog(context.project().settings, context.files(), context.notifier(), &context.window());
    dialog.exec();
}

}  // namespace album
