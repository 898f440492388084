/*
 * Clicks the buttons of the companion-program window and checks what reaches the desktop and the
 * notifier. A test usually writes an ini file into its own program folder, presses a button and
 * reads two recordings: the programs the dialog asked to start, with their arguments, and the
 * messages it gave the user. Settings have to be written before the press they are meant for,
 * because the dialog looks them up at that moment. The last test leaves the dialog out and calls
 * DesktopServices itself.
 */
#include "app/main_window/CompanionSoftwareDialog.h"
#include "app/frame/SkinMark.h"
#include "core/platform/Notifier.h"

#include "RecordingDesktop.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using album::test::ProgramFolderFixture;
using album::test::RecordingDesktop;

namespace {

struct CompanionFixture {
    // The text is the whole file, section header included. Calling it again between two presses is
    // how a test edits the settings while the dialog lives.
    void settings(const char *text)
    {
        album::test::writeFile(folder.at(QStringLiteral("companion-software.ini")), QByteArray(text));
    }
    // QTest hands the click straight to the button, so the dialog need not be shown and the
    // recordings can be read as soon as this returns.
    void press(Companion companion) { QTest::mouseClick(dialog.companionButton(companion), Qt::LeftButton); }

    ProgramFolderFixture folder;
    RecordingDesktop desktop;
    RecordingNotifier notifier;
    // Declared last because it is built from the three members above; it is also destroyed first,
    // while they still exist.
    CompanionSoftwareDialog dialog{folder.path(), desktop, notifier};
};

TEST(CompanionSoftwareTest, WindowAndButtons)
{
    CompanionFixture f;
    EXPECT_EQ(f.dialog.objectName(), QStringLiteral("TForm50"));
    EXPECT_EQ(f.dialog.windowTitle(), QStringLiteral("歌词/图片/视频软件"));
    EXPECT_NE(f.dialog.closeMark(), nullptr);
    // The comparison covers order and number too: the captions must come in the order findChildren
    // returns the buttons, and an extra button fails.
    QStringList texts;
    for (const QPushButton *button : f.dialog.findChildren<QPushButton *>())
        texts.append(button->text());
    EXPECT_EQ(texts, QStringList({QStringLiteral("返         回"), QStringLiteral("关闭"), QStringLiteral("LRC 歌词制作软件"),
                                  QStringLiteral("视频音乐转换软件"), QStringLiteral("图片格式转换软件"),
                                  QStringLiteral("视频音乐合并软件")}));
    EXPECT_EQ(f.dialog.backButton()->text(), QStringLiteral("返         回"));
    EXPECT_EQ(f.dialog.closeButton()->text(), QStringLiteral("关闭"));

    // Every button is inside the body, wide enough for its caption, and none overlap.
    const QList<QPushButton *> buttons = f.dialog.findChildren<QPushButton *>();
    // Positions and widths are read only after the window is exposed, when the layout has been
    // applied.
    f.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.dialog));
    for (const QPushButton *button : buttons) {
        // A button's geometry is in its parent's coordinates, so this comparison relies on the
        // buttons sitting directly in the body.
        EXPECT_TRUE(f.dialog.body()->rect().contains(button->geometry())) << button->text().toStdString();
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 16);
        for (const QPushButton *other : buttons) {
            if (other != button) {
                // Touching is allowed: a button covering x 0 to 9 does not intersect one that
                // starts at x 10.
                EXPECT_FALSE(button->geometry().intersects(other->geometry()));
            }
        }
    }
}

// Each button starts its own program with the arguments written after it.
TEST(CompanionSoftwareTest, ButtonsStartTheNamedPrograms)
{
    CompanionFixture f;
    // The values differ on purpose: a quoted argument with a space stays one argument, a bare name
    // is looked up, a path may stand alone, and "a,b" must not be split at its comma, as QSettings
    // would do with an unquoted ini value.
    f.settings("[companions]\n"
               "lrc_editor = /bin/true --lrc \"my song.lrc\"\n"
               "video_audio_converter = true -v\n"
               "picture_converter = /bin/true\n"
               "video_audio_joiner = true a,b\n");
    const struct {
        Companion companion;
        QString program;  // the file name when looked up in PATH
        QStringList arguments;
    } cases[] = {
        {Companion::LrcEditor, QStringLiteral("/bin/true"), {QStringLiteral("--lrc"), QStringLiteral("my song.lrc")}},
        {Companion::VideoAudioConverter, QStringLiteral("true"), {QStringLiteral("-v")}},
        {Companion::PictureConverter, QStringLiteral("/bin/true"), {}},
        {Companion::VideoAudioJoiner, QStringLiteral("true"), {QStringLiteral("a,b")}},
    };
    for (const auto &c : cases) {
        // Emptied for each case, so the single entry expected below belongs to this press.
        f.desktop.started.clear();
        f.press(c.companion);
        ASSERT_EQ(f.desktop.started.size(), 1) << companionKey(c.companion).toStdString();
        const auto &[program, arguments] = f.desktop.started.first();
        if (c.program.startsWith(QLatin1Char('/'))) {
            EXPECT_EQ(program, c.program);
        } else {
            // A bare name must arrive resolved to a full path. Its folder depends on the machine,
            // so only the file name is compared.
            EXPECT_TRUE(QFileInfo(program).isAbsolute());
            EXPECT_EQ(QFileInfo(program).fileName(), c.program);
        }
        EXPECT_EQ(arguments, c.arguments);
    }
    EXPECT_TRUE(f.notifier.messages.isEmpty());
}

