/*
 * Encodes a run of pictures and one sound feed with FFmpeg and interleaves them into a single
 * output file. open() prepares the streams and writes the header; writeFrame() then converts each
 * picture into one reused frame, and encodeFrame() encodes it and pulls in sound up to the same
 * moment. Pictures and sound both pass through encode(), which moves packets from codec to muxer,
 * and the counters m_frames and m_audioPts are the two clocks. finish() writes the remaining
 * sound, drains the encoders and writes the trailer.
 */
#include "core/production/encoder/MediaWriter.h"

#include "core/production/encoder/FastYuvConversion.h"

#include <QFile>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

#include <cstring>

namespace album {

using namespace ffmpeg;

namespace {

// What the encoder tells the muxer about its stream (for MPEG the video
// buffer size the program stream header announces). A negative error when
// the stream could not take it.
int copyCodecToStream(const AVCodecContext *codec, AVStream *stream)
{
    const int err = avcodec_parameters_from_context(stream->codecpar, codec);
    if (err < 0)
        return err;
    // Each block is copied into memory the stream owns, because the codec context frees its own
    // side data when it goes.
    for (int i = 0; i < codec->nb_coded_side_data; ++i) {
        const AVPacketSideData &data = codec->coded_side_data[i];
        uint8_t *copy = av_stream_new_side_data(stream, data.type, data.size);
        if (!copy)
            return AVERROR(ENOMEM);
        std::memcpy(copy, data.data, data.size);
    }
    return 0;
}

}  // namespace

// A trailer may only follow a written header, and only once; finish() sets m_finished even when
// its own trailer fails, so it is not tried again here.
MediaWriter::~MediaWriter()
{
    // A writer dropped without finish() still closes its file properly.
    if (m_headerWritten && !m_finished)
        av_write_trailer(m_output.get());
}

// Returning false lets callers leave with "return fail(...)". A negative code appends FFmpeg's
// text to the message; 0 marks a failure that has no FFmpeg code. A null error drops the message.
bool MediaWriter::fail(QString *error, const QString &what, int code)
{
    if (error)
        *error = code < 0 ? what + QStringLiteral("：") + errorText(code) : what;
    return false;
}

// The order matters: the muxer context comes first because both codecs read its format flags, and
// both streams must exist before the header that describes them. After a failure m_headerWritten
// stays false, so no trailer is written later.
bool MediaWriter::open(const QString &path, const OutputProfile &profile, QSize albumFrame, const QStringList &songs,
                       const LeadingSound &lead, bool truncateSound, SoundFeed::ErrorReport songError, QString *error)
{
    m_profile = profile;
    m_path = path;
    m_albumFrame = albumFrame;
    // An empty profile size means the album's own size. Without a display aspect the picture fills
    // the whole coded frame; with one it goes into the rectangle from fittedRect() and
    // writeFrame() blackens the rest.
    m_picture = profile.pictureSize.isEmpty() ? albumFrame : profile.pictureSize;
    m_target = profile.displayAspect.num > 0 ? fittedRect(albumFrame, m_picture, profile.displayAspect)
                                             : QRect(QPoint(0, 0), m_picture);
    m_truncateSound = truncateSound;
    if (m_picture.isEmpty())
        return fail(error, QStringLiteral("画面尺寸无效"), 0);

    const QByteArray file = QFile::encodeName(path);
    AVFormatContext *raw = nullptr;
    int err = avformat_alloc_output_context2(&raw, nullptr, profile.muxer, file.constData());
    if (err < 0 || !raw)
        return fail(error, QStringLiteral("无法创建输出格式"), err);
    m_output.reset(raw);
    m_packet.reset(av_packet_alloc());
    if (!m_packet)
        return fail(error, QStringLiteral("内存不足"), AVERROR(ENOMEM));
    // An AVI has no time stamps to shift: moving every stream later to make
    // room for the MP3 encoder's delay would move every picture after the
    // first one a frame later in its index (and add a frame to its length).
    if (std::strcmp(profile.muxer, "avi") == 0)
        m_output->avoid_negative_ts = AVFMT_AVOID_NEG_TS_DISABLED;

    if (!openVideo(error))
        return false;
    // Without songs and lead-in there is no sound stream at all; m_audio stays null and
    // writeSoundUpTo() and finish() skip the sound.
    if (profile.audioCodec != AV_CODEC_ID_NONE && (!songs.isEmpty() || lead.isSet())
        && !openAudio(songs, lead, std::move(songError), error))
        return false;

    // Formats with this flag, such as numbered picture files, open their files themselves and need
    // no output handle here.
    if (!(m_output->oformat->flags & AVFMT_NOFILE)) {
        err = avio_open(&m_output->pb, file.constData(), AVIO_FLAG_WRITE);
        if (err < 0)
            return fail(error, QStringLiteral("无法写入输出文件 ") + path, err);
    }
    // Only values the profile really sets are passed on. For the preload 0 is a real value, so a
    // negative number stands for unset there, while 0 means unset for the packet size and mux
    // rate.
    Dictionary options;
    if (profile.packetSize > 0)
        options.set("packetsize", profile.packetSize);
    if (profile.muxRate > 0)
        options.set("muxrate", profile.muxRate);
    if (profile.preloadMicroseconds >= 0)
        options.set("preload", profile.preloadMicroseconds);
    if (profile.isPictureSequence())
        options.set("start_number", 1);
    // The MP4 index is only complete at the end; this makes the trailer step move it to the front,
    // so playback can start before the whole file is read.
    if (profile.fastStart)
        options.set("movflags", "+faststart");
    if (!profile.title.isEmpty())
        av_dict_set(&m_output->metadata, "title", profile.title.toUtf8().constData(), 0);
    err = avformat_write_header(m_output.get(), options.get());
    if (err < 0)
        return fail(error, QStringLiteral("无法写入输出文件 ") + path, err);
    m_headerWritten = true;
    return true;
}

bool MediaWriter::openVideo(QString *error)
{
    const AVCodec *codec = avcodec_find_encoder(m_profile.videoCodec);
    if (!codec)
        return fail(error, QStringLiteral("没有视频编码器 ") + QString::fromUtf8(avcodec_get_name(m_profile.videoCodec)), 0);
    m_videoCodec.reset(avcodec_alloc_context3(codec));
    if (!m_videoCodec)
        return fail(error, QStringLiteral("内存不足"), AVERROR(ENOMEM));
    AVCodecContext *c = m_videoCodec.get();
    c->width = m_picture.width();
    c->height = m_picture.height();
    c->framerate = m_profile.frameRate;
    // One tick is one picture, so the time stamp is simply the picture's number: at 25 per second
    // the base is 1/25 and picture 50 starts at 2 seconds.
    c->time_base = av_inv_q(m_profile.frameRate);
    c->pix_fmt = m_profile.pixelFormat;
    c->gop_size = m_profile.gopSize;
    c->max_b_frames = m_profile.maxBFrames;
    // A fixed quantiser and a bit rate exclude each other. FFmpeg wants the quantiser in lambda
    // units: qscale 2 becomes 2 * 118 = 236.
    if (m_profile.qscale > 0) {
        c->flags |= AV_CODEC_FLAG_QSCALE;
        c->global_quality = FF_QP2LAMBDA * m_profile.qscale;
    } else {
        c->bit_rate = m_profile.videoBitRate;
        c->rc_max_rate = m_profile.maxRate;
        c->rc_min_rate = m_profile.minRate;
        c->rc_buffer_size = m_profile.bufferSize;
        // Rate control starts with the decoder's buffer three quarters full: a buffer of 1,000,000
        // bits starts at 750,000.
        if (m_profile.bufferSize > 0)
            c->rc_initial_buffer_occupancy = m_profile.bufferSize * 3 / 4;
    }
    if (m_profile.videoCodec == AV_CODEC_ID_MJPEG)
        c->color_range = AVCOL_RANGE_JPEG;
    if (m_profile.displayAspect.num > 0) {
        // Pixel shape = display aspect * height / width. For 4:3 at 720 x 576 that is 2304:2160,
        // reduced to 16:15. Both terms are held to 255, so a ratio that does not reduce that far
        // is approximated.
        av_reduce(&c->sample_aspect_ratio.num, &c->sample_aspect_ratio.den,
                  static_cast<int64_t>(m_profile.displayAspect.num) * c->height,
                  static_cast<int64_t>(m_profile.displayAspect.den) * c->width, 255);
    } else {
        c->sample_aspect_ratio = {1, 1};
    }
    // Such containers keep the codec headers once in the stream description instead of in the
    // packets; the encoder must know this before it is opened.
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (m_profile.scanOffset)
        av_opt_set_int(c->priv_data, "scan_offset", 1, 0);
    if (m_profile.videoCodec == AV_CODEC_ID_MPEG1VIDEO || m_profile.videoCodec == AV_CODEC_ID_MPEG2VIDEO) {
        // Disc players and authoring tools want the regular group of pictures
        // the format promises: no extra intra pictures at scene changes.
        av_opt_set_int(c, "sc_threshold", 1000000000, AV_OPT_SEARCH_CHILDREN);
    }
    // These fields only label the colours. writeFrame() must convert with the same matrix and
    // limited range, or players show shifted colours.
    if (m_profile.bt709) {
        c->color_primaries = AVCOL_PRI_BT709;
        c->color_trc = AVCOL_TRC_BT709;
        c->colorspace = AVCOL_SPC_BT709;
        c->color_range = AVCOL_RANGE_MPEG;
    }
    // The encoder shares the picture's slices among the processor's cores;
    // the pictures themselves stay in order. H.264 and H.265 work on several
    // pictures at once instead: slices would cost them size at equal quality.
    c->thread_count = 0;
    c->thread_type = m_profile.crf >= 0 ? FF_THREAD_FRAME : FF_THREAD_SLICE;
    Dictionary codecOptions;
    // 0 is a valid quality value, so only a negative crf counts as unset.
    if (m_profile.crf >= 0)
        codecOptions.set("crf", m_profile.crf);
    if (m_profile.preset)
        codecOptions.set("preset", m_profile.preset);
    if (m_profile.videoProfile)
        codecOptions.set("profile", m_profile.videoProfile);
    // x265 has a logger of its own, so its output is limited through its own parameter string.
    if (m_profile.videoCodec == AV_CODEC_ID_HEVC)
        codecOptions.set("x265-params", "log-level=error");

    int err = avcodec_open2(c, codec, codecOptions.get());
    if (err < 0)
        return fail(error, QStringLiteral("无法打开视频编码器"), err);
    m_videoStream = avformat_new_stream(m_output.get(), nullptr);
    if (!m_videoStream)
        return fail(error, QStringLiteral("无法创建视频流"), AVERROR(ENOMEM));
    // This is only a wish: the muxer may choose another base when the header is written, which is
    // why encode() rescales every packet.
    m_videoStream->time_base = c->time_base;
    m_videoStream->avg_frame_rate = m_profile.frameRate;
    m_videoStream->sample_aspect_ratio = c->sample_aspect_ratio;
    // Copied after avcodec_open2(), since opening is what fills in the codec headers and the side
    // data.
    if ((err = copyCodecToStream(c, m_videoStream)) < 0)
        return fail(error, QStringLiteral("内存不足"), err);
    // Set after the copy above, which would overwrite it. Four characters are read, so the tag
    // string must have at least four.
    if (m_profile.codecTag) {
        const char *t = m_profile.codecTag;
        m_videoStream->codecpar->codec_tag = MKTAG(t[0], t[1], t[2], t[3]);
    }

    m_videoFrame.reset(av_frame_alloc());
    if (!m_videoFrame)
        return fail(error, QStringLiteral("内存不足"), AVERROR(ENOMEM));
    m_videoFrame->format = c->pix_fmt;
    m_videoFrame->width = c->width;
    m_videoFrame->height = c->height;
    m_videoFrame->sample_aspect_ratio = c->sample_aspect_ratio;
    // The frame carries the same colour labels as the codec context, so encoder and picture agree.
    m_videoFrame->color_primaries = c->color_primaries;
    m_videoFrame->color_trc = c->color_trc;
    m_videoFrame->colorspace = c->colorspace;
    m_videoFrame->color_range = c->color_range;
    // The format and size set above decide how much is allocated; alignment 0 lets FFmpeg choose
    // one that suits the processor.
    if ((err = av_frame_get_buffer(m_videoFrame.get(), 0)) < 0)
        return fail(error, QStringLiteral("内存不足"), err);
    return true;
}

bool MediaWriter::openAudio(const QStringList &songs, const LeadingSound &lead, SoundFeed::ErrorReport songError,
                            QString *error)
{
    const AVCodec *codec = avcodec_find_encoder(m_profile.audioCodec);
    if (!codec)
        return fail(error, QStringLiteral("没有音频编码器 ") + QString::fromUtf8(avcodec_get_name(m_profile.audioCodec)), 0);
    m_audioCodec.reset(avcodec_alloc_context3(codec));
    if (!m_audioCodec)
        return fail(error, QStringLiteral("内存不足"), AVERROR(ENOMEM));
    AVCodecContext *c = m_audioCodec.get();
    // The encoder's first listed sample format is taken, and the sound feed is told to deliver it;
    // 16-bit is the fallback when the encoder lists none.
    c->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    c->sample_rate = m_profile.sampleRate;
    c->bit_rate = m_profile.audioBitRate;
    const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    int err = av_channel_layout_copy(&c->ch_layout, &stereo);
    if (err < 0)
        return fail(error, QStringLiteral("内存不足"), err);
    // One tick is one sample, so m_audioPts counts samples.
    c->time_base = {1, c->sample_rate};
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    err = avcodec_open2(c, codec, nullptr);
    if (err < 0)
        return fail(error, QStringLiteral("无法打开音频编码器"), err);
    m_audio = avformat_new_stream(m_output.get(), nullptr);
    if (!m_audio)
        return fail(error, QStringLiteral("无法创建音频流"), AVERROR(ENOMEM));
    m_audio->time_base = c->time_base;
    if ((err = copyCodecToStream(c, m_audio)) < 0)
        return fail(error, QStringLiteral("内存不足"), err);

    m_audioFrame.reset(av_frame_alloc());
    if (!m_audioFrame)
        return fail(error, QStringLiteral("内存不足"), AVERROR(ENOMEM));
    m_audioFrame->format = c->sample_fmt;
    m_audioFrame->sample_rate = c->sample_rate;
    if ((err = av_channel_layout_copy(&m_audioFrame->ch_layout, &c->ch_layout)) < 0)
        return fail(error, QStringLiteral("内存不足"), err);
    // The encoder fixes its frame length when it is opened. PCM encoders report 0 and take any
    // length; they get blocks of 1152 samples.
    m_audioFrame->nb_samples = c->frame_size > 0 ? c->frame_size : 1152;
    if ((err = av_frame_get_buffer(m_audioFrame.get(), 0)) < 0)
        return fail(error, QStringLiteral("内存不足"), err);
    m_sound = std::make_unique<SoundFeed>(songs, c->sample_rate, c->sample_fmt, c->ch_layout, std::move(songError),
                                          lead);
    if (!m_sound->isReady())
        return fail(error, QStringLiteral("内存不足"), AVERROR(ENOMEM));
    return true;
}

// Sends one frame and writes every packet that is ready. A null frame starts draining: the encoder
// then hands out all the pictures or samples it still holds.
bool MediaWriter::encode(AVCodecContext *codec, AVStream *stream, AVFrame *frame, QString *error)
{
    int err = avcodec_send_frame(codec, frame);
    // End of file here means the encoder was already draining, which is no failure.
    if (err < 0 && err != AVERROR_EOF)
        return fail(error, QStringLiteral("编码失败"), err);
    while (true) {
        err = avcodec_receive_packet(codec, m_packet.get());
        // Either the encoder wants more input or it is empty. Both are success: with reordered
        // pictures or frame threads a packet can appear several frames after its picture.
        if (err == AVERROR(EAGAIN) || err == AVERROR_EOF)
            return true;
        if (err < 0)
            return fail(error, QStringLiteral("编码失败"), err);
        // Packets leave the codec in its own ticks. With a 1/25 codec base and a 1/90000 stream
        // base, time stamp 3 becomes 10800.
        av_packet_rescale_ts(m_packet.get(), codec->time_base, stream->time_base);
        m_packet->stream_index = stream->index;
        // The muxer takes over the packet's data and leaves m_packet blank, so the same packet
        // serves the next round.
        err = av_interleaved_write_frame(m_output.get(), m_packet.get());
        if (err < 0)
            return fail(error, QStringLiteral("无法写入输出文件 ") + m_path, err);
    }
}

bool MediaWriter::writeFrame(const QImage &picture, QString *error)
{
    // The 32-bit formats go in as they are and their alpha is dropped, as the
    // frame file drops it: a premultiplied picture shows as it does over black.
    const QImage::Format format = picture.format();
    const QImage source = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                                  || format == QImage::Format_ARGB32_Premultiplied
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    AVFrame *frame = m_videoFrame.get();
    // The encoder may still hold the previous picture's buffer. This gives the frame a buffer of
    // its own in that case, so the plane pointers below must be read after it.
    int err = av_frame_make_writable(frame);
    if (err < 0)
        return fail(error, QStringLiteral("内存不足"), err);

    const AVPixFmtDescriptor *desc = av_pix_fmt_desc_get(m_profile.pixelFormat);
    const bool planarYuv = (desc->flags & AV_PIX_FMT_FLAG_PLANAR) && !(desc->flags & AV_PIX_FMT_FLAG_RGB);
    uint8_t *planes[4] = {frame->data[0], frame->data[1], frame->data[2], frame->data[3]};
    if (m_target != QRect(QPoint(0, 0), m_picture)) {
        // Black around the fitted picture.
        const bool fullRange = m_profile.pixelFormat == AV_PIX_FMT_YUVJ420P;
        if (planarYuv) {
            // Rounded up, so an odd height keeps its last chroma row: 5 luma rows have 3 chroma
            // rows in 4:2:0.
            const int chromaH = AV_CEIL_RSHIFT(frame->height, desc->log2_chroma_h);
            // Black is luma 16 in limited range and 0 in full range; 128 is colourless chroma in
            // both.
            std::memset(frame->data[0], fullRange ? 0 : 16, size_t(frame->linesize[0]) * frame->height);
            std::memset(frame->data[1], 128, size_t(frame->linesize[1]) * chromaH);
            std::memset(frame->data[2], 128, size_t(frame->linesize[2]) * chromaH);
            const int x = m_target.x(), y = m_target.y();
            // The planes now start at the picture's corner, so the converters below need not know
            // about the border. In 4:2:0 a corner at 16, 72 lies at 8, 36 in the chroma planes.
            planes[0] += y * frame->linesize[0] + x;
            planes[1] += (y >> desc->log2_chroma_h) * frame->linesize[1] + (x >> desc->log2_chroma_w);
            planes[2] += (y >> desc->log2_chroma_h) * frame->linesize[2] + (x >> desc->log2_chroma_w);
        } else {
            std::memset(frame->data[0], 0, size_t(frame->linesize[0]) * frame->height);
            // Packed formats have one plane, so x is counted in whole pixels: at 24 bits, x = 10
            // moves 30 bytes.
            planes[0] += m_target.y() * frame->linesize[0] + m_target.x() * (av_get_bits_per_pixel(desc) / 8);
        }
    }
    // At the frame's own size and in BT.601 colours libyuv converts several
    // times faster than swscale; everything else is swscale's.
    if (source.size() == m_target.size()
        && convertToYuv420(source, m_profile.pixelFormat, m_profile.bt709, planes, frame->linesize))
        return encodeFrame(error);
    // The call takes over the old context and returns it when nothing changed, or frees it and
    // makes a new one, hence release() before reset(). BGR0 is the byte order of the 32-bit
    // pictures with the fourth byte ignored.
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), source.width(), source.height(), AV_PIX_FMT_BGR0,
                                        m_target.width(), m_target.height(), m_profile.pixelFormat, SWS_BICUBIC,
                                        nullptr, nullptr, nullptr));
    if (!m_scaler)
        return fail(error, QStringLiteral("无法缩放画面"), 0);
    if (m_profile.bt709) {
        // The pictures are tagged BT.709, so their colours are converted with its matrix.
        sws_setColorspaceDetails(m_scaler.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                                 sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16);
    }
    const uint8_t *src[1] = {source.constBits()};
    const int srcStride[1] = {int(source.bytesPerLine())};
    sws_scale(m_scaler.get(), src, srcStride, 0, source.height(), planes, frame->linesize);
    return encodeFrame(error);
}

