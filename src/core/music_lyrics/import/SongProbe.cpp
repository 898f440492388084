/*
 * Finds out how long a song lasts, using FFmpeg. Both public functions open the file and pick its
 * best audio stream; ProbeSongLength then takes the duration stated by the file if there is a
 * usable one, and otherwise decodes the whole stream and counts samples, as DecodedSongLength does
 * from the start. Failures to open or set up decoding become a SongReadError, whose reason is kept
 * apart from the file name.
 */
#include "core/music_lyrics/import/SongProbe.h"

#include "core/platform/FfmpegHandles.h"

#include <QFile>
#include <QFileInfo>

namespace album {

namespace {

const QString kNotMusic = QStringLiteral("不是有效的音乐文件");

// Owns the open demuxer; the stream index is valid only together with it.
struct AudioInput {
    ffmpeg::InputContextPtr format;
    int stream = -1;
};

// Why a file the demuxer would not open cannot be used, in the user's words.
QString openFailure(const QString &path, int rc)
{
    // Ordered from the most specific cause to the general one: a missing file would also fail the
    // later checks, and an empty one would only look like bad music.
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("文件不存在");
    if (!info.isFile() || !info.isReadable() || rc == AVERROR(EACCES))
        return QStringLiteral("无法读取文件");
    if (info.size() == 0)
        return QStringLiteral("不是有效的音乐文件（文件是空的）");
    return kNotMusic;
}

AudioInput openAudio(const QString &path)
{
    AVFormatContext *raw = nullptr;
    int rc = avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr);
    if (rc < 0)
        throw SongReadError(path, openFailure(path, rc));
    AudioInput input;
    // avformat_open_input frees the context itself on failure, so the handle takes it over only
    // after success.
    input.format.reset(raw);
    rc = avformat_find_stream_info(input.format.get(), nullptr);
    if (rc < 0)
        throw SongReadError(path, kNotMusic);
    input.stream = av_find_best_stream(input.format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (input.stream < 0)
        throw SongReadError(path, QStringLiteral("不是有效的音乐文件（文件中没有音频）"));
    return input;
}

// The duration the header states, or -1.
qint64 headerLength(const AudioInput &input)
{
    const AVFormatContext *format = input.format.get();
    if (format->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE)
        return -1;
    // The chosen stream comes before the container, whose duration may be set by another, longer
    // stream.
    const AVStream *stream = format->streams[input.stream];
    // Stream durations count in time_base units: 441000 ticks of 1/44100 s become 10000 ms.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000});
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        return av_rescale(format->duration, 1000, AV_TIME_BASE);
    return -1;
}

qint64 decodedLength(AudioInput &input, const QString &path)
{
    const AVCodecParameters *parameters = input.format->streams[input.stream]->codecpar;
    const AVCodec *codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec)
        throw SongReadError(path, QStringLiteral("不是有效的音乐文件（没有可用的音频解码器）"));
    ffmpeg::CodecContextPtr decoder(avcodec_alloc_context3(codec));
    if (!decoder)
        throw SongReadError(path, ffmpeg::errorText(AVERROR(ENOMEM)));
    int rc = avcodec_parameters_to_context(decoder.get(), parameters);
    if (rc >= 0)
        rc = avcodec_open2(decoder.get(), codec, nullptr);
    if (rc < 0)
        throw SongReadError(path, kNotMusic);

    ffmpeg::PacketPtr packet(av_packet_alloc());
    ffmpeg::FramePtr frame(av_frame_alloc());
    if (!packet || !frame)
        throw SongReadError(path, ffmpeg::errorText(AVERROR(ENOMEM)));
    qint64 samples = 0;
    int sampleRate = decoder->sample_rate;
    // One packet can yield several frames or none. Taking out all that are ready after each packet
    // also keeps the decoder able to accept the next one.
    auto drain = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            samples += frame->nb_samples;
            // The decoded frames' rate wins over the one in the parameters, since the samples are
            // counted at that rate.
            if (frame->sample_rate > 0)
                sampleRate = frame->sample_rate;
            av_frame_unref(frame.get());
        }
    };
    // avformat_find_stream_info buffers the packets it has read, so this loop still gets the song
    // from its beginning.
    while (av_read_frame(input.format.get(), packet.get()) >= 0) {
        if (packet->stream_index == input.stream) {
            // A damaged packet is skipped; the rest of the song still counts.
            if (avcodec_send_packet(decoder.get(), packet.get()) >= 0)
                drain();
        }
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input has ended; it then hands out the frames it
    // held back, which would otherwise be missing from the length.
    avcodec_send_packet(decoder.get(), nullptr);
    drain();
    // Without a rate the division is impossible; MusicImportJob rejects the resulting length 0.
    if (sampleRate <= 0)
        return 0;
    // Multiplied first to keep the milliseconds: 66150 samples at 44100 give 1500.
    return samples * 1000 / sampleRate;
}

}  // namespace

SongReadError::SongReadError(const QString &file, const QString &reason)
    : std::runtime_error((file + QStringLiteral("：") + reason).toStdString()), m_file(file), m_reason(reason)
{
}

QString SongReadError::text() const { return QString::fromStdString(what()); }

qint64 ProbeSongLength(const QString &path)
{
    AudioInput input = openAudio(path);
    const qint64 stated = headerLength(input);
    return stated >= 0 ? stated : decodedLength(input, path);
}

qint64 DecodedSongLength(const QString &path)
{
    AudioInput input = openAudio(path);
    return decodedLength(input, path);
}

}  // namespace album