TEST(CompanionSoftwareTest, MissingProgramsAreTold)
{
    CompanionFixture f;
    f.press(Companion::LrcEditor);  // no settings file at all
    // Three more ways to have no program: an empty value, a name that cannot be found and, for the
    // joiner, no key at all.
    f.settings("[companions]\n"
               "lrc_editor =\n"
               "picture_converter = velquor-missing-gimp --batch\n");
    f.press(Companion::LrcEditor);
    f.press(Companion::PictureConverter);
    f.press(Companion::VideoAudioJoiner);
    EXPECT_TRUE(f.desktop.started.isEmpty());
    // One message for each press, in order, and a repeated one is not dropped. The not-found
    // message quotes the program without its --batch argument.
    EXPECT_EQ(f.notifier.messages,
              QStringList({QStringLiteral("没有设置“LRC 歌词制作软件”的程序，请在程序文件夹的 companion-software.ini 中填写。"),
                           QStringLiteral("没有设置“LRC 歌词制作软件”的程序，请在程序文件夹的 companion-software.ini 中填写。"),
                           QStringLiteral("没有找到“图片格式转换软件”的程序：velquor-missing-gimp，请先安装它。"),
                           QStringLiteral("没有设置“视频音乐合并软件”的程序，请在程序文件夹的 companion-software.ini 中填写。")}));
}

// The file is read at every press: filling it in works without reopening the window.
TEST(CompanionSoftwareTest, EditedSettingsTakeEffectAtTheNextPress)
{
    CompanionFixture f;
    f.settings("[companions]\nvideo_audio_joiner =\n");
    f.press(Companion::VideoAudioJoiner);
    EXPECT_EQ(f.notifier.messages.size(), 1);
    f.settings("[companions]\nvideo_audio_joiner = /bin/true\n");
    f.press(Companion::VideoAudioJoiner);
    ASSERT_EQ(f.desktop.started.size(), 1);
    EXPECT_EQ(f.desktop.started.first().first, QStringLiteral("/bin/true"));
    // Still the one message from the first press; the successful start adds none.
    EXPECT_EQ(f.notifier.messages.size(), 1);
}

TEST(CompanionSoftwareTest, ProgramThatFailsToStartIsTold)
{
    CompanionFixture f;
    // The desktop now reports failure although /bin/true is found, so the press gets past the
    // lookup. The attempt is still recorded, unlike for a missing program.
    f.desktop.answer = false;
    f.settings("[companions]\nvideo_audio_converter = /bin/true\n");
    f.press(Companion::VideoAudioConverter);
    ASSERT_EQ(f.desktop.started.size(), 1);
    EXPECT_EQ(f.notifier.messages,
              QStringList{CompanionPrograms::startFailedMessage(Companion::VideoAudioConverter, QStringLiteral("/bin/true"))});
}

TEST(CompanionSoftwareTest, BackCloseButtonsAndCloseMarkClose)
{
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "返回" : "关闭");
        CompanionFixture f;
        // open() returns at once, where exec() would block before the click.
        f.dialog.open();
        ASSERT_TRUE(f.dialog.isVisible());
        QTest::mouseClick(back ? f.dialog.backButton() : f.dialog.closeButton(), Qt::LeftButton);
        EXPECT_FALSE(f.dialog.isVisible());
        EXPECT_EQ(f.dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(f.desktop.started.isEmpty()) << "closing starts no companion";
    }
    {
        CompanionFixture f;
        f.dialog.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.dialog));
        QTest::mouseClick(f.dialog.closeMark(), Qt::LeftButton);
        EXPECT_FALSE(f.dialog.isVisible());
    }
}

// The desktop seam itself starts real programs and says when it cannot.
TEST(CompanionSoftwareTest, DesktopStartsDetachedPrograms)
{
    DesktopServices desktop;
    // True says only that the process was launched; the exit code of a detached program is not
    // seen here.
    EXPECT_TRUE(desktop.startDetached(QStringLiteral("/bin/true"), {QStringLiteral("--x")}));
    EXPECT_FALSE(desktop.startDetached(QStringLiteral("/nonexistent/velquor-program"), {}));
}

}  // namespace
