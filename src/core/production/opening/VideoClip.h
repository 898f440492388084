#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <stdexcept>

namespace album {

// A video file that cannot be used. text() names the file and the cause.
class VideoClipError : public std::runtime_error {
public:
    VideoClipError(const QString &file, const QString &cause);
    const QString &file() const { return m_file; }
    const QString &cause() const { return m_cause; }
    QString text() const;

private:
    QString m_file;
    QString m_cause;
};

// A video file (anything FFmpeg reads: AVI, MP4, MOV, MPG, MKV, WMV, ...)
// seen on the album's timeline of 25 frames per second. Its pictures are
// decoded forward only; asking for an earlier album frame than the last one
// reads the file again from its start.
class VideoClip {
public:
    // Opens `path`, measures its length from its video packets and decodes its
    // first picture. Throws VideoClipError when the file cannot be read, holds
    // no video or no picture.
    explicit VideoClip(const QString &path);
    ~VideoClip();
    VideoClip(const VideoClip &) = delete;
    VideoClip &operator=(const VideoClip &) = delete;

    const QString &path() const;
    // Album frames the video lasts: its length at 25 frames per second,
    // rounded, at least 1.
    long long frameCount() const;
    // Width and height of its pictures as stored.
    QSize size() const;
    // Whether the file has a sound stream.
    bool hasSound() const;

    // Album frame k: the picture the video shows at k / 25 s (past its end,
    // its last picture), scaled to fit `box` keeping its shape (pixel aspect
    // included) and centred on black. RGB32, the size of `box`.
    QImage frame(long long k, QSize box);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace album
