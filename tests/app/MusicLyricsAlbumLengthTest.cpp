// The album length window "相册时长" from the main command "相册长度".

#include "MusicLyricsWindowSupport.h"

#include "app/frame/SkinMark.h"
#include "app/common/InformationColumnView.h"
#include "app/music_lyrics/AlbumLengthDialog.h"
#include "app/music_lyrics/AlbumLengthKeeper.h"
#include "core/music_lyrics/style/AlbumLength.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

constexpr int kAlbumLengthLine = 4;  // "相册长度:" in the information column

// The fields are compared together by the defaulted operator==, so one EXPECT_EQ covers the four
// marks. The tests fill them by position: {true, false, true, false} reads as photos followed,
// music not, music looped, pictures not.
struct ChoicesShown {
    bool followPhotos, followMusic, loopMusic, loopPictures;
    bool operator==(const ChoicesShown &) const = default;
};

ChoicesShown shown(const AlbumLengthDialog &dialog)
{
    return {dialog.followPhotosButton()->isChecked(), dialog.followMusicButton()->isChecked(),
            dialog.loopMusicBox()->isChecked(), dialog.loopPicturesBox()->isChecked()};
}

// The click lands 8 pixels from the left edge at half height, not in the middle: Qt's check boxes
// and radio buttons react on the indicator and label, so a click in the centre of a button
// stretched wider than its text could miss.
void clickChoice(QAbstractButton *choice) { QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2)); }

// Opens the window from its command and runs `act` on it once; the close mark closes it.
void openAlbumLength(TForm1 &window, const std::function<void(AlbumLengthDialog &)> &act)
{
    bool acted = false;
    // The answerer must exist before the command button is clicked, because the handler has to
    // have run by the time the click returns and `acted` is checked.
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<AlbumLengthDialog *>(modal);
        if (!dialog || acted)
            return false;
        acted = true;
        act(*dialog);
        QTest::mouseClick(dialog->closeMark(), Qt::LeftButton);
        return true;
    });
    // Both expectations after this click matter: `acted` catches a window that never opened, and
    // the empty message list catches an unexpected message in its place.
    QTest::mouseClick(window.commandButton(MainCommand::AlbumLength), Qt::LeftButton);
    EXPECT_TRUE(acted);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('|')).toStdString();
}

TEST(MusicLyricsAlbumLengthTest, EveryChoiceTakesEffectAtOnce)
{
    MainWindowFixture f(Edition::Professional);
    TForm1 &window = *f.window;
    addSongs(f, {QStringLiteral("春天")});
    Project &project = window.project();
    project.settings.Edit_tongbu_shezhi = kFollowMusic;
    // The setting was written straight into the project, so a status tick is run before the
    // information column is read.
    window.statusTick();
    ASSERT_EQ(window.informationColumn()->lineText(kAlbumLengthLine), QStringLiteral("相册长度:音乐为准"));
    // This is a reference, not a copy, so the checks inside the open window read the choices as
    // each click leaves them.
    const AlbumLengthChoices &choices = albumLengthChoices(window.context());

    openAlbumLength(window, [&](AlbumLengthDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("TForm2"));
        EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("相册时长"));
        EXPECT_TRUE(dialog.findChildren<QPushButton *>().isEmpty()) << "no confirm button";
        // The window opens on the photos although the setting still says kFollowMusic: the opening
        // marks do not come from the setting.
        EXPECT_EQ(shown(dialog), (ChoicesShown{true, false, false, false}));

        clickChoice(dialog.followMusicButton());
        EXPECT_TRUE(choices.followMusic);
        EXPECT_FALSE(choices.followPhotos);
        EXPECT_EQ(project.settings.Edit_tongbu_shezhi, kFollowMusic);
        clickChoice(dialog.loopMusicBox());
        clickChoice(dialog.loopPicturesBox());
        EXPECT_TRUE(choices.loopMusic);
        EXPECT_TRUE(choices.loopPictures);

        // Back to the photos: the setting is written and the picture loop unchecked, before closing.
        clickChoice(dialog.followPhotosButton());
        EXPECT_EQ(project.settings.Edit_tongbu_shezhi, kFollowPhotos);
        // Loop music was checked before the switch and survives it, while loop pictures is
        // cleared, which gives {true, false, true, false}.
        EXPECT_EQ(shown(dialog), (ChoicesShown{true, false, true, false}));
        EXPECT_FALSE(choices.loopPictures);
        EXPECT_EQ(window.informationColumn()->lineText(kAlbumLengthLine), QStringLiteral("相册长度:相片为准"));
    });

    // With a song in the album the window opens as it was left.
    openAlbumLength(window, [&](AlbumLengthDialog &dialog) {
        EXPECT_EQ(shown(dialog), (ChoicesShown{true, false, true, false}));
        clickChoice(dialog.followMusicButton());
    });
    // Music followed and music looped are now both set, so the deletion below has two values to
    // turn back and one, followPhotos, to restore.
    EXPECT_TRUE(choices.followMusic);

    // Deleting every song returns the choices to their defaults.
    QList<ConfirmationSeen> seen;
    {
        ModalAnswerer answerer(answerConfirmations(true, seen));
        clickAreaButton(window, ContentArea::Music, QStringLiteral("全删"));
    }
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].question, QStringLiteral("确定删除全部音乐文件吗？"));
    EXPECT_TRUE(project.MusicTable.isEmpty());
    EXPECT_TRUE(choices.followPhotos);
    EXPECT_FALSE(choices.followMusic);
    EXPECT_FALSE(choices.loopMusic);
}

TEST(MusicLyricsAlbumLengthTest, WithoutSongsItOpensAtItsDefaults)
{
    MainWindowFixture f(Edition::Lite);
    TForm1 &window = *f.window;
    AlbumLengthChoices &choices = albumLengthChoices(window.context());
    // Each value is the opposite of the default {true, false, false, false}. With no songs in the
    // project, opening the window must overwrite the four of them; the handler itself clicks no
    // choice.
    choices = {false, true, true, true};
    openAlbumLength(window, [&](AlbumLengthDialog &dialog) {
        EXPECT_EQ(shown(dialog), (ChoicesShown{true, false, false, false}));
    });
    EXPECT_TRUE(choices.followPhotos);
    EXPECT_FALSE(choices.loopPictures);
    EXPECT_EQ(window.project().settings.Edit_tongbu_shezhi, kFollowPhotos);
}

}  // namespace
