/*
 * Writes widgets to PNG files and starts the main windows the pictures are taken of. A picture is
 * grabbed only after the event loop has run for a moment, and its path is then recorded, or the
 * failure counted.
 */
#include "Gallery.h"

#include "app/main_window/MainWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace album::gallery {

Gallery::Gallery(const QString &folder) : m_folder(folder)
{
    // Creates the folder itself with its missing parents.
    m_folder.mkpath(QStringLiteral("."));
}

bool Gallery::shoot(QWidget *widget, const QString &name)
{
    settle();
    const QString path = m_folder.filePath(name + QStringLiteral(".png"));
    if (!widget->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++m_failures;
        return false;
    }
    m_written.append(path);
    return true;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Tests the time after the pass, so even settle(0) handles the pending events once.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (timer.elapsed() < ms);
}

std::unique_ptr<TForm1> startMainWindow(Edition edition, QSize screen, const QString &programFolder)
{
    MainWindowOptions options;
    options.screenSize = screen;
    options.startCheck = false;
    // Windows follow one another over one program folder: none offers back
    // the album of the one before.
    options.autosave = false;
    auto window = std::make_unique<TForm1>(edition, programFolder, options);
    QEventLoop loop;
    // Connected before show(), so a startup that finishes early is not missed.
    QObject::connect(window.get(), &TForm1::startupDone, &loop, &QEventLoop::quit);
    window->show();
    loop.exec();
    return window;
}

void shootDialog(Gallery &gallery, QDialog &dialog, const QString &name)
{
    dialog.show();
    gallery.shoot(&dialog, name);
    dialog.hide();
}

}  // namespace album::gallery
