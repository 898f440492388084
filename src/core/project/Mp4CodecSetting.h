#pragma once

#include <QString>

namespace album {

struct ProjectSettings;

// The video codec of an MP4 album as the project remembers it ("H.265（文件更小）"
// in the size dialog); the production job takes it by name (Mp4CodecName).
enum class AlbumVideoCodec { H264, H265 };

// The codec the project's setting names: H.265 only when it says "H.265".
AlbumVideoCodec Mp4CodecSetting(const ProjectSettings &settings);
// Remembers `codec` for the next MP4 album.
void SetMp4CodecSetting(ProjectSettings &settings, AlbumVideoCodec codec);
// The codec's name as the setting stores it and the production job takes
// it: "H.264" or "H.265".
QString Mp4CodecName(AlbumVideoCodec codec);

}  // namespace album
