#pragma once

#include <cstdint>  // the C integer macros FFmpeg's headers need in C++

extern "C" {
#include <libavcodec/codec_id.h>
}

#include <QString>

#include <optional>

namespace album::convert {

enum class VideoCoding { H264, Mpeg4Part2 };

// How one target file is written; chosen by the output file's extension.
struct OutputFormat {
    QString name;              // "MP4", as the user chose it
    const char *muxer = "";    // FFmpeg's name of the container writer
    VideoCoding video = VideoCoding::H264;
    AVCodecID audio = AV_CODEC_ID_AAC;
    bool fastStart = false;    // the index (moov) goes before the media data
};

// The format for `path` by its extension, letters compared without regard to
// case; nothing for an extension the converter does not write.
std::optional<OutputFormat> OutputFormatFor(const QString &path);

// The extensions the converter writes, for messages: "MP4、MOV、AVI、FLV、F4V".
QString KnownFormatNames();

}  // namespace album::convert
