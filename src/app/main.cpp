#include "frame/SkinStyle.h"
#include "main_window/MainWindow.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstanceLock.h"
#include "platform/LibraryMessages.h"

#include <QApplication>

namespace {
#if ALBUM_EDITION_LITE
constexpr album::Edition kEdition = album::Edition::Lite;
#else
constexpr album::Edition kEdition = album::Edition::Professional;
#endif
}  // namespace

int main(int argc, char *argv[])
{
    // FFmpeg and Qt do not write on our terminal.
    album::RouteLibraryMessages();
    QApplication app(argc, argv);
    QApplication::setApplicationName(album::programTitle(kEdition));

    // One running copy per edition; a second copy ends before it shows anything.
    album::SingleInstanceLock lock(album::programTitle(kEdition));
    if (lock.heldElsewhere())
        return 0;

    album::applySkin(app);
    album::TForm1 mainWindow(kEdition, album::ProgramFolder());
    // Closing the main window by any route ends the program at once.
    QObject::connect(&mainWindow, &album::TForm1::closed, &app,
                     [&mainWindow] { QCoreApplication::exit(mainWindow.exitCode()); });
    mainWindow.show();
    return app.exec();
}
