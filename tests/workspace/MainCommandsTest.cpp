/*
 * These tests pin the fixed tables and small state rules behind the main window: commands,
 * captions, hints and menus for each edition, the album wizard's steps, switching between content
 * areas, and the rectangles cut from the skin sheets. They call plain functions directly, so no
 * window is created. Most compare what comes back with literal values, often joined into one
 * string so that order and count are checked together with the text. The area switching test
 * instead carries one state object through a series of calls, where each check depends on the
 * calls before it.
 */
#include "core/project/ProjectSettings.h"
#include "core/workspace/AlbumWizard.h"
#include "core/workspace/MainCommands.h"
#include "core/workspace/MainWindowState.h"
#include "core/workspace/SkinSlices.h"

#include <gtest/gtest.h>

#include <set>

using namespace album;

namespace {

// The same edition goes to both calls, because mainCommands picks the commands and their order
// while mainCommandInfo picks the wording.
QStringList captions(Edition edition)
{
    QStringList list;
    for (MainCommand command : mainCommands(edition))
        list << mainCommandInfo(command, edition).caption;
    return list;
}

TEST(MainCommandsTest, EachEditionsCommandsInTheirOrder)
{
    // One comparison of the joined string covers caption, order and count: a missing, extra or
    // swapped command changes the text.
    EXPECT_EQ(captions(Edition::Lite).join(QLatin1Char(',')),
              QStringLiteral("添加相片,添加音乐,添加歌词,相册长度,文字特效,相片剪裁,模板管理,其它设置,开始制作相册"));
    EXPECT_EQ(captions(Edition::Professional).join(QLatin1Char(',')),
              QStringLiteral("添加相片,添加音乐,添加歌词,相册长度,文字特效,画面特效,卡拉OK设置,相片剪裁,模板管理,"
                             "其它设置,片头视频,歌词/图片/视频软件,VCD,SVCD,DVD,AVI,MP4,序列图,帮助文件"));
}

TEST(MainCommandsTest, ExactlyTheProductionCropAndTemplateCommandsNeedPhotos)
{
    std::set<MainCommand> needing;
    // Walks the enum by number, so it relies on the values running without gaps from 0 to
    // MakeAlbum. A command numbered after MakeAlbum would not be checked until this bound is
    // moved.
    for (int i = 0; i <= int(MainCommand::MakeAlbum); ++i) {
        const auto command = MainCommand(i);
        if (mainCommandInfo(command, Edition::Professional).needsPhotos)
            needing.insert(command);
    }
    const std::set<MainCommand> expected = {MainCommand::CropPhotos, MainCommand::ManageTemplates, MainCommand::Vcd,
                                            MainCommand::Svcd,       MainCommand::Dvd,             MainCommand::Avi,
                                            MainCommand::Mp4,        MainCommand::PictureSequence};
    // Set equality works both ways: it fails when a listed command loses its photo requirement and
    // also when another command gains one.
    EXPECT_EQ(needing, expected);
    // "开始制作相册" leaves the check to the DVD production it starts.
    EXPECT_FALSE(mainCommandInfo(MainCommand::MakeAlbum, Edition::Lite).needsPhotos);
}

TEST(MainCommandsTest, HoverTextsAndEditionCaptions)
{
    EXPECT_EQ(mainCommandInfo(MainCommand::AlbumLength, Edition::Lite).hoverText,
              QStringLiteral("两种同步：以相册长度为准,以音乐长度为准"));
    EXPECT_EQ(mainCommandInfo(MainCommand::Dvd, Edition::Professional).hoverText,
              QStringLiteral("画面效果最高达到1920*1080"));
    EXPECT_EQ(mainCommandInfo(MainCommand::Mp4, Edition::Professional).hoverText,
              QStringLiteral("MP4高清视频：H.264编码，最高3840*2160，电脑、手机、电视都能播放"));
    EXPECT_TRUE(mainCommandInfo(MainCommand::KaraokeSettings, Edition::Professional).hoverText.isEmpty());
    // This caption is not in the Lite list tested above, so mainCommandInfo has to answer for
    // commands an edition does not offer in mainCommands.
    EXPECT_EQ(mainCommandInfo(MainCommand::CompanionSoftware, Edition::Lite).caption, QStringLiteral("赠送软件"));
    EXPECT_EQ(bottomLabels(Edition::Lite)[0].caption, QStringLiteral("相片图标"));
    EXPECT_EQ(bottomLabels(Edition::Professional)[0].caption, QStringLiteral("相片区域"));
    EXPECT_EQ(bottomLabels(Edition::Lite)[5].caption, QStringLiteral("相册向导"));
    EXPECT_EQ(bottomLabels(Edition::Professional)[5].caption, QStringLiteral("网站模板"));
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        // ASSERT ends the test on a wrong size, so the AlbumPreview index below is used only on a
        // list of full length.
        ASSERT_EQ(bottomLabels(edition).size(), kBottomLabelCount);
        EXPECT_EQ(bottomLabels(edition)[int(BottomLabel::AlbumPreview)].caption, QStringLiteral("预览相册"));
        EXPECT_TRUE(bottomLabels(edition)[int(BottomLabel::AlbumPreview)].hoverText.contains(QStringLiteral("F5")));
    }
    EXPECT_EQ(titleMarkHoverText(TitleMark::Restore), QStringLiteral("窗体放大"));
}

