/*
 * Checks the clock text of a position in milliseconds and the two guards for clicking a karaoke
 * script and playing its preview, each of which refuses by returning false and leaving one message
 * in the notifier.
 */
#include "MusicFixture.h"

#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/music_lyrics/karaoke/KaraokeWindowRules.h"

namespace album {
namespace {

using namespace album::test;

TEST(KaraokeClock, HoursMinutesAndSecondsOfTwoDigits)
{
    struct Case {
        qint64 ms;
        const char *text;
    };
    // Milliseconds are cut off, not rounded: 3723999 is still 01:02:03.
    for (const Case c : {Case{3723000, "01:02:03"}, Case{3723999, "01:02:03"}, Case{0, "00:00:00"},
                         Case{59999, "00:00:59"}, Case{605000, "00:10:05"}, Case{36000000, "10:00:00"}})
        EXPECT_EQ(KaraokeClockText(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

class KaraokeWindowRulesTest : public MusicFixture {};

TEST_F(KaraokeWindowRulesTest, ClickingAndPlayingNeedTheirChoices)
{
    // With nothing imported, the message about the missing import comes first, although row 0
    // would also be out of range.
    EXPECT_FALSE(CanClickKaraokeScript(project, 0, notifier));
    writeFile(dir.at("a.ksc"));
    ImportKaraokeScripts(project, {dir.at("a.ksc")}, notifier);
    EXPECT_FALSE(CanClickKaraokeScript(project, -1, notifier));
    EXPECT_FALSE(CanClickKaraokeScript(project, 1, notifier));
    EXPECT_TRUE(CanClickKaraokeScript(project, 0, notifier));
    // Three refusals gave three messages, so the accepted row 0 added none.
    EXPECT_EQ(notifier.messages, (QStringList{QStringLiteral("没有导入卡拉OK歌词！"), QStringLiteral("没有选中卡拉OK歌词！"),
                                              QStringLiteral("没有选中卡拉OK歌词！")}));

    notifier.messages.clear();
    EXPECT_FALSE(CanPlayKaraokePreview(false, true, notifier));
    // With both missing, only the music file is reported, as it is tested before the lyrics.
    EXPECT_FALSE(CanPlayKaraokePreview(false, false, notifier));
    EXPECT_FALSE(CanPlayKaraokePreview(true, false, notifier));
    EXPECT_TRUE(CanPlayKaraokePreview(true, true, notifier));
    EXPECT_EQ(notifier.messages, (QStringList{QStringLiteral("没有选择音乐文件！"), QStringLiteral("没有选择音乐文件！"),
                                              QStringLiteral("没有导入卡拉OK歌词文件！")}));
}

}  // namespace
}  // namespace album
