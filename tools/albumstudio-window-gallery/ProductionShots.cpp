/*
 * Runs the real import and production windows on an album that starts empty, and shoots them part
 * way through their work. The three imports come first because they fill the project that
 * production and several dialogs are then given. Windows that work are shot from a signal or a
 * timer inside their own exec loop; the dialogs between them go through shootDialog. Both editions
 * take this path, with the MP4 setting and transcoding shots added for Lite.
 */
#include "ProductionShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/main_window/MainWindow.h"
#include "app/music_lyrics/LyricsTypeDialog.h"
#include "app/music_lyrics/TileImportWindow.h"
#include "app/photos/PhotoImportWindow.h"
#include "app/production/OtherSettingsDialog.h"
#include "app/production/OutputSizeDialog.h"
#include "app/production/ProductionWindow.h"
#include "app/production/TranscodingWindow.h"

#include "core/platform/Notifier.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QListWidget>
#include <QTimer>

#include <memory>

namespace album::gallery {

namespace {

// Only the program folder is taken from the album here. Its photos, songs and lyrics are left for
// the import windows to bring in.
std::unique_ptr<TForm1> startWindow(Edition edition, const GalleryAlbum &album)
{
    auto window = startMainWindow(edition, QSize(1366, 768), album.programFolder());
    return window;
}

// Runs a job window and shoots it at its second step.
void shootMidImport(Gallery &gallery, JobProgressWindow &window, const QString &name)
{
    bool shot = false;
    // The handler runs inside exec, between steps of the job, and the flag keeps later steps from
    // shooting again. Testing for 2 or more still works if the count jumps past 2; a job that
    // never reports 2 is not shot.
    QObject::connect(&window, &JobProgressWindow::progressed, &window, [&](int done, int) {
        if (!shot && done >= 2) {
            shot = true;
            gallery.shoot(&window, name);
        }
    });
    window.exec();
}

// Starts a real production run into the program folder, waits until pictures are showing, shoots
// the window and then stops the run.
void shootProduction(Gallery &gallery, TForm1 &window, const QString &prefix)
{
    RecordingNotifier quiet;
    const QString out = window.project().paths().programFolder() + QStringLiteral("gallery-album.mpg");
    ProductionWindow::Timings timings;
    timings.startDelayMs = 1;
    ProductionWindow production(window.project(), quiet, window.desktop(), QSize(1280, 720),
                                {out, out, QStringLiteral("我的电子相册")}, timings, &window);
    QTimer poll;
    bool shot = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Four previews are awaited so that the window has a frame to show. If the run ends before
        // that, no shot is taken and the stop below is not called.
        if (!shot && production.previewsShown() >= 4) {
            shot = true;
            gallery.shoot(&production, prefix + QStringLiteral("-production"));
            // Unchecked before the stop, so the ending run finds the box already off.
            production.openFolderBox()->setChecked(false);
            production.stopProduction();
        }
    });
    poll.start(20);
    // Blocks until the window closes. The poll timer ticks within this loop, which is how the stop
    // gets called.
    production.exec();
}

}  // namespace

void shootProductionWindows(Gallery &gallery, const GalleryAlbum &album)
{
    for (Edition edition : {Edition::Lite, Edition::Professional}) {
        const QString ed = edition == Edition::Lite ? QStringLiteral("lite") : QStringLiteral("pro");
        auto window = startWindow(edition, album);
        RecordingNotifier quiet;
        Project &project = window->project();

        // These windows are stack objects with the main window as parent. They are declared after
        // it and so destroyed before it; in the other order the parent would delete them itself,
        // and they would be destroyed twice.
        PhotoImportWindow photos(project, quiet, album.photos(), window.get());
        shootMidImport(gallery, photos, ed + QStringLiteral("-import-photos"));
        TileImportWindow music(TileImport::Music, project, quiet, album.songs(), window.get());
        shootMidImport(gallery, music, ed + QStringLiteral("-import-music"));
        TileImportWindow lyrics(TileImport::Lyrics, project, quiet, album.lyrics(), window.get());
        shootMidImport(gallery, lyrics, ed + QStringLiteral("-import-lyrics"));
        // Called once all three imports are done, so the main window's areas show what was brought
        // in.
        window->refreshAreas();

        OtherSettingsDialog settings(project, window.get());
        shootDialog(gallery, settings, ed + QStringLiteral("-other-settings"));
        OutputSizeDialog dvd(QStringLiteral("DVD"), window.get());
        shootDialog(gallery, dvd, ed + QStringLiteral("-output-size-dvd"));
        if (edition == Edition::Lite) {
            // The album format chosen: "开始制作相册" makes an MP4 album.
            const QString format = project.settings.AlbumFormatSetting;
            // Changed before the second settings dialog is built, so that dialog opens on the new
            // choice. The old format, kept above, is put back after the shot, and the production
            // run further down uses it.
            ChooseOtherSetting(project.settings, OtherSetting::AlbumFormat, 1);
            OtherSettingsDialog mp4Settings(project, window.get());
            shootDialog(gallery, mp4Settings, ed + QStringLiteral("-other-settings-mp4"));
            project.settings.AlbumFormatSetting = format;
        }
        OutputSizeDialog mp4(QStringLiteral("MP4"), window.get());
        shootDialog(gallery, mp4, ed + QStringLiteral("-output-size-mp4"));
        OutputSizeDialog mp4H265(QStringLiteral("MP4"), window.get());
        // The codec is switched on a second MP4 dialog, which leaves the one shot before it as it
        // opened.
        mp4H265.setCodec(AlbumVideoCodec::H265);
        shootDialog(gallery, mp4H265, ed + QStringLiteral("-output-size-mp4-h265"));
        OutputSizeDialog vcd(QStringLiteral("VCD"), window.get());
        shootDialog(gallery, vcd, ed + QStringLiteral("-output-size-vcd"));
        OutputSizeDialog sequence(QStringLiteral("XLTP"), window.get());
        shootDialog(gallery, sequence, ed + QStringLiteral("-output-size-picture-sequence"));
        LyricsTypeDialog lyricsType(project, window.get());
        shootDialog(gallery, lyricsType, ed + QStringLiteral("-lyrics-type"));

        // Needs the imported media, so it comes after the import windows.
        shootProduction(gallery, *window, ed);
        if (edition == Edition::Lite) {
            TranscodingWindow converting(project.paths(), QStringLiteral("/tmp/a.mpg"), QSize(1280, 720),
                                         QStringLiteral("MP4"), 3000, quiet, window.get());
            shootDialog(gallery, converting, ed + QStringLiteral("-transcoding"));
        }
    }
}

}  // namespace album::gallery