bool MediaWriter::encodeFrame(QString *error)
{
    AVFrame *frame = m_videoFrame.get();
    frame->pts = m_frames;
    if (!encode(m_videoCodec.get(), m_videoStream, frame, error))
        return false;
    // Counted only after success, so m_frames is the number of pictures handed to the encoder and
    // the next time stamp.
    ++m_frames;
    // Keep the sound level with the pictures written so far.
    return writeSoundUpTo(double(m_frames) * av_q2d(av_inv_q(m_profile.frameRate)), false, error);
}

// Writes sound until it reaches the given time. At 48000 Hz, 25 pictures per second and
// 1152-sample frames, picture 1 allows 1920 samples, so one frame goes out; the second would end
// at 2304 and waits for picture 2, whose limit is 3840.
bool MediaWriter::writeSoundUpTo(double seconds, bool last, QString *error)
{
    if (!m_audio)
        return true;
    AVCodecContext *c = m_audioCodec.get();
    const int frameSamples = m_audioFrame->nb_samples;
    const long long limit = static_cast<long long>(seconds * c->sample_rate);
    // Whole frames only while the pictures go on; the last frame may be short
    // and is padded with silence.
    while (!m_soundEnded && (m_audioPts + frameSamples <= limit || (last && m_audioPts < limit))) {
        int err = av_frame_make_writable(m_audioFrame.get());
        if (err < 0)
            return fail(error, QStringLiteral("内存不足"), err);
        // While pictures go on this is a whole frame; only the last call can ask for less, to stop
        // exactly at the limit.
        const int wanted = int(std::min<long long>(frameSamples, limit - m_audioPts));
        const int got = m_sound->read(m_audioFrame.get(), wanted);
        if (m_sound->outOfMemory())
            return fail(error, QStringLiteral("内存不足"), AVERROR(ENOMEM));
        // A short read means the feed has run out, so it is not asked again, even if more pictures
        // follow.
        if (got < wanted)
            m_soundEnded = true;
        if (got == 0)
            break;
        if (got < frameSamples)
            av_samples_set_silence(m_audioFrame->data, got, frameSamples - got, c->ch_layout.nb_channels,
                                   c->sample_fmt);
        m_audioFrame->pts = m_audioPts;
        // A padded frame also counts in full, because the encoder receives all its samples.
        m_audioPts += frameSamples;
        if (!encode(c, m_audio, m_audioFrame.get(), error))
            return false;
    }
    return true;
}

