#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The reference album's material: ten 4000 x 3000 JPEG photos from ffmpeg's
// test sources with noise (quality 90), a 60 s stereo MP3 song, and one
// photo scaled to 720 x 576 for the floor.
struct ReferenceAlbum {
    QStringList photos;
    QString song;
    QString floorPicture;
    QString error;
};

ReferenceAlbum makeReferenceAlbum(const QString &folder, int photoCount, QSize photoSize, int songSeconds);
