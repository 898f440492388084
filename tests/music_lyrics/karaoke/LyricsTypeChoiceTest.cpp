#include "core/music_lyrics/karaoke/LyricsType.h"
#include "core/project/ProjectSettings.h"

#include <gtest/gtest.h>

namespace album {
namespace {

// The window's three choices: their order, texts and the setting each stands for.
TEST(LyricsTypeChoiceTest, ChoicesReadBackFromTheSetting)
{
    const struct {
        LyricsType type;
        const char *caption;
        const char *setting;
    } cases[] = {{LyricsType::Lrc, "使用LRC歌词", "shiyong_lrc"},
                 {LyricsType::Karaoke, "使用卡拉OK歌词", "shiyong_ksc"},
                 {LyricsType::Both, "两种歌词都使用", "shiyong_lrcksc"}};
    ASSERT_EQ(LyricsTypes().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(LyricsTypes()[i], c.type);
        EXPECT_EQ(LyricsTypeCaption(c.type), QString::fromUtf8(c.caption));
        ProjectSettings settings;
        ChooseLyricsType(settings, c.type);
        EXPECT_EQ(settings.Edit1_shiyong_lrc_or_ksc, QLatin1String(c.setting));
        EXPECT_EQ(LyricsTypeOf(settings), c.type);
    }
    // Production draws both kinds for any other text, so the window shows "both" for it.
    ProjectSettings odd;
    odd.Edit1_shiyong_lrc_or_ksc = QStringLiteral("shiyong_LRC");
    EXPECT_EQ(LyricsTypeOf(odd), LyricsType::Both);
    EXPECT_TRUE(DrawsLrcLyrics(odd));
    EXPECT_TRUE(DrawsKaraokeLyrics(odd));
    EXPECT_EQ(LyricsTypeNote(),
              QStringLiteral("说明：检测到已经添加了 LRC 歌词文件和卡拉OK歌词文件，选择后，点[确定]按钮开始制作"));
}

}  // namespace
}  // namespace album
