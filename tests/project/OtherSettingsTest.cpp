/*
 * Pins the options of the settings dialog, the text each one stores in ProjectSettings and the way
 * that text is read back. An option is chosen by its index, which ChooseOtherSetting turns into a
 * stored value, and OtherSettingOptionIndex goes the other way. The tests therefore compare both
 * the index and the raw stored text. The last two tests cover the album format group, which only
 * Lite has, and the MP4 codec, which is stored by name.
 */
#include "core/project/Mp4CodecSetting.h"
#include "core/project/OtherSettings.h"
#include "core/project/ProjectSettings.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace album {
namespace {

// The five settings the dialog writes, in the order of OtherSetting.
QStringList fiveSettings(const ProjectSettings &s)
{
    // AChoiceWritesOnlyItsSetting uses the numeric value of OtherSetting as a position in this
    // list, so an entry moved here would make it compare the wrong setting.
    return {s.Edit_VCDSVCDDVD_zhishi, s.Edit_huanmian_zhiliang, s.LandscapeCropSetting, s.PortraitCropSetting,
            s.TextOutlineSetting};
}

TEST(OtherSettingsTest, GroupsAndTheirOptions)
{
    // The two crop groups store their visible text as the value, while the others store a separate
    // word. Rewording a crop option on screen must therefore leave its stored value alone, or the
    // two have to be told apart first.
    const struct {
        OtherSetting setting;
        const char *title;
        const char *texts[2];
        const char *values[2];
        // Index into texts and values. Picture quality is the one group here that starts at its
        // second option.
        int defaultOption;
    } cases[] = {
        {OtherSetting::TelevisionSystem, "电视制式", {"PAL制式", "NTSC制式"}, {"PAL", "NTSC"}, 0},
        {OtherSetting::PictureQuality, "画面质量", {"一般画质", "高清画质"}, {"yiban_huazhi", "gaoqing_huazhi"}, 1},
        {OtherSetting::LandscapeCrop,
         "导入照片时，对横照片的剪裁效果   (支持单张照片模板效果)",
         {"横照片剪裁成全屏效果", "横照片剪裁成模板特效默认效果"},
         {"横照片剪裁成全屏效果", "横照片剪裁成模板特效默认效果"},
         0},
        {OtherSetting::PortraitCrop,
         "导入照片时，对竖照片的剪裁效果   (支持单张照片模板效果)",
         {"竖照片剪裁成局部放大效果", "竖照片使用模板特效默认效果"},
         {"竖照片剪裁成局部放大效果", "竖照片使用模板特效默认效果"},
         0},
        {OtherSetting::TextOutline,
         "歌词、卡拉OK和字幕文字   (深色描边让文字在浅色画面上也看得清)",
         {"文字加深色描边", "文字不加描边"},
         {"wenzi_miaobian", "wenzi_wu_miaobian"},
         0},
    };
    const QList<OtherSettingGroup> groups = OtherSettingGroups();
    // The loop below indexes the list up to 4, so a wrong size has to end the test here.
    ASSERT_EQ(groups.size(), 5);
    const ProjectSettings defaults;
    for (int g = 0; g < 5; ++g) {
        const auto &c = cases[g];
        SCOPED_TRACE(c.title);
        EXPECT_EQ(groups[g].setting, c.setting);
        // A group must be the same whether it is found by its position or by its setting.
        EXPECT_EQ(OtherSettingGroupOf(c.setting).setting, c.setting);
        EXPECT_EQ(OtherSettingGroupOf(c.setting).title, QString::fromUtf8(c.title));
        EXPECT_EQ(groups[g].title, QString::fromUtf8(c.title));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(groups[g].options[i].text, QString::fromUtf8(c.texts[i]));
            EXPECT_EQ(groups[g].options[i].value, QString::fromUtf8(c.values[i]));
        }
        // For picture quality a fresh project must give index 1 and the text "gaoqing_huazhi".
        EXPECT_EQ(OtherSettingOptionIndex(defaults, c.setting), c.defaultOption);
        EXPECT_EQ(OtherSettingValue(defaults, c.setting), QString::fromUtf8(c.values[c.defaultOption]));
    }
}

// Each choice writes its own setting and leaves the other four as they were;
// in particular a crop option never touches the television system.
TEST(OtherSettingsTest, AChoiceWritesOnlyItsSetting)
{
    for (const OtherSettingGroup &group : OtherSettingGroups()) {
        SCOPED_TRACE(group.title.toStdString());
        // The shared settings have the values 0 to 4, which makes the enum value usable as the
        // position in fiveSettings.
        const int slot = static_cast<int>(group.setting);
        ProjectSettings settings;
        settings.Edit_VCDSVCDDVD_zhishi = QStringLiteral("NTSC");  // not the default, to see it kept
        // The order 1, 0, 1 changes the value in both directions whatever the group starts at. For
        // picture quality, which starts at 1, the first choice changes nothing and the next two
        // do.
        for (int option : {1, 0, 1}) {
            QStringList expected = fiveSettings(settings);
            // The list is taken before the choice and only this slot is replaced, so one
            // comparison shows both that the setting was written and that the other four were not.
            expected[slot] = group.options[option].value;
            ASSERT_TRUE(ChooseOtherSetting(settings, group.setting, option));
            EXPECT_EQ(fiveSettings(settings), expected);
            EXPECT_EQ(OtherSettingOptionIndex(settings, group.setting), option);
        }
        const QStringList before = fiveSettings(settings);
        // Valid options are 0 and 1. The indexes just outside on either side are refused, and a
        // refused choice must write nothing.
        EXPECT_FALSE(ChooseOtherSetting(settings, group.setting, 2));
        EXPECT_FALSE(ChooseOtherSetting(settings, group.setting, -1));
        EXPECT_EQ(fiveSettings(settings), before);
    }
    ProjectSettings odd;
    odd.Edit_huanmian_zhiliang = QStringLiteral("chaoqing");
    // A stored text that matches no option gives -1, not the default, so the result must be
    // checked before it is used as an index.
    EXPECT_EQ(OtherSettingOptionIndex(odd, OtherSetting::PictureQuality), -1);
}

