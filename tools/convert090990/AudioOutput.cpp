/*
 * Turns decoded sound into encoded stereo packets for the target. Each frame goes through a
 * resampler into a sample FIFO, and the encoder is fed from there in blocks of the size it asks
 * for. Positions are counted in output samples: the count queued so far is compared with the time
 * a frame carries, and larger differences are made up with silence or by dropping samples. open
 * must succeed before write, and finish comes last to empty the resampler, the FIFO and the
 * encoder, in that order.
 */
#include "AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace album::convert {

using namespace ffmpeg;

namespace {

// For MP3, libmp3lame is asked for by name first; an FFmpeg built without it falls back to its
// default encoder for the id. Null when there is none.
const AVCodec *audioEncoder(AVCodecID id)
{
    if (id == AV_CODEC_ID_MP3) {
        if (const AVCodec *lame = avcodec_find_encoder_by_name("libmp3lame"))
            return lame;
    }
    return avcodec_find_encoder(id);
}

// The encoder's rate list ends with a 0. A null list states no restriction, so every rate passes.
bool supportsRate(const AVCodec *codec, int rate)
{
    if (!codec->supported_samplerates)
        return true;
    for (const int *r = codec->supported_samplerates; *r; ++r) {
        if (*r == rate)
            return true;
    }
    return false;
}

// Tries the input's own rate, then 48000, then 44100. With an encoder that takes both, an input of
// 44100 stays as it is, while 32000 becomes 48000. An encoder that takes neither gets the first
// rate it lists.
int chooseRate(const AVCodec *codec, int inputRate)
{
    for (int rate : {inputRate, 48000, 44100}) {
        if ((rate == 48000 || rate == 44100) && supportsRate(codec, rate))
            return rate;
    }
    return codec->supported_samplerates ? codec->supported_samplerates[0] : 48000;
}

// The encoder's own first sample format: planar float for AAC, what
// libmp3lame lists first for MP3.
AVSampleFormat chooseFormat(const AVCodec *codec)
{
    return codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
}

// Sound further off its place than this is put back in step.
constexpr double kDriftSeconds = 0.04;

}  // namespace

int AudioOutput::sampleRate() const { return m_encoder ? m_encoder->sample_rate : 0; }

bool AudioOutput::open(AVCodecID codecId, int inputRate, QString *error)
{
    const AVCodec *codec = audioEncoder(codecId);
    if (!codec) {
        *error = QStringLiteral("无法写入输出文件：") + m_target.path() + QStringLiteral("（本机的 FFmpeg 没有 ")
                 + QString::fromUtf8(avcodec_get_name(codecId)) + QStringLiteral(" 音频编码器）");
        return false;
    }
    m_encoder.reset(avcodec_alloc_context3(codec));
    AVCodecContext *c = m_encoder.get();
    c->sample_fmt = chooseFormat(codec);
    c->sample_rate = chooseRate(codec, inputRate);
    const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    av_channel_layout_copy(&c->ch_layout, &stereo);
    c->bit_rate = codecId == AV_CODEC_ID_MP3 ? 192000 : 160000;
    // One tick is one sample, so the running sample count can serve directly as a frame's pts.
    c->time_base = {1, c->sample_rate};
    if (m_target.wantsGlobalHeader())
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int err = avcodec_open2(c, codec, nullptr);
    if (err < 0) {
        *error = QStringLiteral("无法写入输出文件：") + m_target.path() + QStringLiteral("（无法打开音频编码器 ")
                 + QString::fromUtf8(codec->name) + QStringLiteral("：") + errorText(err) + QStringLiteral("）");
        return false;
    }
    if (!(m_stream = m_target.addStream(c, error)))
        return false;
    // A frame_size of 0 means the encoder accepts blocks of varying length; 1024 is used then. The
    // FIFO's initial room of four blocks is no limit, because writing to it enlarges it when
    // needed.
    m_frameSamples = c->frame_size > 0 ? c->frame_size : 1024;
    m_fifo.reset(av_audio_fifo_alloc(c->sample_fmt, c->ch_layout.nb_channels, m_frameSamples * 4));
    m_converted.reset(av_frame_alloc());
    m_outFrame.reset(av_frame_alloc());
    m_outFrame->format = c->sample_fmt;
    m_outFrame->sample_rate = c->sample_rate;
    av_channel_layout_copy(&m_outFrame->ch_layout, &c->ch_layout);
    // The buffer allocated next takes its size from this count, the format and the layout, so all
    // three must be set first.
    m_outFrame->nb_samples = m_frameSamples;
    if (!m_fifo || (err = av_frame_get_buffer(m_outFrame.get(), 0)) < 0) {
        *error = QStringLiteral("内存不足：") + errorText(err < 0 ? err : AVERROR(ENOMEM));
        return false;
    }
    return true;
}

