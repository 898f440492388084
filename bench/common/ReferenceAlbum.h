#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The reference album's material: ten 4000 x 3000 JPEG photos from ffmpeg's
// test sources with noise (quality 90), a 60 s stereo MP3 song, and the first
// photo scaled smoothly to `floorSize` for the floor.
struct ReferenceAlbum {
    QStringList photos;
    QString song;
    QString floorPicture;
    QString error;
};

ReferenceAlbum makeReferenceAlbum(const QString &folder, int photoCount, QSize photoSize, int songSeconds,
                                  QSize floorSize);

// The floor's still picture: `photo` scaled to `size` with smooth (bilinear
// area) filtering, as an album would show it, saved as a JPEG of quality 90.
bool writeFloorStill(const QString &photo, QSize size, const QString &path);
