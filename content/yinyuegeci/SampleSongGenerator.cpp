// generate_sample_song OUT.mp3: synthesizes the sample tune and encodes it as
// an MP3 file (libmp3lame, 44.1 kHz stereo, 128 kbit/s).

#include "SampleMelody.h"

#include "core/platform/FfmpegHandles.h"

#include <cstdio>
#include <stdexcept>
#include <string>

using namespace album;

namespace {

constexpr int kSampleRate = 44100;

// Carries a finished message up to main, which catches this type and exits with 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// FFmpeg reports errors as negative codes, so zero and positive results pass; `what` names the
// step in the message.
void check(int code, const char *what)
{
    if (code < 0)
        throw Failure(std::string(what) + ": " + ffmpeg::errorText(code).toStdString());
}

// Sends `frame` (nullptr: flush) and writes every packet the encoder returns.
void encode(AVCodecContext *codec, AVFormatContext *format, AVStream *stream, AVFrame *frame, AVPacket *packet)
{
    check(avcodec_send_frame(codec, frame), "sending a sound frame");
    for (;;) {
        // A frame may yield no packet or several. EAGAIN means the encoder wants more input and
        // EOF that a flush is complete, so both end the loop normally.
        const int got = avcodec_receive_packet(codec, packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return;
        check(got, "encoding sound");
        // The encoder counts in its own time base, while writing the header may have changed the
        // stream's, so times are converted for each packet.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // This call takes over the packet's data and leaves it blank, which lets the same packet
        // serve the next round.
        check(av_interleaved_write_frame(format, packet), "writing the song");
    }
}

void writeSong(const char *path)
{
    const AVCodec *encoder = avcodec_find_encoder_by_name("libmp3lame");
    if (!encoder)
        throw Failure("the libmp3lame encoder is not available");

    AVFormatContext *rawFormat = nullptr;
    check(avformat_alloc_output_context2(&rawFormat, nullptr, "mp3", path), "creating the MP3 output");
    // Ownership passes to the handle at once, so the checks below can throw without leaking the
    // context.
    ffmpeg::OutputContextPtr format(rawFormat);

    AVStream *stream = avformat_new_stream(format.get(), nullptr);
    ffmpeg::CodecContextPtr codec(avcodec_alloc_context3(encoder));
    if (!stream || !codec)
        throw Failure("out of memory");
    // Planar float keeps each channel in an array of its own, which is how the loop below fills
    // them.
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->bit_rate = 128000;
    codec->sample_rate = kSampleRate;
    const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    check(av_channel_layout_copy(&codec->ch_layout, &stereo), "setting the channels");
    // One tick is one sample, so a frame's time is simply its position in the tune.
    codec->time_base = AVRational{1, kSampleRate};
    stream->time_base = codec->time_base;
    // Some containers want the codec's header data in the file header; the encoder has to know
    // this before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(codec.get(), encoder, nullptr), "opening the MP3 encoder");
    check(avcodec_parameters_from_context(stream->codecpar, codec.get()), "describing the sound stream");

    check(avio_open(&format->pb, path, AVIO_FLAG_WRITE), "creating the song file");
    check(avformat_write_header(format.get(), nullptr), "writing the song header");

    ffmpeg::FramePtr frame(av_frame_alloc());
    ffmpeg::PacketPtr packet(av_packet_alloc());
    if (!frame || !packet)
        throw Failure("out of memory");
    // The encoder sets frame_size when it is opened, so the frame can only be sized after that.
    frame->nb_samples = codec->frame_size;
    frame->format = codec->sample_fmt;
    check(av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout), "setting the frame channels");
    check(av_frame_get_buffer(frame.get(), 0), "allocating a sound frame");

    const std::vector<float> tune = sample::renderSampleTune(kSampleRate);
    std::size_t position = 0;
    while (position < tune.size()) {
        // The encoder may still hold the previous frame's buffer; in that case this gives the
        // frame a fresh one instead of letting the loop overwrite it.
        check(av_frame_make_writable(frame.get()), "preparing a sound frame");
        // The last frame may be shorter. At 1152 samples a frame, the 32 s tune of 1411200 samples
        // fills exactly 1225 frames.
        const std::size_t count = std::min<std::size_t>(std::size_t(codec->frame_size), tune.size() - position);
        frame->nb_samples = int(count);
        for (int channel = 0; channel < codec->ch_layout.nb_channels; ++channel) {
            auto *samples = reinterpret_cast<float *>(frame->data[channel]);
            for (std::size_t n = 0; n < count; ++n)
                samples[n] = tune[position + n];
        }
        frame->pts = int64_t(position);
        position += count;
        encode(codec.get(), format.get(), stream, frame.get(), packet.get());
    }
    // The encoder holds some sound back, so it is flushed before the trailer closes the file;
    // otherwise the end of the tune would be lost.
    encode(codec.get(), format.get(), stream, nullptr, packet.get());
    check(av_write_trailer(format.get()), "finishing the song");
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_sample_song OUT.mp3\n");
        return 2;
    }
    try {
        writeSong(argv[1]);
    } catch (const Failure &failure) {
        std::fprintf(stderr, "generate_sample_song: %s: %s\n", argv[1], failure.what());
        return 1;
    }
    return 0;
}
