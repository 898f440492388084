#include "app/frame/QtTranslations.h"
#include "app/frame/SkinStyle.h"
#include "app/main_window/HandOverServer.h"
#include "app/main_window/MainWindow.h"
#include "core/platform/ProgramFolder.h"
#include "core/platform/LibraryMessages.h"
#include "core/platform/HandOverMessage.h"
#include "core/platform/SingleInstanceLock.h"
#include "core/workspace/StartFiles.h"
#include "core/workspace/WorkFolder.h"

#include <QApplication>
#include <QDir>

#include <optional>

namespace {
#if ALBUM_EDITION_LITE
constexpr album::Edition kEdition = album::Edition::Lite;
#else
constexpr album::Edition kEdition = album::Edition::Professional;
#endif

// ALBUMSTUDIO_QUIT_AFTER_START=1 makes the program end (exit code 0) once its
// start-up and the import of the files it was given are done, instead of
// checking the template player and opening the album wizard. For scripted
// checks of an installation; the user never sets it.
bool quitAfterStart() { return qEnvironmentVariableIntValue("ALBUMSTUDIO_QUIT_AFTER_START") == 1; }

}  // namespace

int main(int argc, char *argv[])
{
    // FFmpeg and Qt do not write on our terminal.
    album::RouteLibraryMessages();
    QApplication app(argc, argv);
    QApplication::setApplicationName(album::programTitle(kEdition));
    // The desktop entry the windows belong to (its icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral(ALBUM_DESKTOP_ID));

    // One running copy per edition; a second copy hands its files to the
    // running one (which comes to the front) and ends before it shows anything.
    album::SingleInstanceLock lock(album::programTitle(kEdition));
    const QString handOver = album::handOverSocketPath(album::programTitle(kEdition));
    if (lock.heldElsewhere()) {
        album::handOverToRunningCopy(
            handOver, album::absoluteStartArguments(QCoreApplication::arguments().mid(1), QDir::currentPath()));
        return 0;
    }
    std::optional<album::HandOverServer> handOverServer;
    if (lock.acquired())
        handOverServer.emplace(handOver);

    album::applySkin(app);
    // Qt's own dialogs and menus speak Chinese with the rest of the program.
    const album::QtTranslations qtTranslations;
    const QString programFolder = album::ProgramFolder();
    album::MainWindowOptions options;
    // Installed where the user may not write, the working tree goes to the
    // user's data folder; the installed content is read where it is.
    options.workFolder = album::chooseWorkFolder(programFolder, album::userDataFolder());
    // Photos, songs, lyrics, karaoke scripts and projects given on the
    // command line or by "open with".
    options.startFiles = QCoreApplication::arguments().mid(1);
    const bool quit = quitAfterStart();
    if (quit) {
        options.startCheck = false;
        // A scripted start leaves no album to be offered back.
        options.autosave = false;
    }
    album::TForm1 mainWindow(kEdition, programFolder, options);
    // Closing the main window by any route ends the program at once.
    QObject::connect(&mainWindow, &album::TForm1::closed, &app,
                     [&mainWindow] { QCoreApplication::exit(mainWindow.exitCode()); });
    if (handOverServer)
        QObject::connect(&*handOverServer, &album::HandOverServer::filesHandedOver, &mainWindow,
                         &album::TForm1::takeHandedOverFiles);
    if (quit)
        QObject::connect(&mainWindow, &album::TForm1::startupTimerFired, &mainWindow, &QWidget::close,
                         Qt::QueuedConnection);
    mainWindow.show();
    return app.exec();
}
