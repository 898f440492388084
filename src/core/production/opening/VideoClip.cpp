/*
 * Turns a video file of any frame rate into pictures at 25 a second. The constructor opens the
 * file twice: one pass over the packets measures the length, then a fresh input decodes the first
 * picture and stays open for frame(). frame() turns an album frame into a time in stream ticks and
 * decodes forward until the following picture starts later than that time. Two decoded pictures
 * are held, the shown one and its follower, and the shown one is scaled again only when it or the
 * box has changed.
 */
#include "core/production/opening/VideoClip.h"

#include "core/platform/FfmpegHandles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace album {

using namespace ffmpeg;

namespace {

// One album frame: 1/25 s.
constexpr AVRational kAlbumFrame{1, 25};

// The video stream of a file with its decoder, ready to read from the start.
struct VideoInput {
    InputContextPtr format;
    CodecContextPtr decoder;
    int stream = -1;
    bool hasSound = false;

    // Needs `format` to be open and `stream` to be an index found in it.
    AVStream *video() const { return format->streams[stream]; }
};

VideoInput openVideo(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw VideoClipError(path, QStringLiteral("文件不存在"));
    const QByteArray file = QFile::encodeName(path);
    AVFormatContext *raw = nullptr;
    int rc = avformat_open_input(&raw, file.constData(), nullptr, nullptr);
    // On failure FFmpeg has already released the context, so there is nothing to close.
    if (rc < 0)
        throw VideoClipError(path, QStringLiteral("不是可以读取的视频文件：") + errorText(rc));
    VideoInput input;
    // From here the handle owns the context, so each throw below also closes the file.
    input.format.reset(raw);
    rc = avformat_find_stream_info(input.format.get(), nullptr);
    if (rc < 0)
        throw VideoClipError(path, QStringLiteral("不是可以读取的视频文件：") + errorText(rc));

    const AVCodec *codec = nullptr;
    input.stream = av_find_best_stream(input.format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    // A cover picture of a song is no video.
    if (input.stream == AVERROR_STREAM_NOT_FOUND
        || (input.stream >= 0 && (input.video()->disposition & AV_DISPOSITION_ATTACHED_PIC)))
        throw VideoClipError(path, QStringLiteral("文件中没有视频"));
    // A missing video stream was dealt with above; what remains is mainly a video stream FFmpeg
    // has no decoder for.
    if (input.stream < 0 || !codec)
        throw VideoClipError(path, QStringLiteral("没有可以解码这种视频的解码器"));
    // No decoder is asked for, so a sound stream counts even when it could not be decoded.
    input.hasSound = av_find_best_stream(input.format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;

    input.decoder.reset(avcodec_alloc_context3(codec));
    if (!input.decoder)
        throw VideoClipError(path, errorText(AVERROR(ENOMEM)));
    rc = avcodec_parameters_to_context(input.decoder.get(), input.video()->codecpar);
    if (rc >= 0) {
        // 0 lets FFmpeg choose the number of threads; both settings must be made before the
        // decoder is opened.
        input.decoder->thread_count = 0;
        input.decoder->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
        rc = avcodec_open2(input.decoder.get(), codec, nullptr);
    }
    if (rc < 0)
        throw VideoClipError(path, QStringLiteral("无法打开视频解码器：") + errorText(rc));
    return input;
}

// Ticks of the stream's time base that one of its pictures lasts.
int64_t pictureTicks(const AVStream *stream)
{
    // The average rate is preferred, then the stream's base rate, then 25 a second. At 30 pictures
    // a second and a time base of 1/90000 a picture lasts 3000 ticks. The minimum of 1 keeps time
    // moving when the time base is coarser than a picture.
    const AVRational rate = stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0 ? stream->avg_frame_rate
                                                                                             : stream->r_frame_rate;
    const AVRational picture = rate.num > 0 && rate.den > 0 ? av_inv_q(rate) : kAlbumFrame;
    return std::max<int64_t>(1, av_rescale_q(1, picture, stream->time_base));
}

// Album frames from the first to the end of the last video packet that holds
// a picture. The headers are not trusted: an AVI's index may count empty
// chunks, a Matroska file may state no length at all. Reading the packets
// decodes nothing, so this is quick even for long files.
long long measureFrames(VideoInput &input, const QString &path)
{
    const AVStream *stream = input.video();
    const int64_t ticks = pictureTicks(stream);
    PacketPtr packet(av_packet_alloc());
    if (!packet)
        throw VideoClipError(path, errorText(AVERROR(ENOMEM)));
    int64_t first = std::numeric_limits<int64_t>::max();
    int64_t end = std::numeric_limits<int64_t>::min();
    int64_t next = AV_NOPTS_VALUE;
    long long packets = 0;
    while (av_read_frame(input.format.get(), packet.get()) >= 0) {
        if (packet->stream_index == input.stream && packet->size > 0) {
            ++packets;
            // A packet without a presentation time follows the one before it
            // (MPEG program streams leave it out on many pictures); its
            // decoding time would be a picture early.
            int64_t ts = packet->pts;
            if (ts == AV_NOPTS_VALUE)
                ts = next != AV_NOPTS_VALUE ? next : packet->dts;
            // Only the first counted packet can get here, since `next` is set from then on; the
            // stream is then counted from 0.
            if (ts == AV_NOPTS_VALUE)
                ts = 0;
            next = ts + (packet->duration > 0 ? packet->duration : ticks);
            // Packets come in decoding order, so presentation times can jump back and forth.
            // Taking the smallest start and the largest end gives the span in either case.
            first = std::min(first, ts);
            end = std::max(end, next);
        }
        av_packet_unref(packet.get());
    }
    if (packets == 0)
        return 0;
    // Three pictures at 30 a second span 9000 ticks of 1/90000, which is 2.5 album frames and
    // rounds to 3. A very short clip still counts as 1, so 0 is left to mean that there was no
    // picture.
    return std::max<long long>(1, av_rescale_q(end - first, stream->time_base, kAlbumFrame));
}

// Where a picture of `picture` shown with pixel aspect `sar` goes in `box`.
QRect fittedTarget(QSize picture, AVRational sar, QSize box)
{
    // A 720 × 576 picture with pixel aspect 16:15 is shown 768 wide. In a 1280 × 720 box the
    // smaller scale is 1.25, so it becomes 960 × 720 and starts at x = 160.
    const double shownWidth = picture.width() * (sar.num > 0 && sar.den > 0 ? av_q2d(sar) : 1.0);
    const double scale = std::min(box.width() / shownWidth, double(box.height()) / picture.height());
    // The clamp keeps a very thin picture from rounding to nothing and keeps rounding from passing
    // the box's edge.
    const int w = std::clamp(int(std::lround(shownWidth * scale)), 1, box.width());
    const int h = std::clamp(int(std::lround(picture.height() * scale)), 1, box.height());
    return QRect((box.width() - w) / 2, (box.height() - h) / 2, w, h);
}

bool fullRange(const AVFrame *frame)
{
    // The YUVJ formats imply full range by themselves, so they count even when the frame does not
    // state its range.
    const auto format = static_cast<AVPixelFormat>(frame->format);
    return frame->color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P
           || format == AV_PIX_FMT_YUVJ444P;
}

}  // namespace

VideoClipError::VideoClipError(const QString &file, const QString &cause)
    : std::runtime_error(QStringLiteral("无法使用片头视频：%1（%2）").arg(file, cause).toStdString()),
      m_file(file),
      m_cause(cause)
{
}

// The message is stored as UTF-8 in the standard exception and read back as UTF-8, so its Chinese
// text survives.
QString VideoClipError::text() const { return QString::fromStdString(what()); }

// The decoding state of one clip. `haveNext` means that `next` holds a decoded picture that is not
// yet due. `draining` means the file has been read to its end while the decoder may still hold
// pictures; `ended` means it will give no more until start() opens the file again.
struct VideoClip::Impl {
    QString path;
    VideoInput input;
    long long frames = 0;
    QSize size;
    AVRational sar{1, 1};
    int64_t ticks = 1;  // one picture, in stream ticks

    PacketPtr packet{av_packet_alloc()};
    FramePtr shown{av_frame_alloc()};  // the picture of the last album frame asked for
    FramePtr next{av_frame_alloc()};   // the picture after it, once decoded
    int64_t origin = 0;                // time of the first picture
    int64_t shownTime = 0;
    int64_t nextTime = 0;
    bool haveNext = false;
    bool draining = false;
    bool ended = false;
    long long lastFrame = 0;

    QImage picture;  // `shown` fitted into `pictureBox`
    QSize pictureBox;
    bool pictureStale = true;
    SwsPtr scaler;

    bool decode(AVFrame *frame);
    int64_t timeOf(const AVFrame *frame, int64_t previous) const;
    void start();
    void render(QSize box);
};

// The next picture of the stream; false once there is none.
bool VideoClip::Impl::decode(AVFrame *frame)
{
    if (ended)
        return false;
    av_frame_unref(frame);
    AVCodecContext *decoder = input.decoder.get();
    for (;;) {
        int rc = avcodec_receive_frame(decoder, frame);
        if (rc == 0)
            return true;
        // EAGAIN asks for another packet. While draining there is none to give, so that answer
        // ends the stream, as any other error does at any time.
        if (rc != AVERROR(EAGAIN) || draining) {
            ended = true;
            return false;
        }
        rc = av_read_frame(input.format.get(), packet.get());
        if (rc < 0) {
            // A failed read is taken as the end of the file. The null packet tells the decoder to
            // hand out the pictures it still holds back for reordering or in its threads.
            draining = true;
            avcodec_send_packet(decoder, nullptr);
            continue;
        }
        // A damaged packet is skipped; the pictures after it still show.
        if (packet->stream_index == input.stream)
            avcodec_send_packet(decoder, packet.get());
        av_packet_unref(packet.get());
    }
}

int64_t VideoClip::Impl::timeOf(const AVFrame *frame, int64_t previous) const
{
    // A picture without a time is placed one picture length after the one before it.
    return frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : previous + ticks;
}

// Reads the file from its start up to its first picture.
void VideoClip::Impl::start()
{
    // Opening the file again resets the reading position and the decoder together, so no pictures
    // from the earlier position are left over.
    input = openVideo(path);
    draining = false;
    ended = false;
    haveNext = false;
    lastFrame = 0;
    if (!decode(shown.get()))
        throw VideoClipError(path, QStringLiteral("视频中没有画面"));
    // A stream may begin at a time other than 0. frame() counts from this origin, so album frame 0
    // is the first picture.
    origin = shown->best_effort_timestamp != AV_NOPTS_VALUE ? shown->best_effort_timestamp : 0;
    shownTime = origin;
    pictureStale = true;
}

void VideoClip::Impl::render(QSize box)
{
    QImage canvas(box, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    const QSize source(shown->width, shown->height);
    const QRect target = fittedTarget(source, sar, box);
    const auto format = static_cast<AVPixelFormat>(shown->format);
    // The call may reuse or free the context it is given, so the handle lets go of it first and
    // then takes the result; otherwise it could be freed twice.
    scaler.reset(sws_getCachedContext(scaler.release(), source.width(), source.height(), format, target.width(),
                                      target.height(), AV_PIX_FMT_RGB32, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (scaler) {
        // The source is converted with BT.709 coefficients only when it says so, otherwise with
        // FFmpeg's default ones.
        const int space = shown->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
        sws_setColorspaceDetails(scaler.get(), sws_getCoefficients(space), fullRange(shown.get()) ? 1 : 0,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
        // The scaler writes straight into the canvas from the target's top left corner, at 4 bytes
        // a pixel. Using the canvas's own line length as the stride leaves the black border
        // untouched.
        uint8_t *planes[4] = {canvas.bits() + target.y() * canvas.bytesPerLine() + target.x() * 4, nullptr, nullptr,
                              nullptr};
        const int strides[4] = {int(canvas.bytesPerLine()), 0, 0, 0};
        sws_scale(scaler.get(), shown->data, shown->linesize, 0, source.height(), planes, strides);
    }
    picture = canvas;
    pictureBox = box;
    pictureStale = false;
}

VideoClip::VideoClip(const QString &path) : d(std::make_unique<Impl>())
{
    d->path = path;
    if (!d->packet || !d->shown || !d->next)
        throw VideoClipError(path, errorText(AVERROR(ENOMEM)));
    {
        // Measuring reads its input to the end, so it has one of its own, closed before start()
        // opens the file for decoding.
        VideoInput scan = openVideo(path);
        d->frames = measureFrames(scan, path);
        if (d->frames <= 0)
            throw VideoClipError(path, QStringLiteral("视频中没有画面"));
    }
    d->start();
    const AVStream *stream = d->input.video();
    d->size = QSize(stream->codecpar->width, stream->codecpar->height);
    // When the headers give no size, the first decoded picture does.
    if (d->size.isEmpty())
        d->size = QSize(d->shown->width, d->shown->height);
    d->sar = av_guess_sample_aspect_ratio(d->input.format.get(), d->input.video(), d->shown.get());
    d->ticks = pictureTicks(stream);
}

VideoClip::~VideoClip() = default;

const QString &VideoClip::path() const { return d->path; }
long long VideoClip::frameCount() const { return d->frames; }
QSize VideoClip::size() const { return d->size; }
bool VideoClip::hasSound() const { return d->input.hasSound; }

QImage VideoClip::frame(long long k, QSize box)
{
    // Decoding only goes forward, so an earlier frame means starting over; asking for the same
    // frame again does not.
    if (k < d->lastFrame)
        d->start();
    d->lastFrame = k;
    // Rounding down keeps a picture from showing early. With ticks of 1/30, album frame 3 falls at
    // 3.6 and becomes 3, so the picture at tick 4 has to wait. A negative k counts as 0.
    const int64_t time = d->origin + av_rescale_q_rnd(std::max<long long>(k, 0), kAlbumFrame,
                                                      d->input.video()->time_base, AV_ROUND_DOWN);
    for (;;) {
        if (!d->haveNext) {
            d->haveNext = d->decode(d->next.get());
            // At the end of the video `shown` is left alone, so later frames keep its last
            // picture.
            if (!d->haveNext)
                break;
            d->nextTime = d->timeOf(d->next.get(), d->shownTime);
        }
        if (d->nextTime > time)
            break;
        // The follower becomes the shown picture and the old one's frame is reused for decoding. A
        // 50 a second video passes two pictures per album frame this way, and only the last is
        // scaled.
        std::swap(d->shown, d->next);
        d->shownTime = d->nextTime;
        d->haveNext = false;
        d->pictureStale = true;
    }
    // A 10 a second video shows a picture for two or three album frames, which share one scaled
    // image.
    if (d->pictureStale || d->pictureBox != box)
        d->render(box);
    return d->picture;
}

}  // namespace album
