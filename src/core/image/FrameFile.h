#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "core/image/PictureError.h"

#include <future>
#include <optional>

namespace album {

// Writes composed frames as the 24-bit BMP frame file the encoder reads next.
// The file is rewritten in place for every frame and never synced to disk: it
// lives only until the encoder has read it. Pictures of 32 bits per pixel
// (RGB32, ARGB32, ARGB32_Premultiplied) are written straight from their
// pixels, dropping alpha — a premultiplied picture is thereby written as it
// shows over black. The byte buffer is kept from frame to frame.
class FrameFileWriter {
public:
    // Throws PictureError naming the file.
    void write(const QImage &frame, const QString &path);

private:
    QByteArray m_bytes;
};

// Writes the frame file on a worker thread while the caller goes on; one
// write is under way at a time. A failed write is thrown by the next post()
// or by wait().
class FrameFileQueue {
public:
    FrameFileQueue() = default;
    ~FrameFileQueue();
    FrameFileQueue(const FrameFileQueue &) = delete;
    FrameFileQueue &operator=(const FrameFileQueue &) = delete;

    // Waits for the write before, then starts writing `frame`. The picture is
    // shared, not copied; a caller that paints into its own copy later gets
    // fresh pixels, as QImage does on every change of a shared picture.
    void post(const QImage &frame, const QString &path);
    // Waits until the file holds the last posted frame.
    void wait();

private:
    FrameFileWriter m_writer;
    std::future<std::optional<PictureError>> m_pending;
};

}  // namespace album
