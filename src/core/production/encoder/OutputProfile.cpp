#include "core/production/encoder/OutputProfile.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cmath>

namespace album {

namespace {

constexpr AVRational kPalRate{25, 1};
constexpr AVRational kNtscRate{30000, 1001};
constexpr int kH265HighCrf = 22;
constexpr int kH265NormalCrf = 27;

// The shape of the album frame decides between 16:9 and 4:3.
AVRational aspectFor(QSize album)
{
    if (album.height() <= 0)
        return {4, 3};
    const double shape = double(album.width()) / album.height();
    const double between = (16.0 / 9.0 + 4.0 / 3.0) / 2.0;
    return shape >= between ? AVRational{16, 9} : AVRational{4, 3};
}

}  // namespace

OutputProfile discProfile(DiscFormat disc, TvSystem system, bool highQuality, QSize albumFrame)
{
    const bool pal = system == TvSystem::PAL;
    OutputProfile p;
    p.frameRate = pal ? kPalRate : kNtscRate;
    p.gopSize = pal ? 15 : 18;
    p.maxBFrames = 2;
    p.pixelFormat = AV_PIX_FMT_YUV420P;
    switch (disc) {
    case DiscFormat::VCD:
        // White Book: constant 1150 kbit/s MPEG-1, MP2 224 kbit/s at 44.1 kHz.
        p.muxer = "vcd";
        p.videoCodec = AV_CODEC_ID_MPEG1VIDEO;
        p.pictureSize = pal ? QSize(352, 288) : QSize(352, 240);
        p.displayAspect = {4, 3};
        p.videoBitRate = p.maxRate = p.minRate = 1150000;
        p.bufferSize = 40 * 1024 * 8;
        p.audioCodec = AV_CODEC_ID_MP2;
        p.sampleRate = 44100;
        p.audioBitRate = 224000;
        p.packetSize = 2324;
        p.muxRate = 1411200;
        p.preloadMicroseconds = 440000;
        break;
    case DiscFormat::SVCD:
        p.muxer = "svcd";
        p.videoCodec = AV_CODEC_ID_MPEG2VIDEO;
        p.pictureSize = pal ? QSize(480, 576) : QSize(480, 480);
        p.displayAspect = aspectFor(albumFrame);
        p.videoBitRate = highQuality ? 2040000 : 1500000;
        p.maxRate = 2516000;
        p.bufferSize = 1835008;
        p.scanOffset = true;
        p.audioCodec = AV_CODEC_ID_MP2;
        p.sampleRate = 44100;
        p.audioBitRate = 224000;
        p.packetSize = 2324;
        break;
    case DiscFormat::DVD:
        p.muxer = "dvd";
        p.videoCodec = AV_CODEC_ID_MPEG2VIDEO;
        p.pictureSize = pal ? QSize(720, 576) : QSize(720, 480);
        p.displayAspect = aspectFor(albumFrame);
        p.videoBitRate = highQuality ? 8000000 : 5000000;
        p.maxRate = 9000000;
        p.bufferSize = 1835008;
        p.audioCodec = avcodec_find_encoder(AV_CODEC_ID_AC3) ? AV_CODEC_ID_AC3 : AV_CODEC_ID_MP2;
        p.sampleRate = 48000;
        p.audioBitRate = p.audioCodec == AV_CODEC_ID_AC3 ? (highQuality ? 448000 : 256000) : 224000;
        p.packetSize = 2048;
        p.muxRate = 10080000;
        break;
    }
    return p;
}

OutputProfile aviProfile(QSize frame, bool highQuality)
{
    OutputProfile p;
    p.muxer = "avi";
    p.videoCodec = AV_CODEC_ID_MPEG4;
    p.pictureSize = frame;
    p.frameRate = kPalRate;
    p.gopSize = 25;
    p.maxBFrames = 0;
    // Scale the rate with the picture: 2500 kbit/s at 1280 x 720 in high quality.
    const double pixels = double(frame.width()) * frame.height() / (1280.0 * 720.0);
    p.videoBitRate = std::llround((highQuality ? 2500000.0 : 1200000.0) * std::max(pixels, 0.1));
    p.audioCodec = avcodec_find_encoder(AV_CODEC_ID_MP3) ? AV_CODEC_ID_MP3 : AV_CODEC_ID_MP2;
    p.sampleRate = 44100;
    p.audioBitRate = 192000;
    return p;
}

OutputProfile mp4Profile(QSize frame, TvSystem system, bool highQuality, Mp4Codec codec, const QString &title)
{
    OutputProfile p;
    p.muxer = "mp4";
    const bool hevc = codec == Mp4Codec::H265;
    p.videoCodec = hevc ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264;
    p.pixelFormat = AV_PIX_FMT_YUV420P;
    p.pictureSize = frame;
    p.frameRate = system == TvSystem::NTSC ? kNtscRate : kPalRate;
    // A key picture every ten seconds keeps seeking quick without costing size.
    p.gopSize = system == TvSystem::NTSC ? 300 : 250;
    p.maxBFrames = 3;
    // H.265 reaches the same quality at a higher CRF than H.264. Its CRFs
    // were chosen on the reference album (ten photos, 1920 x 1080, veryfast):
    // the decoded frames' mean SSIM against the album's own pictures stays
    // within 0.001 of H.264's while the file is smaller (first 15 s, SSIM of
    // all planes: high, H.264 CRF 18 0.9960 3.62 MB / H.265 CRF 22 0.9953
    // 2.61 MB; normal, H.264 CRF 23 0.9929 1.54 MB / H.265 CRF 27 0.9928
    // 1.27 MB). Equal CRFs made H.265 files larger than H.264's.
    p.crf = hevc ? (highQuality ? kH265HighCrf : kH265NormalCrf) : (highQuality ? 18 : 23);
    p.preset = "veryfast";
    p.videoProfile = hevc ? "main" : "high";
    // Apple players only take HEVC in MP4 under the hvc1 tag.
    p.codecTag = hevc ? "hvc1" : nullptr;
    // High-definition players assume BT.709 and show untagged HD pictures
    // that way anyway; saying so keeps every player's colours the same.
    p.bt709 = frame.width() >= 1280 && frame.height() >= 720;
    p.fastStart = true;
    p.title = title;
    p.audioCodec = AV_CODEC_ID_AAC;
    p.sampleRate = 48000;
    p.audioBitRate = 192000;
    return p;
}

bool pictureSequenceProfile(const QString &extension, bool highQuality, OutputProfile *profile)
{
    OutputProfile p;
    p.muxer = "image2";
    p.frameRate = kPalRate;
    p.gopSize = 1;
    p.maxBFrames = 0;
    const QString ext = extension.toUpper();
    if (ext == QLatin1String("JPG")) {
        p.videoCodec = AV_CODEC_ID_MJPEG;
        p.pixelFormat = AV_PIX_FMT_YUVJ420P;
        p.qscale = highQuality ? 2 : 5;
    } else if (ext == QLatin1String("BMP")) {
        p.videoCodec = AV_CODEC_ID_BMP;
        p.pixelFormat = AV_PIX_FMT_BGR24;
    } else if (ext == QLatin1String("TGA")) {
        p.videoCodec = AV_CODEC_ID_TARGA;
        p.pixelFormat = AV_PIX_FMT_BGR24;
    } else if (ext == QLatin1String("PCX")) {
        p.videoCodec = AV_CODEC_ID_PCX;
        p.pixelFormat = AV_PIX_FMT_RGB24;
    } else {
        return false;
    }
    *profile = p;
    return true;
}

QRect fittedRect(QSize album, QSize picture, AVRational displayAspect)
{
    if (album.isEmpty() || picture.isEmpty())
        return QRect(QPoint(0, 0), picture);
    const double shape = double(album.width()) / album.height();
    const double display = displayAspect.num > 0 ? av_q2d(displayAspect)
                                                 : double(picture.width()) / picture.height();
    int w = picture.width();
    int h = picture.height();
    if (shape > display)
        h = int(std::lround(picture.height() * display / shape));
    else
        w = int(std::lround(picture.width() * shape / display));
    w = std::max(2, w & ~1);
    h = std::max(2, h & ~1);
    const int x = ((picture.width() - w) / 2) & ~1;
    const int y = ((picture.height() - h) / 2) & ~1;
    return QRect(x, y, w, h);
}

}  // namespace album