// Every step runs even after an earlier one failed, so that the file is still closed. A second
// call, or one without a written header, does nothing and returns true.
bool MediaWriter::finish(QString *error)
{
    if (!m_headerWritten || m_finished)
        return true;
    bool ok = true;
    QString firstError;
    const double end = double(m_frames) * av_q2d(av_inv_q(m_profile.frameRate));
    // Without truncation the limit is so far away that only the end of the feed stops the loop.
    // This must come before the sound encoder is drained, as it accepts no frames afterwards.
    ok = writeSoundUpTo(m_truncateSound ? end : 1e12, true, &firstError) && ok;
    // The call stands left of "&& ok", so it is made regardless; once something has failed it gets
    // no error string, which keeps the first message.
    ok = encode(m_videoCodec.get(), m_videoStream, nullptr, ok ? &firstError : nullptr) && ok;
    if (m_audio)
        ok = encode(m_audioCodec.get(), m_audio, nullptr, ok ? &firstError : nullptr) && ok;
    const int err = av_write_trailer(m_output.get());
    m_finished = true;
    if (err < 0 && ok) {
        ok = false;
        fail(&firstError, QStringLiteral("无法写入输出文件 ") + m_path, err);
    }
    // The caller's string is touched only on failure.
    if (!ok && error)
        *error = firstError;
    return ok;
}

}  // namespace album
