#pragma once

#include "MediaSource.h"
#include "MediaTarget.h"
#include "OutputFormat.h"

#include "core/platform/FfmpegHandles.h"

#include <QSize>
#include <QString>

namespace album::convert {

// The video of the output: pictures scaled to the requested size, 4:2:0,
// encoded as H.264 or MPEG-4 Part 2 at the input's frame rate.
class VideoOutput {
public:
    VideoOutput(MediaTarget &target) : m_target(target) {}

    bool open(VideoCoding coding, QSize size, AVRational frameRate, QString *error);
    // Scales and encodes one decoded picture at its place in time.
    bool write(const DecodedFrame &decoded, QString *error);
    // Drains the encoder.
    bool finish(QString *error);

    long long framesWritten() const { return m_frames; }

private:
    MediaTarget &m_target;
    ffmpeg::CodecContextPtr m_encoder;
    ffmpeg::FramePtr m_picture;
    ffmpeg::SwsPtr m_scaler;
    AVStream *m_stream = nullptr;
    long long m_nextIndex = 0;  // the earliest frame number the next picture may take
    long long m_frames = 0;
};

}  // namespace album::convert