TEST(MainCommandsTest, AreaButtonsAndMenusWithSeparators)
{
    EXPECT_EQ(areaButtons(ContentArea::Photos).size(), 4);
    EXPECT_EQ(areaButtons(ContentArea::Music).size(), 9);
    EXPECT_EQ(areaButtons(ContentArea::Lyrics).size(), 10);
    const struct {
        ContentArea area;
        const char *entries;
    } menus[] = {
        {ContentArea::Photos, "删除相片,全部删除,-,相片剪裁,-,图标格式,列表格式,-,预览效果"},
        {ContentArea::Music, "删除音乐,全部删除,-,手动绑定,自动绑定,-,手动解绑,全部解绑,-,图标格式,列表格式,-,音乐预览"},
        {ContentArea::Lyrics,
         "删除歌词,全部删除,-,手动绑定,自动绑定,-,手动解绑,全部解绑,-,图标格式,列表格式,-,歌词设置,-,歌词预览"},
    };
    for (const auto &m : menus) {
        QStringList entries;
        // A separator is an entry with an empty caption. It is written as "-" here so that its
        // position is compared too; the photo menu gives nine entries, three of them separators.
        for (const AreaCommandInfo &entry : areaMenu(m.area))
            entries << (entry.caption.isEmpty() ? QStringLiteral("-") : entry.caption);
        // The expected entries are plain char literals, so they must reach the program as UTF-8
        // bytes for this conversion to restore the Chinese text.
        EXPECT_EQ(entries.join(QLatin1Char(',')), QString::fromUtf8(m.entries));
    }
}

TEST(AlbumWizardTest, ButtonsStepsAndDispatch)
{
    const QVector<WizardButton> lite = wizardButtons(Edition::Lite);
    const QVector<WizardButton> pro = wizardButtons(Edition::Professional);
    ASSERT_EQ(lite.size(), 4);
    // The blanks inside and after the caption are part of the expected value; trimming the caption
    // would fail here.
    EXPECT_EQ(lite[0].caption, QStringLiteral("第一步： 添加相片   "));
    EXPECT_EQ(lite[3].caption, QStringLiteral("第四步：生成视频相册"));
    EXPECT_EQ(pro[3].caption, QStringLiteral("第四步：制作DVD相册"));
    EXPECT_EQ(lite[1].hint, QStringLiteral("此步骤也可以不添加音乐"));
    for (const WizardButton &button : pro)
        EXPECT_TRUE(button.hint.isEmpty());
    EXPECT_TRUE(wizardFootnote(Edition::Professional).isEmpty());
    EXPECT_FALSE(wizardFootnote(Edition::Lite).isEmpty());

    const std::pair<QString, MainCommand> steps[] = {{WizardStep::AddPhotos, MainCommand::AddPhotos},
                                                     {WizardStep::AddMusic, MainCommand::AddMusic},
                                                     {WizardStep::AddLyrics, MainCommand::AddLyrics},
                                                     {WizardStep::MakeDvd, MainCommand::Dvd}};
    for (const auto &[word, command] : steps) {
        // The check must come before the dereference below, since reading an empty optional is
        // undefined.
        ASSERT_TRUE(wizardStepCommand(word).has_value()) << word.toStdString();
        EXPECT_EQ(*wizardStepCommand(word), command);
    }
    // An empty or unknown word gives no command at all, not a default one.
    EXPECT_FALSE(wizardStepCommand(QString()).has_value());
    EXPECT_FALSE(wizardStepCommand(QStringLiteral("xiangce_xiangdao")).has_value());
}

// The Lite album format "MP4高清视频" turns the album step, and only it, into
// the MP4 album; the Professional edition keeps its DVD step whatever the
// setting holds.
TEST(AlbumWizardTest, TheLiteAlbumFormatChoosesTheAlbumStepsCommand)
{
    ProjectSettings dvd;
    ProjectSettings mp4;
    mp4.AlbumFormatSetting = QStringLiteral("MP4");
    ProjectSettings odd;
    // The format word is matched with its case: "mp4" is not "MP4", so the case using this object
    // expects the DVD command.
    odd.AlbumFormatSetting = QStringLiteral("mp4");
    const struct {
        const char *what;
        QString step;
        Edition edition;
        // A reference, so the three settings objects above must outlive the table.
        const ProjectSettings &settings;
        std::optional<MainCommand> expected;
    } cases[] = {
        {"lite dvd", WizardStep::MakeDvd, Edition::Lite, dvd, MainCommand::Dvd},
        {"lite mp4", WizardStep::MakeDvd, Edition::Lite, mp4, MainCommand::Mp4},
        {"lite unknown format", WizardStep::MakeDvd, Edition::Lite, odd, MainCommand::Dvd},
        {"pro mp4", WizardStep::MakeDvd, Edition::Professional, mp4, MainCommand::Dvd},
        {"lite mp4, photos step", WizardStep::AddPhotos, Edition::Lite, mp4, MainCommand::AddPhotos},
        {"lite mp4, no step", QString(), Edition::Lite, mp4, std::nullopt},
    };
    // Comparing optionals covers the missing command as well: with an empty step the result must
    // be nullopt even though the format is MP4.
    for (const auto &c : cases)
        EXPECT_EQ(wizardStepCommand(c.step, c.edition, c.settings), c.expected) << c.what;
}