// Keeps the current resampler while format, rate and layout match the frame it was built for, and
// otherwise replaces it.
bool AudioOutput::prepareResampler(const AVFrame *in, QString *error)
{
    if (m_resampler && in->format == m_inFormat && in->sample_rate == m_inRate
        && av_channel_layout_compare(&in->ch_layout, &m_inLayout) == 0)
        return true;
    // A new sound format mid-file (a DVD may change it between titles):
    // the old resampler's rest is queued first.
    if (m_resampler && !convertAndQueue(nullptr, -1, error))
        return false;
    AVChannelLayout layout{};
    // A layout that gives only a channel count gets FFmpeg's default for that count, for example
    // stereo for 2.
    if (in->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&layout, in->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&layout, &in->ch_layout);
    SwrContext *raw = nullptr;
    AVCodecContext *c = m_encoder.get();
    int err = swr_alloc_set_opts2(&raw, &c->ch_layout, c->sample_fmt, c->sample_rate, &layout,
                                  AVSampleFormat(in->format), in->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&layout);
    m_resampler.reset(raw);
    if (err >= 0)
        err = swr_init(m_resampler.get());
    if (err < 0) {
        m_resampler.reset();
        *error = QStringLiteral("无法转换声音：") + m_target.path() + QStringLiteral("（") + errorText(err)
                 + QStringLiteral("）");
        return false;
    }
    m_inFormat = in->format;
    m_inRate = in->sample_rate;
    av_channel_layout_uninit(&m_inLayout);
    // The layout is remembered as the frame gave it, not as the default filled in above, so that
    // the comparison at the top matches the next frame of the same kind.
    av_channel_layout_copy(&m_inLayout, &in->ch_layout);
    return true;
}

// Appends samples to the FIFO after leaving out the first `skip`, and advances m_queued by what
// was really written. A skip that covers the whole piece writes nothing and still succeeds.
bool AudioOutput::queue(const uint8_t *const *data, int samples, int skip)
{
    if (samples <= skip)
        return true;
    const AVCodecContext *c = m_encoder.get();
    const int planes = av_sample_fmt_is_planar(c->sample_fmt) ? c->ch_layout.nb_channels : 1;
    // Bytes from one sample to the next within a plane. Planar stereo float has 2 planes and a
    // step of 4; packed 16-bit stereo has 1 plane and also a step of 4, since both channels lie
    // side by side.
    const int step = av_get_bytes_per_sample(c->sample_fmt) * (planes == 1 ? c->ch_layout.nb_channels : 1);
    std::vector<void *> from(planes);
    for (int p = 0; p < planes; ++p)
        from[p] = const_cast<uint8_t *>(data[p]) + size_t(skip) * step;
    if (av_audio_fifo_write(m_fifo.get(), from.data(), samples - skip) < samples - skip)
        return false;
    m_queued += samples - skip;
    return true;
}

// One silent block is reused for the whole gap: with blocks of 1024, a gap of 3000 samples is
// queued as 1024, 1024 and 952. Going through queue keeps m_queued right.
bool AudioOutput::queueSilence(long long samples)
{
    const AVCodecContext *c = m_encoder.get();
    FramePtr silence(av_frame_alloc());
    silence->format = c->sample_fmt;
    av_channel_layout_copy(&silence->ch_layout, &c->ch_layout);
    silence->nb_samples = m_frameSamples;
    if (av_frame_get_buffer(silence.get(), 0) < 0)
        return false;
    av_samples_set_silence(silence->data, 0, m_frameSamples, c->ch_layout.nb_channels, c->sample_fmt);
    while (samples > 0) {
        const int now = int(std::min<long long>(samples, m_frameSamples));
        if (!queue(silence->data, now, 0))
            return false;
        samples -= now;
    }
    return true;
}

