/*
 * Maps a file name's extension to container and codec settings through one chain of comparisons. A
 * branch sets only what differs from the OutputFormat defaults, so MOV and FLV change nothing but
 * the muxer.
 */
#include "OutputFormat.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <QFileInfo>

namespace album::convert {

std::optional<OutputFormat> OutputFormatFor(const QString &path)
{
    // suffix() takes the text after the last dot: "a.b.mp4" gives "MP4", and a name without a dot
    // gives an empty string, which ends in nullopt.
    const QString extension = QFileInfo(path).suffix().toUpper();
    OutputFormat format;
    format.name = extension;
    if (extension == QLatin1String("MP4")) {
        format.muxer = "mp4";
        format.fastStart = true;
    } else if (extension == QLatin1String("MOV")) {
        format.muxer = "mov";
    } else if (extension == QLatin1String("AVI")) {
        format.muxer = "avi";
        format.video = VideoCoding::Mpeg4Part2;
        format.audio = AV_CODEC_ID_MP3;
    } else if (extension == QLatin1String("FLV")) {
        format.muxer = "flv";
    } else if (extension == QLatin1String("F4V")) {
        // Flash players read F4V progressively, so its index goes first too.
        format.muxer = av_guess_format("f4v", nullptr, nullptr) ? "f4v" : "mp4";
        format.fastStart = true;
    } else {
        return std::nullopt;
    }
    return format;
}

QString KnownFormatNames() { return QStringLiteral("MP4、MOV、AVI、FLV、F4V"); }

}  // namespace album::convert
