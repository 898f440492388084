/*
 * Builds photos, a floor picture and a song by running the ffmpeg program and saving its frames
 * again through QImage. makeReferenceAlbum works in a fixed order, because the floor still is
 * scaled from the first finished photo. A failing step leaves its message in the album's error, so
 * callers check that before they use the paths, some of which may already be filled in.
 */
#include "ReferenceAlbum.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSize>

namespace {

bool ffmpeg(const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error"),
                                                        QStringLiteral("-y")} + arguments);
    // Waits up to ten minutes. A program that cannot be started also makes the wait return false,
    // but then the message has no output to quote.
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

}  // namespace

bool writeFloorStill(const QString &photo, QSize size, const QString &path)
{
    // A photo that cannot be loaded stays null through the scaling, so the one test below covers
    // both steps.
    const QImage still = QImage(photo).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return !still.isNull() && still.save(path, "JPG", 90);
}

ReferenceAlbum makeReferenceAlbum(const QString &folder, int photoCount, QSize photoSize, int songSeconds,
                                  QSize floorSize)
{
    ReferenceAlbum album;
    const QDir dir(folder);
    const QString size = QStringLiteral("%1x%2").arg(photoSize.width()).arg(photoSize.height());
    // Frames of a moving test source with noise, written losslessly, then
    // saved as JPEG photos of quality 90 as a camera would.
    if (!ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("testsrc2=size=%1:rate=1,noise=alls=20:allf=t+u").arg(size), QStringLiteral("-frames:v"),
                 QString::number(photoCount), dir.filePath(QStringLiteral("frame%02d.png"))},
                &album.error))
        return album;
    for (int i = 1; i <= photoCount; ++i) {
        // ffmpeg numbers its frames from 1 and pads them to two digits, so i = 3 has to read
        // frame03.png.
        const QString frame = dir.filePath(QStringLiteral("frame%1.png").arg(i, 2, 10, QLatin1Char('0')));
        const QImage picture(frame);
        const QString photo = dir.filePath(QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        if (picture.isNull() || !picture.save(photo, "JPG", 90)) {
            album.error = QStringLiteral("cannot write ") + photo;
            return album;
        }
        QFile::remove(frame);
        album.photos.append(photo);
    }
    album.floorPicture = dir.filePath(QStringLiteral("still-%1x%2.jpg").arg(floorSize.width()).arg(floorSize.height()));
    // first() needs a non-empty list, so photoCount must be at least 1.
    if (!writeFloorStill(album.photos.first(), floorSize, album.floorPicture)) {
        album.error = QStringLiteral("cannot write ") + album.floorPicture;
        return album;
    }
    album.song = dir.filePath(QStringLiteral("song.mp3"));
    // The bar in the expression separates the channels, 440 Hz left and 554 Hz right. As this is
    // the last step, a failure shows only in `error`; the song path is set either way.
    ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("aevalsrc=0.2*sin(2*PI*440*t)|0.2*sin(2*PI*554*t):s=44100:d=%1").arg(songSeconds),
            QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"), QStringLiteral("192k"),
            album.song},
           &album.error);
    return album;
}
