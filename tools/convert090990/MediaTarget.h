#pragma once

#include "OutputFormat.h"

#include "core/platform/FfmpegHandles.h"

#include <QString>

namespace album::convert {

// The output file. It is written under a temporary name beside the target
// and takes the target's name only when finished, so a failed or stopped
// conversion leaves no half-written file behind, and an existing file stays
// until the new one is complete.
class MediaTarget {
public:
    MediaTarget() = default;
    ~MediaTarget();
    MediaTarget(const MediaTarget &) = delete;
    MediaTarget &operator=(const MediaTarget &) = delete;

    // Prepares the container writer; no file is touched yet.
    bool create(const QString &path, const OutputFormat &format, QString *error);

    // Encoders must put their stream headers apart when the container wants it.
    bool wantsGlobalHeader() const;
    // A new stream carrying what `encoder` writes; call before start().
    AVStream *addStream(const AVCodecContext *encoder, QString *error);

    // Opens the temporary file and writes the container header.
    bool start(QString *error);
    // Sends `frame` (nullptr: end of stream) to `encoder` and writes every
    // packet it gives back into `stream`.
    bool encode(AVCodecContext *encoder, AVStream *stream, const AVFrame *frame, QString *error);
    // Writes the trailer and gives the file its name.
    bool finish(QString *error);

    QString path() const { return m_path; }

private:
    bool fail(QString *error, int code);
    void discard();

    QString m_path;
    QString m_partPath;
    OutputFormat m_format;
    ffmpeg::OutputContextPtr m_output;
    ffmpeg::PacketPtr m_packet;
    bool m_opened = false;
    bool m_finished = false;
};

}  // namespace album::convert
