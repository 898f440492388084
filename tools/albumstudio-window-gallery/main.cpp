// albumstudio-window-gallery OUTDIR
//
// Builds the windows of both editions with a sample album loaded and writes
// each as a PNG picture into OUTDIR, for reviewing how they look. Runs on
// Qt's offscreen platform unless another one is asked for.

#include "EffectShots.h"
#include "FileDialogShots.h"
#include "Gallery.h"
#include "GalleryAlbum.h"
#include "InstallationShots.h"
#include "MainWindowShots.h"
#include "MusicLyricsShots.h"
#include "PhotoCropShots.h"
#include "PhotoPreviewShots.h"
#include "MusicLyricsPreviewShots.h"
#include "PhotoGridShots.h"
#include "PreviewShots.h"
#include "OpeningVideoShots.h"
#include "ProductionShots.h"
#include "ProjectShots.h"
#include "TemplateManagementShots.h"

#include "app/frame/QtTranslations.h"
#include "app/frame/SkinStyle.h"
#include "core/platform/LibraryMessages.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: albumstudio-window-gallery OUTDIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // FFmpeg and Qt do not write on our terminal.
    album::RouteLibraryMessages();
    QApplication app(argc, argv);
    album::applySkin(app);
    const album::QtTranslations qtTranslations;

    album::gallery::GalleryAlbum album;
    if (!album.ok())
        return 1;
    album::gallery::Gallery gallery(QString::fromLocal8Bit(argv[1]));
    album::gallery::shootMainWindows(gallery, album);
    album::gallery::shootProductionWindows(gallery, album);
    album::gallery::shootPhotoCropWindows(gallery, album);
    album::gallery::shootMusicLyricsWindows(gallery, album);
    album::gallery::shootPhotoPreviewWindows(gallery, album);
    album::gallery::shootEffectWindows(gallery, album);
    album::gallery::shootMusicLyricsPreviews(gallery, album);
    album::gallery::shootPhotoGridWindows(gallery, album);
    album::gallery::shootTemplateManagementWindows(gallery, album);
    album::gallery::shootOpeningVideoWindows(gallery, album);
    album::gallery::shootInstallationWindows(gallery, album);
    album::gallery::shootProjectWindows(gallery, album);
    album::gallery::shootPreviewWindows(gallery, album);
    album::gallery::shootFileDialogs(gallery, album);
    std::printf("%lld pictures in %s\n", static_cast<long long>(gallery.written().size()), argv[1]);
    return gallery.failures() == 0 ? 0 : 1;
}