// The outline is on by default and only the "文字不加描边" value turns it off.
TEST(OtherSettingsTest, TextOutlineIsOnUnlessTurnedOff)
{
    ProjectSettings settings;
    EXPECT_TRUE(TextOutlineOn(settings));
    // Going through the option index ties option 1 of the dialog to the value that TextOutlineOn
    // reads.
    ASSERT_TRUE(ChooseOtherSetting(settings, OtherSetting::TextOutline, 1));
    EXPECT_FALSE(TextOutlineOn(settings));
    ASSERT_TRUE(ChooseOtherSetting(settings, OtherSetting::TextOutline, 0));
    EXPECT_TRUE(TextOutlineOn(settings));
}

// The Lite dialog adds the album format after the five shared groups; it
// starts at "DVD视频（可转码）", and only "MP4" makes the album step write MP4.
TEST(OtherSettingsTest, LiteAlbumFormatGroup)
{
    EXPECT_EQ(OtherSettingGroups(Edition::Professional).size(), 5);
    const QList<OtherSettingGroup> lite = OtherSettingGroups(Edition::Lite);
    ASSERT_EQ(lite.size(), 6);
    // The extra group comes last, so the positions of the shared groups hold in both editions.
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(lite[g].setting, OtherSettingGroups()[g].setting);
    const OtherSettingGroup &format = lite.last();
    EXPECT_EQ(format.setting, OtherSetting::AlbumFormat);
    // The lookup by setting takes no edition and still finds the group that only Lite shows.
    EXPECT_EQ(OtherSettingGroupOf(OtherSetting::AlbumFormat).title, QStringLiteral("相册格式"));
    EXPECT_EQ(format.options[0].text, QStringLiteral("DVD视频（可转码）"));
    EXPECT_EQ(format.options[0].value, QStringLiteral("DVD"));
    EXPECT_EQ(format.options[1].text, QStringLiteral("MP4高清视频"));
    EXPECT_EQ(format.options[1].value, QStringLiteral("MP4"));

    ProjectSettings settings;
    EXPECT_EQ(settings.AlbumFormatSetting, QStringLiteral("DVD"));
    EXPECT_EQ(OtherSettingOptionIndex(settings, OtherSetting::AlbumFormat), 0);
    EXPECT_FALSE(Mp4AlbumFormatChosen(settings));
    // Taken before the format changes, to show that choosing MP4 leaves the shared settings alone.
    const QStringList others = fiveSettings(settings);
    ASSERT_TRUE(ChooseOtherSetting(settings, OtherSetting::AlbumFormat, 1));
    EXPECT_EQ(settings.AlbumFormatSetting, QStringLiteral("MP4"));
    EXPECT_TRUE(Mp4AlbumFormatChosen(settings));
    EXPECT_EQ(fiveSettings(settings), others);
    // Choosing the MP4 format does not touch the codec, which is a setting of its own.
    EXPECT_EQ(settings.Mp4VideoCodecSetting, QStringLiteral("H.264"));
    ASSERT_TRUE(ChooseOtherSetting(settings, OtherSetting::AlbumFormat, 0));
    EXPECT_FALSE(Mp4AlbumFormatChosen(settings));
    // The comparison is exact: a lower-case "mp4" does not count as MP4.
    settings.AlbumFormatSetting = QStringLiteral("mp4");
    EXPECT_FALSE(Mp4AlbumFormatChosen(settings));
}

// The codec setting starts at H.264; anything but "H.265" reads as H.264.
TEST(Mp4CodecSettingTest, StoredNamesAndTheirCodec)
{
    ProjectSettings settings;
    EXPECT_EQ(settings.Mp4VideoCodecSetting, QStringLiteral("H.264"));
    // The lower-case and the empty row show that the name is matched exactly and that an unknown
    // or missing one is not an error.
    const struct {
        const char *stored;
        AlbumVideoCodec codec;
    } cases[] = {{"H.264", AlbumVideoCodec::H264}, {"H.265", AlbumVideoCodec::H265}, {"h.265", AlbumVideoCodec::H264}, {"", AlbumVideoCodec::H264}};
    for (const auto &c : cases) {
        settings.Mp4VideoCodecSetting = QString::fromUtf8(c.stored);
        EXPECT_EQ(Mp4CodecSetting(settings), c.codec) << c.stored;
    }
    // H.265 comes first because the loop above leaves an empty text, which already reads as H.264.
    // Each pass thus has to change what is read.
    for (AlbumVideoCodec codec : {AlbumVideoCodec::H265, AlbumVideoCodec::H264}) {
        SetMp4CodecSetting(settings, codec);
        EXPECT_EQ(settings.Mp4VideoCodecSetting, Mp4CodecName(codec));
        EXPECT_EQ(Mp4CodecSetting(settings), codec);
    }
    EXPECT_EQ(Mp4CodecName(AlbumVideoCodec::H264), QStringLiteral("H.264"));
    EXPECT_EQ(Mp4CodecName(AlbumVideoCodec::H265), QStringLiteral("H.265"));
}

}  // namespace
}  // namespace album
