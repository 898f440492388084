/*
 * Drives the plug-in installer dialog with clicks and keys, then reads what a recording desktop
 * and a recording notifier were asked to do. The guide link and the download button lead to the
 * same help page section, and the download button adds a notice about quitting first. Leaving the
 * program is only requested through a signal, so those tests watch it with a spy and check the
 * dialog's result beside it.
 */
#include "app/main_window/PluginInstallerDialog.h"
#include "app/frame/LinkLabel.h"
#include "core/platform/Notifier.h"
#include "core/workspace/HelpPages.h"

#include "RecordingDesktop.h"
#include "TestSupport.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using album::test::ProgramFolderFixture;
using album::test::RecordingDesktop;

namespace {

const QString kInstallNotice = QStringLiteral("安装插件，请先退出软件,然后再安装插件");

// A program folder with its help page, a desktop and a notifier that record.
struct InstallerFixture {
    // The constructor body runs after the members are built, so `folder` already has its path when
    // the page is written.
    InstallerFixture() { album::test::writeFile(helpPageFile(folder.path()), "<html></html>"); }
    ProgramFolderFixture folder;
    RecordingDesktop desktop;
    RecordingNotifier notifier;
    QUrl guide() const { return helpPageUrl(folder.path(), QStringLiteral("chajian")); }
};

TEST(PluginInstallerTest, WindowAndTexts)
{
    InstallerFixture f;
    PluginInstallerDialog dialog(f.folder.path(), f.desktop, f.notifier);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("TForm65"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("《Velquor自动套版电子相册》插件安装"));
    EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("《Velquor自动套版电子相册》插件安装"));
    EXPECT_EQ(dialog.size(), QSize(734, 366));
    EXPECT_EQ(dialog.missingLabel()->text(), QStringLiteral("检测到系统缺少插件，插件安装后，重新启动软件即可使用"));
    EXPECT_EQ(dialog.noteLabel()->text(),
              QStringLiteral("温馨提示：安装插件的时候，一定要先退出软件，安装插件完成后，再重新启动软件即可使用。"));
    EXPECT_TRUE(dialog.noteLabel()->wordWrap());
    EXPECT_EQ(dialog.guideLink()->text(), QStringLiteral("插件安装方法（图解）"));
    EXPECT_TRUE(dialog.guideLink()->font().underline());
    EXPECT_EQ(dialog.guideLink()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(dialog.downloadButton()->text(), QStringLiteral("下载插件"));
    EXPECT_EQ(dialog.quitButton()->text(), QStringLiteral("退出软件"));
    EXPECT_TRUE(dialog.downloadButton()->isDefault());
    EXPECT_FALSE(dialog.quitButton()->isDefault());
    // A focused auto-default button would take over Enter from the default button. Turning that
    // off here keeps Enter on the download.
    EXPECT_FALSE(dialog.quitButton()->autoDefault());
    // The guide link is a label, so it does not count among the push buttons.
    EXPECT_EQ(dialog.findChildren<QPushButton *>().size(), 2);
}

TEST(PluginInstallerTest, ShownInTheMiddleOfTheScreenWithEverythingInside)
{
    InstallerFixture f;
    PluginInstallerDialog dialog(f.folder.path(), f.desktop, f.notifier);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->geometry();
    // Both offsets together may come to one pixel, because QRect::center() rounds to whole pixels:
    // a width of 734 starting at 0 has its centre at 366.
    EXPECT_LE((dialog.geometry().center() - screen.center()).manhattanLength(), 1);

    const QRect body = dialog.body()->rect();
    const std::initializer_list<QWidget *> widgets{dialog.missingLabel(), dialog.noteLabel(), dialog.guideLink(),
                                                   dialog.downloadButton(), dialog.quitButton()};
    for (QWidget *widget : widgets) {
        // A widget's own geometry is relative to its direct parent, so the corner is mapped into
        // the body's coordinates before the two are compared.
        const QRect inBody(widget->mapTo(dialog.body(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(body.contains(inBody)) << widget->objectName().toStdString();
    }
    // The cast gives both entries one type, which a braced list in a range-based for needs. The
    // note is left out because it wraps and may be narrower than its text.
    for (QLabel *line : {dialog.missingLabel(), static_cast<QLabel *>(dialog.guideLink())}) {
        EXPECT_GE(line->width(), line->sizeHint().width()) << line->objectName().toStdString();
        EXPECT_GE(line->height(), line->sizeHint().height()) << line->objectName().toStdString();
    }
    for (QPushButton *button : {dialog.downloadButton(), dialog.quitButton()})
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 16);
    // The height a wrapped label needs depends on the width it was given, so it is asked for at
    // the actual width.
    EXPECT_GE(dialog.noteLabel()->height(), dialog.noteLabel()->heightForWidth(dialog.noteLabel()->width()));
    EXPECT_LT(dialog.noteLabel()->geometry().bottom(), dialog.guideLink()->geometry().top());
    EXPECT_LT(dialog.guideLink()->geometry().bottom(), dialog.downloadButton()->geometry().top());
}

TEST(PluginInstallerTest, GuideLinkOpensTheInstallSectionOfTheHelpPage)
{
    InstallerFixture f;
    PluginInstallerDialog dialog(f.folder.path(), f.desktop, f.notifier);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.guideLink(), Qt::LeftButton);
    ASSERT_EQ(f.desktop.urls.size(), 1);
    EXPECT_EQ(f.desktop.urls.first(), f.guide());
    // The expected address comes from helpPageUrl() as well, so the fragment is also compared with
    // a literal; otherwise a lost section name could go unnoticed.
    EXPECT_EQ(f.desktop.urls.first().fragment(), QStringLiteral("chajian"));
    EXPECT_TRUE(f.notifier.messages.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST(PluginInstallerTest, DownloadOpensTheGuideThenTellsToQuitFirst)
{
    InstallerFixture f;
    PluginInstallerDialog dialog(f.folder.path(), f.desktop, f.notifier);
    QTest::mouseClick(dialog.downloadButton(), Qt::LeftButton);
    // Comparing whole lists also rules out a second opening or an additional message.
    EXPECT_EQ(f.desktop.urls, QList<QUrl>{f.guide()});
    EXPECT_EQ(f.notifier.messages, QStringList{kInstallNotice});
}

TEST(PluginInstallerTest, GuideThatCannotBeOpenedIsTold)
{
    {
        InstallerFixture f;
        f.desktop.answer = false;
        PluginInstallerDialog dialog(f.folder.path(), f.desktop, f.notifier);
        QTest::mouseClick(dialog.downloadButton(), Qt::LeftButton);
        // The order counts: the failure is told first, and the install notice still follows it.
        EXPECT_EQ(f.notifier.messages,
                  QStringList({helpPageNotOpenedMessage(helpPageFile(f.folder.path())), kInstallNotice}));
    }
    {
        // InstallerFixture would write the page in its constructor, so the parts are built singly
        // here.
        ProgramFolderFixture folder;  // no help page installed
        RecordingDesktop desktop;
        RecordingNotifier notifier;
        PluginInstallerDialog dialog(folder.path(), desktop, notifier);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.guideLink(), Qt::LeftButton);
        // A missing page is found before the desktop is asked, which leaves no address and just
        // one message.
        EXPECT_TRUE(desktop.urls.isEmpty());
        ASSERT_EQ(notifier.messages.size(), 1);
        EXPECT_EQ(notifier.messages.first(), helpPageMissingMessage(helpPageFile(folder.path())));
        // The file name is appended without a separator, so this relies on path() ending in a
        // slash.
        EXPECT_TRUE(notifier.messages.first().contains(folder.path() + QStringLiteral("help/index.html")));
    }
}

TEST(PluginInstallerTest, QuitAsksTheProgramToEndAndCloses)
{
    InstallerFixture f;
    PluginInstallerDialog dialog(f.folder.path(), f.desktop, f.notifier);
    QSignalSpy quit(&dialog, &PluginInstallerDialog::quitRequested);
    // open() shows the dialog and returns at once, unlike exec(), so the test can go on to click.
    dialog.open();
    QTest::mouseClick(dialog.quitButton(), Qt::LeftButton);
    EXPECT_EQ(quit.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(f.desktop.urls.isEmpty());
    EXPECT_TRUE(f.notifier.messages.isEmpty());
}

TEST(PluginInstallerTest, EnterDownloadsAndEscapeCloses)
{
    InstallerFixture f;
    PluginInstallerDialog dialog(f.folder.path(), f.desktop, f.notifier);
    QSignalSpy quit(&dialog, &PluginInstallerDialog::quitRequested);
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The quit button does not take Return itself, so the key passes up to the dialog, which
    // clicks its default button.
    QTest::keyClick(dialog.quitButton(), Qt::Key_Return);
    EXPECT_EQ(f.desktop.urls, QList<QUrl>{f.guide()});
    EXPECT_EQ(quit.count(), 0) << "Enter never quits, even from the quit button";
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // Rejected with no signal tells a plain close from the quit button, which ends in Accepted
    // with one signal.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(quit.count(), 0);
}

}  // namespace
