#pragma once

#include <QString>

#include <stdexcept>

namespace album {

// A song file that cannot be read as audio. what() and text() name the file
// and give the decoder's reason.
class SongReadError : public std::runtime_error {
public:
    SongReadError(const QString &file, const QString &reason);
    const QString &file() const { return m_file; }
    const QString &reason() const { return m_reason; }
    QString text() const;

private:
    QString m_file;
    QString m_reason;
};

// The length of the song at `path` in milliseconds: the audio stream's (or
// else the container's) duration when the file's header states one, and
// otherwise the length of all its decoded samples. A duration the demuxer
// could only guess from the bit rate is not trusted; the song is then decoded.
// Throws SongReadError when the file cannot be opened or holds no audio.
qint64 ProbeSongLength(const QString &path);

// The length of the song at `path` in milliseconds counted from its decoded
// samples. Throws SongReadError as ProbeSongLength does.
qint64 DecodedSongLength(const QString &path);

}  // namespace album
