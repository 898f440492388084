#include "main_window/MainWindow.h"
#include "frame/MessageBoxDialog.h"

#include "TestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using namespace album;
using album::test::ProgramFolderFixture;

namespace {

TEST(MainWindowTest, StartupShowsTheEditionAndPreparesTheFolders)
{
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        ProgramFolderFixture dir;
        TForm1 window(edition, dir.path());
        QSignalSpy done(&window, &TForm1::startupDone);
        QSignalSpy timer(&window, &TForm1::startupTimerFired);
        window.show();
        ASSERT_TRUE(done.wait(5000));
        EXPECT_TRUE(timer.count() == 1 || timer.wait(2000));

        EXPECT_EQ(window.windowTitle(), QStringLiteral("Velquor自动套版电子相册"));
        EXPECT_EQ(window.editionLabel()->text(), editionLabelText(edition));
        EXPECT_EQ(window.editionLabel()->pos(), QPoint(320, 21));
        EXPECT_TRUE(window.editionLabel()->isVisible());
        EXPECT_EQ(window.photoArea()->geometry(), QRect(170, 50, 880, 550));
        EXPECT_TRUE(window.photoArea()->isVisible());
        EXPECT_FALSE(window.musicArea()->isVisible());
        EXPECT_FALSE(window.lyricsArea()->isVisible());
        EXPECT_EQ(window.musicArea()->geometry(), QRect(170, 50, 880, 550));
        EXPECT_EQ(window.startupReport().outcome, StartupOutcome::Ready);
        EXPECT_TRUE(QFileInfo(window.project().paths().photoThumbnails()).isDir());
        EXPECT_EQ(window.project().PhotoTable.rowCount(), 0);
        EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x1D, 0x18, 0x12));
    }
}

TEST(MessageBoxTest, ModalWindowWithOneLineAndOkButton)
{
    MessageBoxDialog dialog;
    dialog.setText(QStringLiteral("没有添加相片文件！"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("提示信息"));
    EXPECT_EQ(dialog.size(), QSize(584, 204));
    EXPECT_TRUE(dialog.isModal());
    const auto buttons = dialog.findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->text(), QStringLiteral("确定"));
    EXPECT_EQ(dialog.messageLabel()->text(), QStringLiteral("没有添加相片文件！"));
    EXPECT_TRUE(dialog.messageLabel()->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("提示信息"));
    EXPECT_EQ(dialog.titleLabel()->pos(), QPoint(10, 10));

    // "确定" closes the modal window.
    QTimer::singleShot(0, buttons.first(), &QPushButton::click);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(MessageBoxTest, DialogNotifierShowsTheTextModally)
{
    DialogNotifier notifier(nullptr);
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<MessageBoxDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->text();
        dialog->accept();
    });
    notifier.MessageBox(QStringLiteral("无法创建工作文件夹：/x/"));
    EXPECT_EQ(shown, QStringLiteral("无法创建工作文件夹：/x/"));
}

}  // namespace
