#pragma once

#include "MediaSource.h"
#include "MediaTarget.h"

#include "core/platform/FfmpegHandles.h"

#include <QString>

namespace album::convert {

// The sound of the output: resampled to what the encoder takes, stereo, and
// kept in step with the pictures. The output's sound starts at the start of
// the input file; gaps in the input's sound become silence and overlapping
// sound is dropped, so the sound never drifts away from the pictures.
class AudioOutput {
public:
    AudioOutput(MediaTarget &target) : m_target(target) {}
    ~AudioOutput() { av_channel_layout_uninit(&m_inLayout); }
    AudioOutput(const AudioOutput &) = delete;
    AudioOutput &operator=(const AudioOutput &) = delete;

    // `inputRate` is the input's sample rate; the output keeps it when the
    // encoder can take it and it is 44.1 or 48 kHz.
    bool open(AVCodecID codecId, int inputRate, QString *error);
    bool write(const DecodedFrame &decoded, QString *error);
    // Encodes what the resampler and the queue still hold and drains the encoder.
    bool finish(QString *error);

    int sampleRate() const;

private:
    bool prepareResampler(const AVFrame *in, QString *error);
    bool queue(const uint8_t *const *data, int samples, int skip);
    bool queueSilence(long long samples);
    bool encodeQueued(bool all, QString *error);
    bool convertAndQueue(const AVFrame *in, long long expectedStart, QString *error);

    MediaTarget &m_target;
    ffmpeg::CodecContextPtr m_encoder;
    ffmpeg::SwrPtr m_resampler;
    ffmpeg::AudioFifoPtr m_fifo;
    ffmpeg::FramePtr m_converted;
    ffmpeg::FramePtr m_outFrame;
    AVStream *m_stream = nullptr;
    int m_frameSamples = 1024;
    long long m_queued = 0;   // samples put into the queue so far, silence included
    long long m_encoded = 0;  // samples handed to the encoder so far
    // What the resampler was made for.
    int m_inFormat = -1;
    int m_inRate = 0;
    AVChannelLayout m_inLayout{};
};

}  // namespace album::convert
