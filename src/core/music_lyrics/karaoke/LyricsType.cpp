#include "music_lyrics/karaoke/LyricsType.h"

#include "workspace/Project.h"

namespace album {

QString LyricsTypeSetting(LyricsType type)
{
    switch (type) {
    case LyricsType::Lrc:
        return QStringLiteral("shiyong_lrc");
    case LyricsType::Karaoke:
        return QStringLiteral("shiyong_ksc");
    case LyricsType::Both:
        break;
    }
    return QStringLiteral("shiyong_lrcksc");
}

bool NeedsLyricsTypeChoice(const Project &project)
{
    return !project.MusicTable.isEmpty() && !project.KaraokeStyleTable.isEmpty();
}

void ResetLyricsTypeChoice(ProjectSettings &settings)
{
    settings.Edit1_shiyong_lrc_or_ksc = LyricsTypeSetting(LyricsType::Both);
}

void ChooseLyricsType(ProjectSettings &settings, LyricsType type)
{
    settings.Edit1_shiyong_lrc_or_ksc = LyricsTypeSetting(type);
}

bool DrawsLrcLyrics(const ProjectSettings &settings)
{
    return settings.Edit1_shiyong_lrc_or_ksc != LyricsTypeSetting(LyricsType::Karaoke);
}

bool DrawsKaraokeLyrics(const ProjectSettings &settings)
{
    return settings.Edit1_shiyong_lrc_or_ksc != LyricsTypeSetting(LyricsType::Lrc);
}

}  // namespace album
