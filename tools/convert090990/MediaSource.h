#pragma once

#include "core/platform/FfmpegHandles.h"

#include <QString>

#include <functional>

namespace album::convert {

// One decoded picture or stretch of sound, with its time in seconds from the
// start of the input file.
struct DecodedFrame {
    const AVFrame *frame = nullptr;
    double seconds = 0;
};

// The input file: its demuxer and the decoders of its best video stream and,
// when it has one, its best sound stream.
class MediaSource {
public:
    // False with a message naming the file when it cannot be read or holds no
    // video.
    bool open(const QString &path, QString *error);

    // Returns false to stop decoding.
    using FrameHandler = std::function<bool(const DecodedFrame &)>;
    // Decodes the whole file in file order, handing on every picture and every
    // piece of sound, and drains both decoders at the end. Damaged packets
    // are skipped. False with a message on a read error or when a handler
    // asked to stop (then `*stopped` is set and no message is given).
    bool decode(const FrameHandler &onVideo, const FrameHandler &onAudio, bool *stopped, QString *error);

    bool hasAudio() const { return m_audioDecoder != nullptr; }
    const AVCodecContext *videoDecoder() const { return m_videoDecoder.get(); }
    const AVCodecContext *audioDecoder() const { return m_audioDecoder.get(); }
    // The video's frame rate (25/1 for PAL, 30000/1001 for NTSC).
    AVRational frameRate() const { return m_frameRate; }
    // Length of the file in seconds; 0 when the file does not say.
    double duration() const { return m_duration; }

private:
    bool openDecoder(int stream, ffmpeg::CodecContextPtr *decoder, QString *error);
    bool drain(AVCodecContext *decoder, int stream, const FrameHandler &handler, bool *stopped);
    double secondsOf(const AVFrame *frame, int stream) const;

    QString m_path;
    ffmpeg::InputContextPtr m_input;
    ffmpeg::CodecContextPtr m_videoDecoder;
    ffmpeg::CodecContextPtr m_audioDecoder;
    ffmpeg::FramePtr m_frame;
    ffmpeg::PacketPtr m_packet;
    int m_videoStream = -1;
    int m_audioStream = -1;
    AVRational m_frameRate{25, 1};
    double m_duration = 0;
    int64_t m_start = 0;  // the file's start time, in AV_TIME_BASE units
};

}  // namespace album::convert
