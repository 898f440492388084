#include "OpeningVideoCommand.h"

#include "OpeningVideoDialog.h"
#include "main_window/MainWindow.h"

#include "workspace/Project.h"

namespace album {

void OpenOpeningVideo(TForm1 &window)
{
    OpeningVideoDialog dialog(window.project().settings, window.files(), window.notifier(), &window);
    dialog.exec();
}

}  // namespace album
