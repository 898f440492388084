/*
 * Turns selected project settings into JSON and back. The choices go both ways through one table,
 * so saving and restoring agree on the names; the last output has its own pair of functions. A
 * value that fails its check on restoring leaves the setting as it was, without a report.
 */
#include "core/project/album_file/SavedSettings.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace album {

namespace {

// No choice is longer; a longer value is no choice of this program.
constexpr qsizetype kLongestValue = 64;

// Pairs each JSON key with its member. A new row is enough to save and restore another QString
// setting, while a renamed key no longer finds the choice in files saved before.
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
        // A missing key yields an undefined value, which is no string. A text of 64 characters
        // still passes, one of 65 does not.
        if (value.isString() && value.toString().size() <= kLongestValue)
            settings.*field = value.toString();
    }
}

QJsonObject SavedOutput(const ProjectSettings &settings)
{
    return {{QStringLiteral("type"), settings.Edit_VCDSVCDDVD_leixing},
            {QStringLiteral("size"), settings.LastOutputSize},
            {QStringLiteral("folder"), settings.LastOutputFolder}};
}

void RestoreOutput(ProjectSettings &settings, const QJsonObject &saved)
{
    // Each side has two to five digits and no leading zero: "720x576" matches, "9x576" and
    // "0720x576" do not.
    static const QRegularExpression sizePattern(QStringLiteral("^[1-9][0-9]{1,4}x[1-9][0-9]{1,4}$"));
    const QString size = saved.value(QLatin1String("size")).toString();
    if (sizePattern.match(size).hasMatch())
        settings.LastOutputSize = size;
    const QString folder = saved.value(QLatin1String("folder")).toString();
    const bool plain = std::none_of(folder.cbegin(), folder.cend(), [](QChar c) { return c.unicode() < 0x20; });
    // A missing folder reads as an empty string, which is not an absolute path and so changes
    // nothing.
    if (folder.size() <= 4096 && plain && QDir::isAbsolutePath(folder))
        settings.LastOutputFolder = QDir::cleanPath(folder);
}

}  // namespace album
