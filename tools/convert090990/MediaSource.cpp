/*
 * Opens an input file, picks its video stream and, if possible, a sound stream, and pushes decoded
 * frames to two handlers. open must succeed before decode, which reads packets in file order,
 * sends each to its stream's decoder and empties that decoder before reading on. Both streams
 * share one frame, one packet and one zero point for time, so handlers see comparable times for
 * pictures and sound.
 */
#include "MediaSource.h"

#include <QFile>

namespace album::convert {

using namespace ffmpeg;

namespace {

QString withCause(const QString &what, const QString &path, int code)
{
    return what + path + QStringLiteral("（") + errorText(code) + QStringLiteral("）");
}

}  // namespace

bool MediaSource::open(const QString &path, QString *error)
{
    m_path = path;
    const QByteArray file = QFile::encodeName(path);
    AVFormatContext *raw = nullptr;
    int err = avformat_open_input(&raw, file.constData(), nullptr, nullptr);
    if (err < 0) {
        *error = withCause(QStringLiteral("无法打开输入文件："), path, err);
        return false;
    }
    m_input.reset(raw);
    if ((err = avformat_find_stream_info(m_input.get(), nullptr)) < 0) {
        *error = withCause(QStringLiteral("无法读取输入文件："), path, err);
        return false;
    }
    // Video is required, and its stream index is then passed to the audio search, which prefers
    // sound belonging to the same program.
    m_videoStream = av_find_best_stream(m_input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_videoStream < 0) {
        *error = QStringLiteral("输入文件中没有视频：") + path;
        return false;
    }
    if (!openDecoder(m_videoStream, &m_videoDecoder, error))
        return false;
    m_audioStream = av_find_best_stream(m_input.get(), AVMEDIA_TYPE_AUDIO, -1, m_videoStream, nullptr, 0);
    // A sound stream that cannot be decoded is left out; the pictures still convert.
    QString ignored;
    if (m_audioStream >= 0 && !openDecoder(m_audioStream, &m_audioDecoder, &ignored))
        m_audioStream = -1;

    AVStream *video = m_input->streams[m_videoStream];
    const AVRational guessed = av_guess_frame_rate(m_input.get(), video, nullptr);
    // Without a usable guess the frame rate keeps its default of 25/1.
    if (guessed.num > 0 && guessed.den > 0)
        m_frameRate = guessed;
    // Files may start at a time other than zero; secondsOf subtracts this from every timestamp.
    m_start = m_input->start_time != AV_NOPTS_VALUE ? m_input->start_time : 0;
    if (m_input->duration != AV_NOPTS_VALUE && m_input->duration > 0)
        m_duration = double(m_input->duration) / AV_TIME_BASE;
    m_frame.reset(av_frame_alloc());
    m_packet.reset(av_packet_alloc());
    return true;
}

// Leaves an opened decoder in `decoder`, or an empty one on failure. hasAudio relies on that,
// since it looks at the pointer and not at the stream index.
bool MediaSource::openDecoder(int stream, CodecContextPtr *decoder, QString *error)
{
    const AVCodecParameters *parameters = m_input->streams[stream]->codecpar;
    const AVCodec *codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) {
        *error = QStringLiteral("无法解码输入文件：") + m_path + QStringLiteral("（没有 ")
                 + QString::fromUtf8(avcodec_get_name(parameters->codec_id)) + QStringLiteral(" 解码器）");
        return false;
    }
    decoder->reset(avcodec_alloc_context3(codec));
    int err = avcodec_parameters_to_context(decoder->get(), parameters);
    if (err >= 0) {
        (*decoder)->pkt_timebase = m_input->streams[stream]->time_base;
        err = avcodec_open2(decoder->get(), codec, nullptr);
    }
    if (err < 0) {
        *error = withCause(QStringLiteral("无法解码输入文件："), m_path, err);
        decoder->reset();
        return false;
    }
    return true;
}

// Converts a timestamp to seconds from the file's start, or -1 when the frame has none. With a
// time base of 1/90000 and a file start of 500000 microseconds, the start becomes 45000 ticks, so
// a pts of 135000 gives 90000 ticks, or 1.0 s. Using the file's start and not the stream's
// preserves any offset between sound and pictures.
double MediaSource::secondsOf(const AVFrame *frame, int stream) const
{
    const int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        return -1;
    const int64_t start = av_rescale_q(m_start, AV_TIME_BASE_Q, m_input->streams[stream]->time_base);
    return double(pts - start) * av_q2d(m_input->streams[stream]->time_base);
}

// Hands on every frame the decoder has ready.
bool MediaSource::drain(AVCodecContext *decoder, int stream, const FrameHandler &handler, bool *stopped)
{
    while (true) {
        const int err = avcodec_receive_frame(decoder, m_frame.get());
        if (err < 0)
            return true;  // wants more input, is drained, or hit a damaged frame
        // The frame is released right after the handler returns, so a handler that needs it longer
        // must take its own reference.
        const bool goOn = handler({m_frame.get(), secondsOf(m_frame.get(), stream)});
        av_frame_unref(m_frame.get());
        if (!goOn) {
            *stopped = true;
            return false;
        }
    }
}

bool MediaSource::decode(const FrameHandler &onVideo, const FrameHandler &onAudio, bool *stopped, QString *error)
{
    *stopped = false;
    while (true) {
        const int err = av_read_frame(m_input.get(), m_packet.get());
        if (err == AVERROR_EOF)
            break;
        if (err < 0) {
            *error = withCause(QStringLiteral("读取输入文件出错："), m_path, err);
            return false;
        }
        // Packets of other streams leave the decoder null and are passed over. An m_audioStream of
        // -1 matches no packet.
        AVCodecContext *decoder = nullptr;
        const FrameHandler *handler = nullptr;
        if (m_packet->stream_index == m_videoStream) {
            decoder = m_videoDecoder.get();
            handler = &onVideo;
        } else if (m_packet->stream_index == m_audioStream) {
            decoder = m_audioDecoder.get();
            handler = &onAudio;
        }
        if (decoder) {
            // A packet the decoder refuses is damaged; the rest still converts.
            avcodec_send_packet(decoder, m_packet.get());
        }
        // Unreferencing the packet resets its fields, so the index is saved first.
        const int stream = m_packet->stream_index;
        av_packet_unref(m_packet.get());
        if (decoder && !drain(decoder, stream, *handler, stopped))
            return false;
    }
    // A null packet tells a decoder that no more input follows, which makes it release the frames
    // it held back, for example for reordering.
    avcodec_send_packet(m_videoDecoder.get(), nullptr);
    if (!drain(m_videoDecoder.get(), m_videoStream, onVideo, stopped))
        return false;
    if (m_audioDecoder) {
        avcodec_send_packet(m_audioDecoder.get(), nullptr);
        if (!drain(m_audioDecoder.get(), m_audioStream, onAudio, stopped))
            return false;
    }
    return true;
}

}  // namespace album::convert
