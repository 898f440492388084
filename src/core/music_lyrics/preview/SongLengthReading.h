#pragma once

#include <QString>

namespace album {

// The length of a song a preview opens, or the reason it cannot be read (the
// length is then 0).
struct SongLengthReading {
    qint64 lengthMs = 0;
    QString error;
};
SongLengthReading ReadSongLength(const QString &path);

}  // namespace album
