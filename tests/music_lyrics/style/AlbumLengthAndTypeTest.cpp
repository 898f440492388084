/*
 * Checks two choices for the whole album: whether photos or music set its length, and which kinds
 * of lyrics are drawn. The length choice lives in two places, the window's check boxes in
 * AlbumLengthChoices and the mode text in the project settings. The lyrics type is kept only as a
 * settings text, which the two drawing questions read back.
 */
#include "MusicFixture.h"

#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/music_lyrics/karaoke/LyricsType.h"
#include "core/music_lyrics/style/AlbumLength.h"

namespace album {
namespace {

using namespace album::test;

class AlbumLengthTest : public MusicFixture {};

TEST_F(AlbumLengthTest, WindowDefaultsWithoutSongsAndKeepsChoicesWithSongs)
{
    AlbumLengthChoices choices;
    ChooseFollowMusic(choices);
    choices.loopPictures = true;
    // Without songs, opening the window falls back to photos and clears the picture loop, even
    // though music was chosen just before.
    OpenAlbumLength(project, choices);
    EXPECT_TRUE(choices.followPhotos);
    EXPECT_FALSE(choices.followMusic);
    EXPECT_FALSE(choices.loopPictures);

    addSongs(1);
    ChooseFollowMusic(choices);
    choices.loopMusic = true;
    choices.loopPictures = true;
    OpenAlbumLength(project, choices);
    EXPECT_TRUE(choices.followMusic);
    EXPECT_TRUE(choices.loopMusic);
    EXPECT_EQ(project.settings.Edit_tongbu_shezhi, "sui_zhaopian_tongbu") << "no choice but photos sets the mode";

    // ChooseFollowMusic is not given the settings, so the test writes the music mode itself to
    // give ChooseFollowPhotos something to change.
    project.settings.Edit_tongbu_shezhi = QStringLiteral("sui_yinyue_tongbu");
    EXPECT_EQ(AlbumLengthSummary(project.settings), QStringLiteral("音乐为准"));
    ChooseFollowPhotos(project.settings, choices);
    EXPECT_EQ(project.settings.Edit_tongbu_shezhi, "sui_zhaopian_tongbu");
    EXPECT_EQ(AlbumLengthSummary(project.settings), QStringLiteral("相片为准"));
    EXPECT_TRUE(choices.followPhotos);
    EXPECT_FALSE(choices.followMusic);
    EXPECT_FALSE(choices.loopPictures);
    EXPECT_TRUE(choices.loopMusic) << "only the picture loop is unchecked";
}

TEST_F(AlbumLengthTest, LyricsTypeChoiceDecidesWhatProductionDraws)
{
    EXPECT_FALSE(NeedsLyricsTypeChoice(project));
    addSongs(1);
    EXPECT_FALSE(NeedsLyricsTypeChoice(project));
    ImportKaraokeScripts(project, {dir.at("k.ksc")}, notifier);  // missing: not added
    EXPECT_FALSE(NeedsLyricsTypeChoice(project));
    writeFile(dir.at("k.ksc"));
    ImportKaraokeScripts(project, {dir.at("k.ksc")}, notifier);
    // One song and one imported script are enough to need the choice; no LRC lyrics were added.
    EXPECT_TRUE(NeedsLyricsTypeChoice(project));

    struct Case {
        LyricsType type;
        const char *setting;
        bool lrc;
        bool karaoke;
    };
    for (const Case c : {Case{LyricsType::Lrc, "shiyong_lrc", true, false},
                         Case{LyricsType::Karaoke, "shiyong_ksc", false, true},
                         Case{LyricsType::Both, "shiyong_lrcksc", true, true}}) {
        ChooseLyricsType(project.settings, c.type);
        EXPECT_EQ(project.settings.Edit1_shiyong_lrc_or_ksc, QString::fromLatin1(c.setting));
        EXPECT_EQ(DrawsLrcLyrics(project.settings), c.lrc) << c.setting;
        EXPECT_EQ(DrawsKaraokeLyrics(project.settings), c.karaoke) << c.setting;
    }
    // Karaoke is set first so that the reset has a different value to replace; resetting means
    // both types.
    ChooseLyricsType(project.settings, LyricsType::Karaoke);
    ResetLyricsTypeChoice(project.settings);
    EXPECT_EQ(project.settings.Edit1_shiyong_lrc_or_ksc, "shiyong_lrcksc");
}

}  // namespace
}  // namespace album
