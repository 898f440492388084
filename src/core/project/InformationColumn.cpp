/*
 * Turns a project's table sizes and settings into the captions and values of the information
 * column. informationLines() builds the whole list afresh at each call, counting table rows itself
 * and asking the three summary functions for the lines that depend on a setting. Nothing is
 * cached, so a changed project needs a new call.
 */
#include "core/project/InformationColumn.h"

#include "core/project/Project.h"
#include "core/project/SettingWords.h"

namespace album {

QString AlbumLengthSummary(const ProjectSettings &settings)
{
    // Each setting is compared with its known words one by one, with no default, so an unexpected
    // value is not shown as a valid choice.
    if (settings.Edit_tongbu_shezhi == kLengthFollowsPhotos)
        return QStringLiteral("相片为准");
    if (settings.Edit_tongbu_shezhi == kLengthFollowsMusic)
        return QStringLiteral("音乐为准");
    return {};
}

QString pictureQualitySummary(const ProjectSettings &settings)
{
    if (settings.Edit_huanmian_zhiliang == kQualityNormal)
        return QStringLiteral("一般画质");
    if (settings.Edit_huanmian_zhiliang == kQualityHigh)
        return QStringLiteral("高清画质");
    return {};
}

QString televisionSystemSummary(const ProjectSettings &settings)
{
    if (settings.Edit_VCDSVCDDVD_zhishi == kSystemPal)
        return QStringLiteral("PAL制式");
    if (settings.Edit_VCDSVCDDVD_zhishi == kSystemNtsc)
        return QStringLiteral("NTSC制式");
    return {};
}

QVector<InformationLine> informationLines(const Project &project)
{
    // An empty table gives "0张" or "0个", not an empty text, so only the three setting lines can
    // have an empty value.
    const auto count = [](int n, const char *unit) { return QString::number(n) + QString::fromUtf8(unit); };
    const ProjectSettings &s = project.settings;
    return {
        {QStringLiteral("相片数量:"), count(project.PhotoTable.rowCount(), "张")},
        {QStringLiteral("音乐数量:"), count(project.MusicTable.rowCount(), "个")},
        {QStringLiteral("歌词数量:"), count(project.LyricsTable.rowCount(), "个")},
        {QStringLiteral("画面质量:"), pictureQualitySummary(s)},
        {QStringLiteral("相册长度:"), AlbumLengthSummary(s)},
        {QStringLiteral("文字特效:"), count(project.CaptionTable.rowCount(), "个")},
        {QStringLiteral("画面特效:"), count(project.PictureEffectTable.rowCount(), "个")},
        {QStringLiteral("电视制式:"), televisionSystemSummary(s)},
    };
}

}  // namespace album
