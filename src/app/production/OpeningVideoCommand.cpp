#include "app/production/OpeningVideoCommand.h"

#include "app/production/OpeningVideoDialog.h"
#include "app/main_window/MainWindow.h"

#include "core/project/Project.h"

namespace album {

void OpenOpeningVideo(TForm1 &window)
{
    OpeningVideoDialog dialog(window.project().settings, window.files(), window.notifier(), &window);
    dialog.exec();
}

}  // namespace album
