/*
 * Shoots windows that change by themselves, so the pictures are taken from timer and signal
 * handlers while an event loop runs. For each edition one main window is loaded with the album and
 * serves the photo browser first and the template preview after it. Flags local to each function
 * let a handler shoot once, and runUntil holds the function open until the awaited state is
 * reached or its time is up.
 */
#include "PhotoPreviewShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/main_window/MainWindow.h"
#include "app/photos/BrowserLoadingWindow.h"
#include "app/photos/PhotoBrowserWindow.h"
#include "app/photos/TemplatePreviewWindow.h"

#include "core/platform/Notifier.h"

#include <QApplication>
#include <QEventLoop>
#include <QSlider>
#include <QTimer>

#include <memory>

namespace album::gallery {

namespace {

std::unique_ptr<TForm1> startWindow(Edition edition, const GalleryAlbum &album)
{
    auto window = startMainWindow(edition, QSize(1366, 768), album.programFolder());
    album.load(*window);
    settle(80);
    return window;
}

// Runs the event loop until `done` holds (checked every 10 ms) or 20 seconds passed.
void runUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // The loop is the context object of this shot, so if the wait ends early the pending quit is
    // dropped with it. The caller is not told which of the two ended the wait.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    poll.start(10);
    loop.exec();
}

void shootBrowser(Gallery &gallery, TForm1 &window, const QString &prefix)
{
    PhotoBrowserTimings timings;
    timings.fillDelayMs = 1;
    timings.loadingDelayMs = 300;  // long enough to shoot the loading window
    PhotoBrowserWindow browser(window.context(), timings);
    bool loadingShot = false;
    QTimer watch;
    // The loading window is found by polling for the active modal widget. With a tick every 20 ms
    // and a loading delay of 300 ms there are about 15 chances to catch it.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *loading = qobject_cast<BrowserLoadingWindow *>(QApplication::activeModalWidget());
        if (!loadingShot && loading && loading->isVisible()) {
            // Set before shooting, so a tick that arrives during the shot cannot take a second
            // one.
            loadingShot = true;
            gallery.shoot(loading, prefix + QStringLiteral("-photo-browser-loading"));
        }
    });
    watch.start(20);
    browser.show();
    runUntil([&] { return browser.fills() == 1; });
    gallery.shoot(&browser, prefix + QStringLiteral("-photo-browser"));
    watch.stop();

    browser.zoomSlider()->setValue(2);
    gallery.shoot(&browser, prefix + QStringLiteral("-photo-browser-zoom-2"));
    browser.hide();
}

void shootPreview(Gallery &gallery, TForm1 &window, const QString &prefix)
{
    RecordingNotifier quiet;
    TemplatePreviewWindow preview(window.project(), quiet, 0, TemplatePreviewTimings{}, &window);
    bool shot = false;
    QObject::connect(&preview, &TemplatePreviewWindow::frameShown, &preview, [&](bool closing, int frame) {
        // Halving is in whole numbers: a template of 101 frames is shot at frame 50. Frames shown
        // while closing are passed over.
        if (!shot && !closing && frame == preview.session().templateFrames() / 2) {
            shot = true;
            gallery.shoot(&preview, prefix + QStringLiteral("-template-preview"));
        }
    });
    preview.show();
    // A preview that is no longer visible also ends the wait, so one that closes early does not
    // cost the full 20 seconds.
    runUntil([&] { return shot || !preview.isVisible(); });
    preview.leave();
}

}  // namespace

void shootPhotoPreviewWindows(Gallery &gallery, const GalleryAlbum &album)
{
    for (Edition edition : {Edition::Lite, Edition::Professional}) {
        const QString ed = edition == Edition::Lite ? QStringLiteral("lite") : QStringLiteral("pro");
        auto window = startWindow(edition, album);
        shootBrowser(gallery, *window, ed);
        shootPreview(gallery, *window, ed);
    }
}

}  // namespace album::gallery