// Resamples `in` (nullptr: the resampler's rest) and queues it at
// `expectedStart` (in output samples; negative: right after what is queued).
bool AudioOutput::convertAndQueue(const AVFrame *in, long long expectedStart, QString *error)
{
    const AVCodecContext *c = m_encoder.get();
    // This is an upper bound that includes samples held back from earlier calls; swr_convert
    // returns the real number.
    const int room = swr_get_out_samples(m_resampler.get(), in ? in->nb_samples : 0);
    if (room <= 0)
        return true;
    AVFrame *out = m_converted.get();
    av_frame_unref(out);
    out->format = c->sample_fmt;
    av_channel_layout_copy(&out->ch_layout, &c->ch_layout);
    out->nb_samples = room;
    int err = av_frame_get_buffer(out, 0);
    if (err >= 0)
        err = swr_convert(m_resampler.get(), out->data, room, in ? const_cast<const uint8_t **>(in->extended_data) : nullptr,
                          in ? in->nb_samples : 0);
    if (err < 0) {
        *error = QStringLiteral("无法转换声音：") + m_target.path() + QStringLiteral("（") + errorText(err)
                 + QStringLiteral("）");
        return false;
    }
    const int got = err;
    int skip = 0;
    if (expectedStart >= 0) {
        // At 48000 Hz the tolerance is 1920 samples. With 47000 queued and a start of 50000, the
        // drift of 3000 is filled with silence. With 53000 queued, the drift is -3000, and a piece
        // of 1152 samples is dropped whole; later pieces lose the rest. Smaller drifts are left
        // alone, so rounding in timestamps causes no clicks.
        const long long drift = expectedStart - m_queued;
        const long long tolerance = std::llround(kDriftSeconds * c->sample_rate);
        if (drift > tolerance && !queueSilence(drift)) {
            *error = QStringLiteral("内存不足：") + m_target.path();
            return false;
        }
        if (drift < -tolerance)
            skip = int(std::min<long long>(-drift, got));
    }
    if (!queue(out->data, got, skip)) {
        *error = QStringLiteral("内存不足：") + m_target.path();
        return false;
    }
    return true;
}

bool AudioOutput::encodeQueued(bool all, QString *error)
{
    AVCodecContext *c = m_encoder.get();
    while (av_audio_fifo_size(m_fifo.get()) >= m_frameSamples
           || (all && av_audio_fifo_size(m_fifo.get()) > 0)) {
        // The encoder may still hold a reference to the previous block's buffer, so the frame
        // needs a buffer of its own before new samples are read into it.
        int err = av_frame_make_writable(m_outFrame.get());
        if (err < 0) {
            *error = QStringLiteral("内存不足：") + errorText(err);
            return false;
        }
        // The last frame may be short; the encoder pads it.
        const int samples = std::min(m_frameSamples, av_audio_fifo_size(m_fifo.get()));
        m_outFrame->nb_samples = samples;
        av_audio_fifo_read(m_fifo.get(), reinterpret_cast<void **>(m_outFrame->data), samples);
        m_outFrame->pts = m_encoded;
        m_encoded += samples;
        if (!m_target.encode(c, m_stream, m_outFrame.get(), error))
            return false;
    }
    return true;
}

bool AudioOutput::write(const DecodedFrame &decoded, QString *error)
{
    if (!prepareResampler(decoded.frame, error))
        return false;
    // The resampler holds back a few samples, so what comes out now starts
    // that much before the frame's own time.
    long long expected = -1;
    // A negative time means the frame's place is unknown, and its sound follows what is queued.
    // Otherwise the delay must be read before converting, which changes it: 1.0 s at 48000 Hz with
    // 16 samples held back gives an expected start of 47984.
    if (decoded.seconds >= 0) {
        const double rate = m_encoder->sample_rate;
        const long long heldBack = swr_get_delay(m_resampler.get(), m_encoder->sample_rate);
        expected = std::max(0LL, std::llround(decoded.seconds * rate) - heldBack);
    }
    return convertAndQueue(decoded.frame, expected, error) && encodeQueued(false, error);
}

bool AudioOutput::finish(QString *error)
{
    // Without any sound written there is no resampler to empty. The null frame at the end makes
    // the encoder give out its last packets.
    if (m_resampler && !convertAndQueue(nullptr, -1, error))
        return false;
    return encodeQueued(true, error) && m_target.encode(m_encoder.get(), m_stream, nullptr, error);
}

}  // namespace album::convert
