// albumstudio-window-gallery [--scale N] OUTDIR
//
// Builds the windows of both editions with a sample album loaded and writes
// each as a PNG picture into OUTDIR, for reviewing how they look. Runs on
// Qt's offscreen platform unless another one is asked for. With --scale N
// the windows are drawn at a scale factor of N, as on a high-density screen:
// same window sizes, N times the pixels in each picture.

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
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool scaled = argc == 4 && std::strcmp(argv[1], "--scale") == 0;
    if (argc != 2 && !(scaled && std::atof(argv[2]) >= 1.0)) {
        std::fprintf(stderr, "usage: albumstudio-window-gallery [--scale N] OUTDIR\n");
        return 2;
    }
    // Read by Qt when the application starts.
    if (scaled)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    const char *outdir = argv[argc - 1];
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
    album::gallery::Gallery gallery(QString::fromLocal8Bit(outdir));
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
    std::printf("%lld pictures in %s\n", static_cast<long long>(gallery.written().size()), outdir);
    return gallery.failures() == 0 ? 0 : 1;
}
