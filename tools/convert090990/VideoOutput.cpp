/*
 * Turns decoded pictures into encoded video packets of the target. open() picks and configures the
 * encoder, adds its stream and allocates one picture buffer; write() scales each input picture
 * into that buffer, gives it a frame number and hands it to the target, which runs the encoder;
 * finish() flushes what the encoder held back. open() must succeed before the other two, since
 * they use the encoder, stream and buffer it made.
 */
#include "VideoOutput.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <cmath>

namespace album::convert {

using namespace ffmpeg;

namespace {

// libx264 when FFmpeg has it; else whatever H.264 encoder it offers.
const AVCodec *h264Encoder(bool *isX264)
{
    // The caller needs to know which encoder it got, because "preset" and "crf" are set for
    // libx264 only.
    const AVCodec *codec = avcodec_find_encoder_by_name("libx264");
    *isX264 = codec != nullptr;
    return codec ? codec : avcodec_find_encoder(AV_CODEC_ID_H264);
}

}  // namespace

bool VideoOutput::open(VideoCoding coding, QSize size, AVRational frameRate, QString *error)
{
    bool isX264 = false;
    const AVCodec *codec = coding == VideoCoding::H264 ? h264Encoder(&isX264) : avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    const QString codecName = coding == VideoCoding::H264 ? QStringLiteral("H.264") : QStringLiteral("MPEG-4");
    if (!codec) {
        *error = QStringLiteral("无法写入输出文件：") + m_target.path() + QStringLiteral("（本机的 FFmpeg 没有 ")
                 + codecName + QStringLiteral(" 视频编码器）");
        return false;
    }
    m_encoder.reset(avcodec_alloc_context3(codec));
    AVCodecContext *c = m_encoder.get();
    c->width = size.width();
    c->height = size.height();
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->framerate = frameRate;
    // One tick is one frame, so a pts is simply a frame number: at 25 frames a second the time
    // base is 1/25.
    c->time_base = av_inv_q(frameRate);
    c->sample_aspect_ratio = {1, 1};
    if (m_target.wantsGlobalHeader())
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Dictionary options;
    if (coding == VideoCoding::Mpeg4Part2) {
        // Constant quality 3: clean pictures at a few megabits for DVD sizes.
        c->flags |= AV_CODEC_FLAG_QSCALE;
        c->global_quality = FF_QP2LAMBDA * 3;
        // At most about five seconds between key frames: 125 pictures at 25 frames a second, 150
        // at 29.97.
        c->gop_size = int(std::lround(av_q2d(frameRate) * 5));
        c->codec_tag = MKTAG('X', 'V', 'I', 'D');  // what AVI players look for
    } else if (isX264) {
        options.set("preset", "veryfast");
        options.set("crf", "21");
    } else {
        // Other H.264 encoders get a bit rate: about 0.1 bit per pixel.
        c->bit_rate = std::max<long long>(500000, std::llround(0.1 * c->width * c->height * av_q2d(frameRate)));
    }
    int err = avcodec_open2(c, codec, options.get());
    if (err < 0) {
        *error = QStringLiteral("无法写入输出文件：") + m_target.path() + QStringLiteral("（无法打开视频编码器 ")
                 + QString::fromUtf8(codec->name) + QStringLiteral("：") + errorText(err) + QStringLiteral("）");
        return false;
    }
    // The stream is added after avcodec_open2(), which fills in the codec's header data where a
    // global header was asked for.
    if (!(m_stream = m_target.addStream(c, error)))
        return false;

    m_picture.reset(av_frame_alloc());
    m_picture->format = c->pix_fmt;
    m_picture->width = c->width;
    m_picture->height = c->height;
    if ((err = av_frame_get_buffer(m_picture.get(), 0)) < 0) {
        *error = QStringLiteral("内存不足：") + errorText(err);
        return false;
    }
    return true;
}

bool VideoOutput::write(const DecodedFrame &decoded, QString *error)
{
    AVCodecContext *c = m_encoder.get();
    const AVFrame *in = decoded.frame;
    // The old context is released first because sws_getCachedContext() either returns it again or
    // frees it and makes a new one. This also copes with input whose size or pixel format changes
    // midway.
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), in->width, in->height, AVPixelFormat(in->format),
                                        c->width, c->height, c->pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!m_scaler) {
        *error = QStringLiteral("无法缩放画面：") + m_target.path();
        return false;
    }
    // The encoder may still hold a reference to the last picture's buffer; this call then gives
    // the frame a buffer of its own, so scaling does not overwrite a picture still being encoded.
    int err = av_frame_make_writable(m_picture.get());
    if (err < 0) {
        *error = QStringLiteral("内存不足：") + errorText(err);
        return false;
    }
    sws_scale(m_scaler.get(), in->data, in->linesize, 0, in->height, m_picture->data, m_picture->linesize);

    // The picture keeps its time; one that comes too early (a repeated or
    // unstamped time) takes the next free frame number.
    long long index = m_nextIndex;
    // At 25 frames a second, 0.48 s is number 12; if 12 is already taken, the picture gets 13.
    // Numbers thus rise strictly, while a jump in time leaves a gap. A negative time just takes
    // the next number.
    if (decoded.seconds >= 0)
        index = std::max(index, std::llround(decoded.seconds / av_q2d(c->time_base)));
    m_picture->pts = index;
    m_nextIndex = index + 1;
    if (!m_target.encode(c, m_stream, m_picture.get(), error))
        return false;
    ++m_frames;
    return true;
}

// A null frame marks the end of the stream, so this comes once, after the last write().
bool VideoOutput::finish(QString *error) { return m_target.encode(m_encoder.get(), m_stream, nullptr, error); }

}  // namespace album::convert
