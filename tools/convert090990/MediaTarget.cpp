/*
 * Writes encoded streams into a hidden temporary file beside the target and renames it once it is
 * complete, so the final name does not appear for a half-written conversion. The order is create,
 * addStream for each opened encoder, start, encode as often as needed with a null frame last per
 * encoder, then finish. If finish does not succeed, the destructor removes the temporary file.
 */
#include "MediaTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace album::convert {

using namespace ffmpeg;

MediaTarget::~MediaTarget()
{
    if (!m_finished)
        discard();
}

// The output is closed before its file is removed, and m_opened limits the removal to a file that
// start opened.
void MediaTarget::discard()
{
    m_output.reset();  // closes the file without a trailer
    if (m_opened)
        QFile::remove(m_partPath);
    m_opened = false;
}

bool MediaTarget::fail(QString *error, int code)
{
    *error = QStringLiteral("无法写入输出文件：") + m_path + QStringLiteral("（") + errorText(code)
             + QStringLiteral("）");
    return false;
}

bool MediaTarget::create(const QString &path, const OutputFormat &format, QString *error)
{
    m_path = path;
    m_format = format;
    const QFileInfo target(path);
    // For "film.mp4" this is ".film.mp4.part" in the same directory, which keeps the later rename
    // within one directory.
    m_partPath = target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".part"));
    AVFormatContext *raw = nullptr;
    const int err = avformat_alloc_output_context2(&raw, nullptr, format.muxer,
                                                   QFile::encodeName(m_partPath).constData());
    if (err < 0 || !raw)
        return fail(error, err < 0 ? err : AVERROR_MUXER_NOT_FOUND);
    m_output.reset(raw);
    m_packet.reset(av_packet_alloc());
    return true;
}

bool MediaTarget::wantsGlobalHeader() const { return m_output->oformat->flags & AVFMT_GLOBALHEADER; }

// Copies the encoder's parameters, including any global header, so the encoder must already be
// open.
AVStream *MediaTarget::addStream(const AVCodecContext *encoder, QString *error)
{
    AVStream *stream = avformat_new_stream(m_output.get(), nullptr);
    int err = stream ? avcodec_parameters_from_context(stream->codecpar, encoder) : AVERROR(ENOMEM);
    if (err < 0) {
        fail(error, err);
        return nullptr;
    }
    stream->time_base = encoder->time_base;
    if (encoder->codec_type == AVMEDIA_TYPE_VIDEO) {
        stream->avg_frame_rate = encoder->framerate;
        stream->sample_aspect_ratio = encoder->sample_aspect_ratio;
    }
    return stream;
}

bool MediaTarget::start(QString *error)
{
    // A file left over from a conversion that was killed goes first.
    QFile::remove(m_partPath);
    int err = avio_open(&m_output->pb, QFile::encodeName(m_partPath).constData(), AVIO_FLAG_WRITE);
    if (err < 0)
        return fail(error, err);
    m_opened = true;
    Dictionary options;
    if (m_format.fastStart)
        options.set("movflags", "+faststart");
    if ((err = avformat_write_header(m_output.get(), options.get())) < 0)
        return fail(error, err);
    return true;
}

// Sends one frame, or null to drain, and writes every packet that is ready. EAGAIN means the
// encoder wants more input, EOF that it is drained.
bool MediaTarget::encode(AVCodecContext *encoder, AVStream *stream, const AVFrame *frame, QString *error)
{
    int err = avcodec_send_frame(encoder, frame);
    if (err < 0 && err != AVERROR_EOF)
        return fail(error, err);
    while (true) {
        err = avcodec_receive_packet(encoder, m_packet.get());
        if (err == AVERROR(EAGAIN) || err == AVERROR_EOF)
            return true;
        if (err < 0)
            return fail(error, err);
        // The muxer may have changed the stream's time base when writing the header. From 1/25 to
        // 1/12800, a pts of 3 becomes 1536.
        av_packet_rescale_ts(m_packet.get(), encoder->time_base, stream->time_base);
        m_packet->stream_index = stream->index;
        if ((err = av_interleaved_write_frame(m_output.get(), m_packet.get())) < 0)
            return fail(error, err);
    }
}

bool MediaTarget::finish(QString *error)
{
    int err = av_write_trailer(m_output.get());
    if (err < 0)
        return fail(error, err);
    // Closing flushes buffered data, so a late write error shows up here, before the rename.
    if ((err = avio_closep(&m_output->pb)) < 0)
        return fail(error, err);
    if (std::rename(QFile::encodeName(m_partPath).constData(), QFile::encodeName(m_path).constData()) != 0)
        return fail(error, AVERROR(errno));
    m_finished = true;
    m_output.reset();
    return true;
}

}  // namespace album::convert
