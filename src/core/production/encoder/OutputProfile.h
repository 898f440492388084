#pragma once

#include <QRect>
#include <QSize>
#include <QString>

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
}

namespace album {

// Disc formats and television systems, numbered as the encoder's preset call takes them.
enum class DiscFormat { VCD = 0, SVCD = 1, DVD = 2 };
enum class TvSystem { PAL = 0, NTSC = 1 };

// Everything the writer needs to know about one kind of output file.
struct OutputProfile {
    const char *muxer = "avi";          // libavformat muxer name
    AVCodecID videoCodec = AV_CODEC_ID_MPEG4;
    AVPixelFormat pixelFormat = AV_PIX_FMT_YUV420P;
    QSize pictureSize;                  // stored picture size; empty: the album frame size
    AVRational frameRate{25, 1};
    AVRational displayAspect{0, 1};     // 0: square pixels
    long long videoBitRate = 0;         // bit/s; 0 with qscale > 0 means constant quality
    long long maxRate = 0;
    long long minRate = 0;
    int bufferSize = 0;                 // video buffer verifier size, bits
    int gopSize = 12;
    int maxBFrames = 2;
    int qscale = 0;                     // fixed quantiser (picture sequences)
    bool scanOffset = false;            // SVCD scan offset user data
    int crf = -1;                       // constant rate factor (H.264, H.265); -1: none
    const char *preset = nullptr;       // encoder speed preset
    const char *videoProfile = nullptr; // encoder profile name ("high")
    const char *codecTag = nullptr;     // four-character tag of the video stream; null: the muxer's
    bool bt709 = false;                 // tag the picture as BT.709 (primaries, transfer, matrix)
    bool fastStart = false;             // MP4: index before the pictures, for playing while loading
    QString title;                      // the file's title metadata; empty: none

    AVCodecID audioCodec = AV_CODEC_ID_NONE;  // NONE: the format has no sound
    int sampleRate = 44100;
    long long audioBitRate = 224000;

    int packetSize = 0;                 // mux packet size, bytes; 0: the muxer's default
    long long muxRate = 0;              // bit/s; 0: the muxer's own
    long long preloadMicroseconds = -1; // -1: the muxer's default

    bool isPictureSequence() const { return QLatin1String(muxer) == QLatin1String("image2"); }
};

// The standard disc streams. Album frames of `albumFrame` are fitted into the
// disc picture keeping their shape, with the display aspect that suits them
// (VCD is always 4:3). High quality takes the highest rates the standard allows.
OutputProfile discProfile(DiscFormat disc, TvSystem system, bool highQuality, QSize albumFrame);

// The video codec of an MP4 album.
enum class Mp4Codec { H264, H265 };

// An MP4 album at exactly the frame size: H.264 High (or H.265 tagged hvc1
// for Apple players), constant quality, square pixels, AAC-LC 48 kHz stereo.
OutputProfile mp4Profile(QSize frame, TvSystem system, bool highQuality, Mp4Codec codec, const QString &title);

// MPEG-4 Part 2 video at exactly the frame size, 25 fps, with MP3 sound when an
// MP3 encoder is there, else MP2.
OutputProfile aviProfile(QSize frame, bool highQuality);

// One picture per frame; `extension` (any letter case) chooses the format:
// JPG, BMP, TGA or PCX. Returns false for any other extension.
bool pictureSequenceProfile(const QString &extension, bool highQuality, OutputProfile *profile);

// The rectangle of a `picture`-sized stored frame, displayed at `displayAspect`,
// in which an album frame of `album` shows with its own shape. Even edges.
QRect fittedRect(QSize album, QSize picture, AVRational displayAspect);

}  // namespace album
