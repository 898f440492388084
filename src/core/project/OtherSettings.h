#pragma once

#include "core/project/Edition.h"

#include <QList>
#include <QString>

#include <array>

namespace album {

struct ProjectSettings;

// The choices of the "其它设置" dialog: five in both editions and the album
// format in the Lite edition. Each is a pair of options of which one is on,
// and each writes one setting the moment it is chosen.
enum class OtherSetting {
    TelevisionSystem,  // Edit_VCDSVCDDVD_zhishi: "PAL" / "NTSC"
    PictureQuality,    // Edit_huanmian_zhiliang: "yiban_huazhi" / "gaoqing_huazhi"
    LandscapeCrop,     // LandscapeCropSetting: the option's own text
    PortraitCrop,      // PortraitCropSetting: the option's own text
    TextOutline,       // TextOutlineSetting: "wenzi_miaobian" / "wenzi_wu_miaobian"
    AlbumFormat,       // AlbumFormatSetting: "DVD" / "MP4" (Lite)
};

struct OtherSettingOption {
    QString text;   // the radio button's text
    QString value;  // what choosing it writes
};

struct OtherSettingGroup {
    OtherSetting setting;
    QString title;  // the group's text
    std::array<OtherSettingOption, 2> options;
};

// The groups both editions show, in the dialog's order: television system,
// picture quality, landscape crop, portrait crop, text outline.
QList<OtherSettingGroup> OtherSettingGroups();
// The groups of `edition`'s dialog: the Lite edition adds the album format.
QList<OtherSettingGroup> OtherSettingGroups(Edition edition);
const OtherSettingGroup &OtherSettingGroupOf(OtherSetting setting);

// The setting's current value.
QString OtherSettingValue(const ProjectSettings &settings, OtherSetting setting);
// Index (0 or 1) of the pair's option that is on; -1 when the value is neither.
int OtherSettingOptionIndex(const ProjectSettings &settings, OtherSetting setting);
// Writes option `index` of the pair; nothing else changes. False (nothing
// written) for an index other than 0 or 1.
bool ChooseOtherSetting(ProjectSettings &settings, OtherSetting setting, int index);

// Whether production draws the lyrics line, the karaoke rows and the captions
// with their dark outline: on unless the setting says "wenzi_wu_miaobian".
bool TextOutlineOn(const ProjectSettings &settings);

// Whether the Lite edition's "开始制作相册" writes an MP4 album directly
// instead of a DVD video: only when the album format says "MP4".
bool Mp4AlbumFormatChosen(const ProjectSettings &settings);

}  // namespace album
