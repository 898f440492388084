/*
 * Checks the dialog that asks which kinds of lyrics to use and keeps the answer as a word in the
 * project settings. That setting is written at two moments: by the time the dialog is shown it has
 * been reset to "shiyong_lrcksc", and "确定" then stores the chosen word. The value seen before "确定"
 * is therefore the reset one, not the one a test passed to open().
 */
#include "app/music_lyrics/LyricsTypeDialog.h"

#include "DialogFit.h"
#include "app/frame/SkinMark.h"
#include "TestSupport.h"

#include "core/project/Project.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace album;

namespace {

struct LyricsTypeFixture {
    // Opens the dialog on a project whose setting is `setting`.
    void open(const QString &setting)
    {
        // Stored before the dialog is built, so that the dialog meets it as an earlier choice.
        project.settings.Edit1_shiyong_lrc_or_ksc = setting;
        dialog = std::make_unique<LyricsTypeDialog>(project);
        dialog->show();
        // Waits until the window is active, not merely visible, because the tests send keys to the
        // widget that has the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Gives the text of the first checked button, or an empty string if none is checked, so a
    // dialog without a choice fails the comparison instead of crashing.
    QString checked() const
    {
        for (const QRadioButton *radio : dialog->findChildren<QRadioButton *>()) {
            if (radio->isChecked())
                return radio->text();
        }
        return {};
    }
    // Refers to the live setting, so each call shows what the dialog has written so far.
    const QString &setting() const { return project.settings.Edit1_shiyong_lrc_or_ksc; }

    // The order matters: the project takes its path from `dir`, and the dialog works on the
    // project. Destruction runs the other way, dialog first.
    test::ProgramFolderFixture dir;
    Project project{Edition::Lite, dir.path()};
    std::unique_ptr<LyricsTypeDialog> dialog;
};

// Every showing starts from "两种歌词都使用", whatever was chosen before.
TEST(LyricsTypeDialogTest, OpensOnBothKindsOfLyrics)
{
    for (const char *before : {"shiyong_lrc", "shiyong_ksc", "shiyong_lrcksc"}) {
        SCOPED_TRACE(before);
        LyricsTypeFixture f;
        f.open(QLatin1String(before));
        EXPECT_EQ(f.dialog->objectName(), QStringLiteral("TForm49"));
        EXPECT_EQ(f.dialog->windowTitle(), QStringLiteral("歌词类型选择"));
        QStringList texts;
        for (const QRadioButton *radio : f.dialog->findChildren<QRadioButton *>())
            texts.append(radio->text());
        // Comparing the whole list fixes the number of buttons and their order as well as their
        // texts.
        EXPECT_EQ(texts, QStringList({QStringLiteral("使用LRC歌词"), QStringLiteral("使用卡拉OK歌词"),
                                      QStringLiteral("两种歌词都使用")}));
        EXPECT_EQ(f.checked(), QStringLiteral("两种歌词都使用"));
        // Showing the dialog is enough to replace the stored value: a project that came with
        // "shiyong_lrc" now holds the word for both.
        EXPECT_EQ(f.setting(), QStringLiteral("shiyong_lrcksc"));
        EXPECT_EQ(f.dialog->noteLabel()->text(),
                  QStringLiteral("说明：检测到已经添加了 LRC 歌词文件和卡拉OK歌词文件，选择后，点[确定]按钮开始制作"));
        EXPECT_EQ(f.dialog->okButton()->text(), QStringLiteral("确定"));
        EXPECT_TRUE(f.dialog->okButton()->isDefault());
        test::expectWidgetsFit(*f.dialog);
    }
}

// A choice is written by "确定" (clicked or Enter), not before.
TEST(LyricsTypeDialogTest, OkWritesTheChoice)
{
    const struct {
        // One row per choice: the button to press, the word expected in the settings, and whether
        // Enter takes the place of the click on "确定".
        LyricsType type;
        const char *setting;
        bool enter;
    } cases[] = {{LyricsType::Lrc, "shiyong_lrc", false},
                 {LyricsType::Karaoke, "shiyong_ksc", true},
                 {LyricsType::Both, "shiyong_lrcksc", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        LyricsTypeFixture f;
        f.open(QStringLiteral("shiyong_ksc"));
        // Pass through the other choices first; only the last one counts.
        for (LyricsType other : LyricsTypes())
            QTest::mouseClick(f.dialog->choiceButton(other), Qt::LeftButton);
        QTest::mouseClick(f.dialog->choiceButton(c.type), Qt::LeftButton);
        EXPECT_TRUE(f.dialog->choiceButton(c.type)->isChecked());
        // Still the reset value after four clicks on the choices. This also gives the karaoke case
        // its weight: the project began with "shiyong_ksc", the very word expected at the end, and
        // must have lost it in between.
        EXPECT_EQ(f.setting(), QStringLiteral("shiyong_lrcksc")) << "nothing is written before 确定";
        // The key goes to the focused child, and QDialog passes an unused Enter on to its default
        // button.
        if (c.enter)
            QTest::keyClick(f.dialog->focusWidget(), Qt::Key_Return);
        else
            QTest::mouseClick(f.dialog->okButton(), Qt::LeftButton);
        EXPECT_FALSE(f.dialog->isVisible());
        EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
        EXPECT_EQ(f.setting(), QLatin1String(c.setting));
    }
}

// Escape and the close mark leave the setting as the window found it after its reset.
TEST(LyricsTypeDialogTest, EscapeAndTheCloseMarkKeepTheSetting)
{
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close mark");
        LyricsTypeFixture f;
        f.open(QStringLiteral("shiyong_lrc"));
        // Picks something other than the reset value, so that a dialog saving on the way out would
        // leave "shiyong_ksc" behind.
        QTest::mouseClick(f.dialog->choiceButton(LyricsType::Karaoke), Qt::LeftButton);
        if (escape)
            QTest::keyClick(f.dialog->focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(f.dialog->closeMark(), Qt::LeftButton);
        EXPECT_FALSE(f.dialog->isVisible());
        EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
        // Neither the "shiyong_lrc" the project came with nor the karaoke choice: closing this way
        // does not undo the reset.
        EXPECT_EQ(f.setting(), QStringLiteral("shiyong_lrcksc"));
    }
}

}  // namespace
