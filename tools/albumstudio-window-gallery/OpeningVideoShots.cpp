/*
 * Draws one title picture, encodes it into a short AVI in the album's program folder, and shoots
 * the Professional edition's opening video window before and after the project is given that AVI.
 * Both windows are built over the same project settings, so the path set between them is what
 * makes the two shots differ. Drawing and encoding start only after the first shot is taken.
 */
#include "OpeningVideoShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/main_window/MainWindow.h"
#include "app/production/OpeningVideoDialog.h"

#include "core/image/BmpFile.h"
#include "core/platform/Notifier.h"
#include "core/production/EncodingJob.h"
#include "core/project/Project.h"

#include <QEventLoop>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>
#include <memory>

namespace album::gallery {

namespace {

// A 3-second AVI of a title picture, written by the album encoder itself.
QString writeSampleVideo(const QString &folder)
{
    const QSize size(1280, 720);
    QImage title(size, QImage::Format_RGB32);
    QPainter painter(&title);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(30, 40, 90));
    sky.setColorAt(0.6, QColor(200, 110, 70));
    sky.setColorAt(1, QColor(60, 30, 20));
    painter.fillRect(title.rect(), sky);
    painter.setPen(QColor(250, 235, 200));
    QFont font;
    font.setPixelSize(120);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(title.rect(), Qt::AlignCenter, QStringLiteral("我们的相册"));
    // Painting ends before the image is read, so the drawing is complete and no painter holds the
    // image when WriteBmp takes it.
    painter.end();
    const QString picture = folder + QStringLiteral("gallery-opening.bmp");
    WriteBmp(title, picture);

    const QString video = folder + QStringLiteral("gallery-opening.avi");
    EncoderLog log;
    EncodingJob job(log, {});
    EncodingSettings settings;
    settings.type = QStringLiteral("AVI");
    settings.frameSize = size;
    settings.videoOut = settings.audioOut = video;
    QStringList pictures;
    // The same picture file is listed 75 times, which over 3 seconds is 25 pictures a second.
    for (int i = 0; i < 75; ++i)
        pictures << picture;
    // A failed run is reported on stderr and gives an empty path, so the second window is still
    // shot, but with no video set.
    if (job.run(pictures, {}, settings) != EncodingOutcome::Converted) {
        std::fprintf(stderr, "sample video: %s\n", qPrintable(job.errorText()));
        return {};
    }
    return video;
}

}  // namespace

void shootOpeningVideoWindows(Gallery &gallery, const GalleryAlbum &album)
{
    auto window = startMainWindow(Edition::Professional, QSize(1366, 768), album.programFolder());

    RecordingNotifier quiet;
    ProjectSettings &settings = window->project().settings;
    {
        OpeningVideoDialog none(settings, window->files(), quiet, window.get());
        none.show();
        gallery.shoot(&none, QStringLiteral("pro-opening-video-none"));
    }
    settings.OpeningVideoPath = writeSampleVideo(window->project().paths().programFolder());
    {
        OpeningVideoDialog chosen(settings, window->files(), quiet, window.get());
        chosen.show();
        gallery.shoot(&chosen, QStringLiteral("pro-opening-video"));
    }
    settings.OpeningVideoPath.clear();
}

}  // namespace album::gallery
