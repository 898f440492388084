/*
 * Builds the sample album the pictures are taken with. The constructor links the installed content
 * into a temporary folder and draws six photos beside it; load() then runs the import jobs on a
 * window's project. Windows started over this program folder need the object to stay alive,
 * because the temporary folder is removed with it.
 */
#include "GalleryAlbum.h"

#include "app/main_window/MainWindow.h"

#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/photos/import/ImportJob.h"
#include "core/platform/Notifier.h"
#include "core/platform/ProgramFolder.h"
#include "core/production/InstalledTemplateLinks.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

namespace album::gallery {

namespace {

// A photo of its own: sky, sun and hills in the colours of `seed`.
QImage samplePhoto(int seed, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A step of 47 degrees gives the six seeds six different skies, and the hills lie 120 degrees
    // further on: seed 3 has sky hue 141 and hill hue 261.
    const QColor sky = QColor::fromHsv((seed * 47) % 360, 90, 235);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, sky);
    gradient.setColorAt(1, sky.darker(160));
    p.fillRect(image.rect(), gradient);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 150));
    p.drawEllipse(QPointF(size.width() * 0.72, size.height() * 0.28), size.height() * 0.1, size.height() * 0.1);
    p.setBrush(QColor::fromHsv((seed * 47 + 120) % 360, 120, 120));
    QPolygonF hills;
    hills << QPointF(0, size.height()) << QPointF(0, size.height() * 0.7)
          << QPointF(size.width() * 0.3, size.height() * 0.5) << QPointF(size.width() * 0.6, size.height() * 0.72)
          << QPointF(size.width(), size.height() * 0.55) << QPointF(size.width(), size.height());
    p.drawPolygon(hills);
    return image;
}

}  // namespace

GalleryAlbum::GalleryAlbum()
{
    QString error;
    if (!LinkInstalledContent(ProgramFolder(), programFolder(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        // Leaving early, here or at a photo that cannot be saved, keeps ok() false.
        return;
    }
    static const char *const names[] = {"海边日落", "山间小路", "花园", "全家福", "雪景", "古镇"};
    for (int i = 0; i < 6; ++i) {
        // Photo 3 is upright, the others lie flat, so the album shows both shapes.
        const QSize size = i == 3 ? QSize(900, 1200) : QSize(1200, 800);
        const QString path = m_dir.filePath(QString::fromUtf8(names[i]) + QStringLiteral(".jpg"));
        if (!samplePhoto(i, size).save(path, "JPG", 90))
            return;
        m_photos.append(path);
    }
    m_ok = true;
}

// Ends in a slash, which songs() and lyrics() rely on when they append their relative paths.
QString GalleryAlbum::programFolder() const { return m_dir.path() + QStringLiteral("/program/"); }

QStringList GalleryAlbum::songs() const
{
    const QString song = programFolder() + QStringLiteral("yinyuegeci/甜蜜蜜.mp3");
    return {song, song};
}

QStringList GalleryAlbum::lyrics() const { return {programFolder() + QStringLiteral("yinyuegeci/甜蜜蜜.lrc")}; }

void GalleryAlbum::load(TForm1 &window) const
{
    RecordingNotifier quiet;
    ImportJob(window.project(), quiet).run(m_photos);
    MusicImportJob(window.project(), quiet).run(songs());
    LyricsImportJob(window.project(), quiet).run(lyrics());
    for (const QString &message : quiet.messages)
        std::fprintf(stderr, "gallery album: %s\n", qPrintable(message));
    // The jobs are given the project and not the window, so the areas are refreshed once all three
    // have run.
    window.refreshAreas();
}

}  // namespace album::gallery