TEST(MainWindowStateTest, AreaSwitchingKeepsThePhotoViewFlag)
{
    MainWindowState state;
    state.Edit_xiangpian_down_id = QStringLiteral("2");
    showAreaList(state, ContentArea::Photos);
    EXPECT_EQ(state.Edit_tubiao_liebiao, QStringLiteral("liebiao"));
    EXPECT_TRUE(state.listShowing);

    // The music area: the photo flag stays "liebiao", the selected photo goes.
    switchArea(state, ContentArea::Music);
    EXPECT_EQ(state.area, ContentArea::Music);
    EXPECT_FALSE(state.listShowing);
    EXPECT_EQ(state.Edit_tubiao_liebiao, QStringLiteral("liebiao"));
    EXPECT_EQ(state.Edit_xiangpian_down_id, QStringLiteral("wu"));

    // Back to photos: the tile grid shows, the flag is still as it was.
    state.Edit_xiangpian_down_id = QStringLiteral("1");
    // The id was set to "1" just before, so this shows that switching to photos keeps a selection,
    // whereas switching to music replaced it with "wu".
    switchArea(state, ContentArea::Photos);
    // What is on screen and the stored flag are separate: tiles show although the flag still says
    // "liebiao".
    EXPECT_FALSE(state.listShowing);
    EXPECT_EQ(state.Edit_tubiao_liebiao, QStringLiteral("liebiao"));
    EXPECT_EQ(state.Edit_xiangpian_down_id, QStringLiteral("1"));

    // Moves the flag to "tubiao" first; if the lyrics list call below wrote to it, the value would
    // turn back to "liebiao" and be noticed.
    showAreaTiles(state, ContentArea::Photos);
    EXPECT_EQ(state.Edit_tubiao_liebiao, QStringLiteral("tubiao"));
    // The lyrics list leaves the photo flag alone.
    showAreaList(state, ContentArea::Lyrics);
    EXPECT_EQ(state.Edit_tubiao_liebiao, QStringLiteral("tubiao"));
}

TEST(MainWindowStateTest, RowZoneOfAnArea)
{
    const QSize area(880, 550);
    EXPECT_TRUE(insideRowZone({10, 22}, area));
    // The far edges count as inside: x = 880 and y = 550 are accepted, one pixel beyond what
    // QRect(0, 0, 880, 550) would contain.
    EXPECT_TRUE(insideRowZone({880, 550}, area));
    EXPECT_FALSE(insideRowZone({10, 21}, area));  // the button row
    EXPECT_FALSE(insideRowZone({-1, 100}, area));
    EXPECT_FALSE(insideRowZone({881, 100}, area));
    EXPECT_FALSE(insideRowZone({10, 551}, area));
}

TEST(SkinSlicesTest, SlicesLieInsideTheirSheets)
{
    EXPECT_EQ(skinSliceRect(SkinSlice::TitleLeft), QRect(4, 2, 330, 57));
    EXPECT_EQ(skinSliceRect(SkinSlice::CloseMark), QRect(855, 2, 44, 57));
    EXPECT_EQ(skinSliceRect(SkinSlice::Bar), QRect(200, 635, 550, 40));
    EXPECT_EQ(skinSliceRect(SkinSlice::DialogClose), QRect(857, 0, 42, 37));
    EXPECT_EQ(skinSliceRect(SkinSlice::DialogBottom), QRect(0, 670, 50, 5));
    // The strip starts at the given x and runs to 899 (200 + 699), the same right edge as
    // CloseMark (855 + 44).
    EXPECT_EQ(skinBarStrip(200), QRect(200, 635, 699, 40));
    const QRect sheet(QPoint(0, 0), kSkinSheetSize);
    // The cast again needs values without gaps, and slices numbered after DialogBottomSource are
    // not covered. QRect::contains is false for a null rectangle, so a slice with no rectangle set
    // fails as well.
    for (int i = 0; i <= int(SkinSlice::DialogBottomSource); ++i)
        EXPECT_TRUE(sheet.contains(skinSliceRect(SkinSlice(i)))) << i;
}

}  // namespace
