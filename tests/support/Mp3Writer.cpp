/*
 * Encodes a generated mono tone, or silence, into an MP3 file through FFmpeg. pickFormat chooses a
 * sample layout that fill can write, and WriteMp3 then opens the encoder and file, writes the
 * header, sends frame after frame, flushes and writes the trailer, in that order. A failed ASSERT
 * returns from WriteMp3 at once and leaves the file incomplete. SamplesMilliseconds rounds to
 * whole samples just as WriteMp3 does, so both agree on the length.
 */
#include "Mp3Writer.h"

#include "core/platform/FfmpegHandles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace album::test {

namespace {

using namespace album::ffmpeg;

// Only planar formats qualify: with one channel, all samples then lie in data[0], where fill puts
// them. A format added here needs its own case in fill.
AVSampleFormat pickFormat(const AVCodec *codec)
{
    for (const AVSampleFormat *f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f) {
        if (*f == AV_SAMPLE_FMT_FLTP || *f == AV_SAMPLE_FMT_S16P || *f == AV_SAMPLE_FMT_S32P)
            return *f;
    }
    return AV_SAMPLE_FMT_NONE;
}

// `first` is the frame's position in the whole recording, which keeps the sine wave continuous
// from one frame to the next.
void fill(AVFrame *frame, qint64 first, const Mp3Spec &spec)
{
    for (int i = 0; i < frame->nb_samples; ++i) {
        const double t = double(first + i) / spec.sampleRate;
        const double v = spec.silence ? 0.0 : 0.3 * std::sin(2 * M_PI * 440.0 * t);
        switch (frame->format) {
        case AV_SAMPLE_FMT_FLTP:
            reinterpret_cast<float *>(frame->data[0])[i] = float(v);
            break;
        case AV_SAMPLE_FMT_S16P:
            reinterpret_cast<int16_t *>(frame->data[0])[i] = int16_t(v * 32767);
            break;
        // This is AV_SAMPLE_FMT_S32P, the one remaining format pickFormat can return.
        default:
            reinterpret_cast<int32_t *>(frame->data[0])[i] = int32_t(v * 2147483647.0);
            break;
        }
    }
}

}  // namespace

qint64 SamplesMilliseconds(double seconds, int sampleRate)
{
    const qint64 samples = std::llround(seconds * sampleRate);
    // The division drops the fraction: 1.2345 s at 44100 Hz is 54441 samples, which gives 1234 ms.
    return samples * 1000 / sampleRate;
}

void WriteMp3(const QString &path, const Mp3Spec &spec)
{
    const AVCodec *codec = avcodec_find_encoder_by_name("libmp3lame");
    ASSERT_NE(codec, nullptr) << "libmp3lame encoder missing";
    AVFormatContext *raw = nullptr;
    ASSERT_GE(avformat_alloc_output_context2(&raw, nullptr, "mp3", path.toUtf8().constData()), 0);
    OutputContextPtr output(raw);

    CodecContextPtr encoder(avcodec_alloc_context3(codec));
    ASSERT_TRUE(encoder);
    encoder->sample_rate = spec.sampleRate;
    encoder->bit_rate = spec.bitRate;
    encoder->sample_fmt = pickFormat(codec);
    ASSERT_NE(encoder->sample_fmt, AV_SAMPLE_FMT_NONE);
    av_channel_layout_default(&encoder->ch_layout, 1);
    encoder->time_base = AVRational{1, spec.sampleRate};
    ASSERT_GE(avcodec_open2(encoder.get(), codec, nullptr), 0);

    AVStream *stream = avformat_new_stream(output.get(), nullptr);
    ASSERT_NE(stream, nullptr);
    ASSERT_GE(avcodec_parameters_from_context(stream->codecpar, encoder.get()), 0);
    stream->time_base = encoder->time_base;
    ASSERT_GE(avio_open(&output->pb, path.toUtf8().constData(), AVIO_FLAG_WRITE), 0);
    Dictionary options;
    // The muxer reads this option while writing the header, so it has to be set before that call.
    options.set("write_xing", spec.lengthHeader ? 1LL : 0LL);
    ASSERT_GE(avformat_write_header(output.get(), options.get()), 0);

    FramePtr frame(av_frame_alloc());
    PacketPtr packet(av_packet_alloc());
    const qint64 total = std::llround(spec.seconds * spec.sampleRate);
    auto drain = [&] {
        while (avcodec_receive_packet(encoder.get(), packet.get()) >= 0) {
            packet->stream_index = stream->index;
            // Writing the header may change the stream's time base, so timestamps are converted
            // from the encoder's.
            av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            av_interleaved_write_frame(output.get(), packet.get());
        }
    };
    for (qint64 done = 0; done < total;) {
        av_frame_unref(frame.get());
        // The last frame may be short: 44100 samples in frames of 1152 make 38 full ones and one
        // of 324.
        frame->nb_samples = int(std::min<qint64>(encoder->frame_size, total - done));
        frame->format = encoder->sample_fmt;
        frame->sample_rate = spec.sampleRate;
        ASSERT_GE(av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout), 0);
        ASSERT_GE(av_frame_get_buffer(frame.get(), 0), 0);
        fill(frame.get(), done, spec);
        frame->pts = done;
        ASSERT_GE(avcodec_send_frame(encoder.get(), frame.get()), 0);
        drain();
        done += frame->nb_samples;
    }
    // A null frame tells the encoder that the input has ended. The drain after it collects the
    // packets still held back, which must be written before the trailer.
    avcodec_send_frame(encoder.get(), nullptr);
    drain();
    ASSERT_GE(av_write_trailer(output.get()), 0);
}

}  // namespace album::test
