/*
 * Converts between the codec enum and its stored name. Reading and writing both go through
 * Mp4CodecName, so a stored choice reads back unchanged.
 */
#include "core/project/Mp4CodecSetting.h"

#include "core/project/ProjectSettings.h"

namespace album {

AlbumVideoCodec Mp4CodecSetting(const ProjectSettings &settings)
{
    // The match is exact: empty text, or "H.265" followed by anything else, gives H264.
    return settings.Mp4VideoCodecSetting == Mp4CodecName(AlbumVideoCodec::H265) ? AlbumVideoCodec::H265
                                                                                 : AlbumVideoCodec::H264;
}

void SetMp4CodecSetting(ProjectSettings &settings, AlbumVideoCodec codec)
{
    settings.Mp4VideoCodecSetting = Mp4CodecName(codec);
}

QString Mp4CodecName(AlbumVideoCodec codec)
{
    return codec == AlbumVideoCodec::H265 ? QStringLiteral("H.265") : QStringLiteral("H.264");
}

}  // namespace album
