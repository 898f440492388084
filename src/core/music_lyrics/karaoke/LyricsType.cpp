/*
 * Maps the choice of lyrics to the text kept in the project settings and back, and answers from
 * that text which kinds of lyrics are drawn. LyricsTypeSetting() is the one source of the stored
 * texts; the other functions compare with or store its result.
 */
#include "core/music_lyrics/karaoke/LyricsType.h"

#include "core/project/Project.h"

namespace album {

QString LyricsTypeSetting(LyricsType type)
{
    switch (type) {
    case LyricsType::Lrc:
        return QStringLiteral("shiyong_lrc");
    case LyricsType::Karaoke:
        return QStringLiteral("shiyong_ksc");
    // Both leaves the switch and shares the final return, so the function has a result for every
    // value.
    case LyricsType::Both:
        break;
    }
    return QStringLiteral("shiyong_lrcksc");
}

QList<LyricsType> LyricsTypes() { return {LyricsType::Lrc, LyricsType::Karaoke, LyricsType::Both}; }

QString LyricsTypeCaption(LyricsType type)
{
    switch (type) {
    case LyricsType::Lrc:
        return QStringLiteral("使用LRC歌词");
    case LyricsType::Karaoke:
        return QStringLiteral("使用卡拉OK歌词");
    case LyricsType::Both:
        break;
    }
    return QStringLiteral("两种歌词都使用");
}

QString LyricsTypeNote()
{
    return QStringLiteral("说明：检测到已经添加了 LRC 歌词文件和卡拉OK歌词文件，选择后，点[确定]按钮开始制作");
}

LyricsType LyricsTypeOf(const ProjectSettings &settings)
{
    // Only the two exclusive choices are compared. An empty or unknown text matches neither and
    // ends as Both.
    for (LyricsType type : {LyricsType::Lrc, LyricsType::Karaoke}) {
        if (settings.Edit1_shiyong_lrc_or_ksc == LyricsTypeSetting(type))
            return type;
    }
    return LyricsType::Both;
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
    // Testing for the opposite choice makes an unknown text draw both kinds, in agreement with
    // LyricsTypeOf().
    return settings.Edit1_shiyong_lrc_or_ksc != LyricsTypeSetting(LyricsType::Karaoke);
}

bool DrawsKaraokeLyrics(const ProjectSettings &settings)
{
    return settings.Edit1_shiyong_lrc_or_ksc != LyricsTypeSetting(LyricsType::Lrc);
}

}  // namespace album
