#include "core/project/album_file/SavedSettings.h"

#include <utility>

namespace album {

namespace {

// No choice is longer; a longer value is no choice of this program.
constexpr qsizetype kLongestValue = 64;

const std::pair<const char *, QString ProjectSettings::*> kChoices[] = {
    {"Edit_VCDSVCDDVD_leixing", &ProjectSettings::Edit_VCDSVCDDVD_leixing},
    {"Edit_VCDSVCDDVD_zhishi", &ProjectSettings::Edit_VCDSVCDDVD_zhishi},
    {"Edit_huanmian_zhiliang", &ProjectSettings::Edit_huanmian_zhiliang},
    {"Edit_tongbu_shezhi", &ProjectSettings::Edit_tongbu_shezhi},
    {"Edit1_shiyong_lrc_or_ksc", &ProjectSettings::Edit1_shiyong_lrc_or_ksc},
    {"LandscapeCropSetting", &ProjectSettings::LandscapeCropSetting},
    {"PortraitCropSetting", &ProjectSettings::PortraitCropSetting},
    {"TextOutlineSetting", &ProjectSettings::TextOutlineSetting},
    {"AlbumFormatSetting", &ProjectSettings::AlbumFormatSetting},
    {"Mp4VideoCodecSetting", &ProjectSettings::Mp4VideoCodecSetting},
};

}  // namespace

QJsonObject SavedSettings(const ProjectSettings &settings)
{
    QJsonObject saved;
    for (const auto &[name, field] : kChoices)
        saved.insert(QLatin1String(name), settings.*field);
    return saved;
}

void RestoreSettings(ProjectSettings &settings, const QJsonObject &saved)
{
    for (const auto &[name, field] : kChoices) {
        const QJsonValue value = saved.value(QLatin1String(name));
        if (value.isString() && value.toString().size() <= kLongestValue)
            settings.*field = value.toString();
    }
}

}  // namespace album
