/*
 * Describes the dialog's option pairs as data and reads or writes the setting behind each pair. A
 * choice runs from an OtherSetting and an index through OtherSettingGroupOf, which supplies the
 * value, to settingField, which supplies the field to assign. Reading goes the other way,
 * comparing the stored text with the two option values. The enum order, the group list order and
 * the switch in settingField have to stay in step.
 */
#include "core/project/OtherSettings.h"

#include "core/project/ProjectSettings.h"
#include "core/project/SettingWords.h"

namespace album {

namespace {

// ProjectSettings or const ProjectSettings: the field the choice writes.
template <typename Settings>
auto &settingField(Settings &settings, OtherSetting setting)
{
    // The reference keeps the constness of Settings, so one switch serves both the readers and
    // ChooseOtherSetting. All the fields must share one type, because the return type is deduced
    // from every return.
    switch (setting) {
    case OtherSetting::TelevisionSystem:
        return settings.Edit_VCDSVCDDVD_zhishi;
    case OtherSetting::PictureQuality:
        return settings.Edit_huanmian_zhiliang;
    case OtherSetting::LandscapeCrop:
        return settings.LandscapeCropSetting;
    case OtherSetting::PortraitCrop:
        return settings.PortraitCropSetting;
    case OtherSetting::TextOutline:
        return settings.TextOutlineSetting;
    case OtherSetting::AlbumFormat:
        break;
    }
    // AlbumFormat leaves the switch to get here, which gives the function a return on every path.
    return settings.AlbumFormatSetting;
}

// A crop option writes its own text.
OtherSettingOption cropOption(const QString &text) { return {text, text}; }

}  // namespace

QList<OtherSettingGroup> OtherSettingGroups()
{
    // The order must follow OtherSetting, since OtherSettingGroupOf uses the enum value as the
    // list position. Within a pair, position 0 or 1 is the index that ChooseOtherSetting takes.
    return {
        {OtherSetting::TelevisionSystem,
         QStringLiteral("电视制式"),
         {{{QStringLiteral("PAL制式"), kSystemPal}, {QStringLiteral("NTSC制式"), kSystemNtsc}}}},
        {OtherSetting::PictureQuality,
         QStringLiteral("画面质量"),
         {{{QStringLiteral("一般画质"), kQualityNormal},
           {QStringLiteral("高清画质"), kQualityHigh}}}},
        {OtherSetting::LandscapeCrop,
         QStringLiteral("导入照片时，对横照片的剪裁效果   (支持单张照片模板效果)"),
         {{cropOption(QStringLiteral("横照片剪裁成全屏效果")), cropOption(QStringLiteral("横照片剪裁成模板特效默认效果"))}}},
        {OtherSetting::PortraitCrop,
         QStringLiteral("导入照片时，对竖照片的剪裁效果   (支持单张照片模板效果)"),
         {{cropOption(QStringLiteral("竖照片剪裁成局部放大效果")), cropOption(QStringLiteral("竖照片使用模板特效默认效果"))}}},
        {OtherSetting::TextOutline,
         QStringLiteral("歌词、卡拉OK和字幕文字   (深色描边让文字在浅色画面上也看得清)"),
         {{{QStringLiteral("文字加深色描边"), QStringLiteral("wenzi_miaobian")},
           {QStringLiteral("文字不加描边"), QStringLiteral("wenzi_wu_miaobian")}}}},
    };
}

QList<OtherSettingGroup> OtherSettingGroups(Edition edition)
{
    QList<OtherSettingGroup> groups = OtherSettingGroups();
    if (edition == Edition::Lite) {
        // Appended after the five common groups, it lands at position 5, the value of
        // OtherSetting::AlbumFormat.
        groups.append({OtherSetting::AlbumFormat,
                       QStringLiteral("相册格式"),
                       {{{QStringLiteral("DVD视频（可转码）"), QStringLiteral("DVD")},
                         {QStringLiteral("MP4高清视频"), QStringLiteral("MP4")}}}});
    }
    return groups;
}

// The list is built once, on the first call, and lives until the program ends, so callers may keep
// the reference.
const OtherSettingGroup &OtherSettingGroupOf(OtherSetting setting)
{
    // The Lite list holds every group, in OtherSetting order.
    static const QList<OtherSettingGroup> groups = OtherSettingGroups(Edition::Lite);
    return groups[static_cast<int>(setting)];
}

QString OtherSettingValue(const ProjectSettings &settings, OtherSetting setting)
{
    return settingField(settings, setting);
}

// With picture quality at "gaoqing_huazhi" the second option matches and the result is 1.
int OtherSettingOptionIndex(const ProjectSettings &settings, OtherSetting setting)
{
    const QString value = OtherSettingValue(settings, setting);
    const auto &options = OtherSettingGroupOf(setting).options;
    for (int i = 0; i < int(options.size()); ++i) {
        if (options[i].value == value)
            return i;
    }
    return -1;
}

bool ChooseOtherSetting(ProjectSettings &settings, OtherSetting setting, int index)
{
    const auto &options = OtherSettingGroupOf(setting).options;
    if (index < 0 || index >= int(options.size()))
        return false;
    // Stores the option's value, not its label: index 1 of TelevisionSystem writes "NTSC".
    settingField(settings, setting) = options[index].value;
    return true;
}

bool TextOutlineOn(const ProjectSettings &settings)
{
    // Comparing with the "off" word leaves the outline on for empty or unknown text, although
    // OtherSettingOptionIndex returns -1 for it.
    return settings.TextOutlineSetting != QLatin1String("wenzi_wu_miaobian");
}

bool Mp4AlbumFormatChosen(const ProjectSettings &settings)
{
    return settings.AlbumFormatSetting == QLatin1String("MP4");
}

}  // namespace album
