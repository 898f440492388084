#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <future>
#include <memory>

namespace album {

class VideoClip;

// The opening video's pictures for production, one per album frame, fitted to
// the album's frame size. The next picture is decoded on a worker thread
// while the encoder works on the current one; the clip is touched by one
// thread at a time.
class OpeningVideoFeed {
public:
    // Throws VideoClipError when the video cannot be used.
    OpeningVideoFeed(const QString &path, QSize frameSize);
    ~OpeningVideoFeed();
    OpeningVideoFeed(const OpeningVideoFeed &) = delete;
    OpeningVideoFeed &operator=(const OpeningVideoFeed &) = delete;

    const QString &path() const { return m_path; }
    // Album frames of the opening.
    long long frames() const { return m_frames; }
    bool hasSound() const { return m_hasSound; }

    // The album frame shown now, from 0, and its picture.
    long long current() const { return m_current; }
    const QImage &picture() const { return m_picture; }
    // Moves on to the next album frame (past the end: the last picture stays).
    void advance();

private:
    void decodeAhead();

    QString m_path;
    QSize m_frameSize;
    std::unique_ptr<VideoClip> m_clip;
    long long m_frames = 0;
    bool m_hasSound = false;
    long long m_current = 0;
    QImage m_picture;
    std::future<QImage> m_ahead;  // the picture of m_current + 1
};

}  // namespace album
