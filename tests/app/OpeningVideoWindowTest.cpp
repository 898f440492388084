// "片头视频" of the Professional main window: choosing, clearing and
// refusing opening videos through the real window.

#include "DialogFit.h"
#include "TestVideos.h"
#include "WindowTestSupport.h"

#include "app/production/OpeningVideoDialog.h"

#include "core/workspace/MainCommands.h"
#include "core/project/Project.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace album::test {
namespace {

using Step = std::function<void(OpeningVideoDialog &)>;

// Every test gets its own Professional main window and folder through `f`. Tests write videos into
// that folder, queue them as answers to the file dialog, and pass `run` the steps to perform on
// the opening video window.
class OpeningVideoWindowTest : public ::testing::Test {
protected:
    // A failed write is reported with the writer's log but does not stop the test; the path is
    // returned either way.
    QString video(const QString &name, const QStringList &colours, double seconds = 2)
    {
        TestVideo v;
        v.colours = colours;
        v.seconds = seconds;
        const QString path = f.dir.at(name);
        QString log;
        EXPECT_TRUE(writeTestVideo(path, v, &log)) << log.toStdString();
        return path;
    }
    // A reference into the live project, so tests use it both to preset the path and to see
    // whether the dialog has written it yet.
    QString &setting() { return f.window->project().settings.OpeningVideoPath; }

    // Clicks "片头视频" and runs `steps` on its window, one after the other;
    // the last one closes it. Returns the messages shown meanwhile.
    QStringList run(std::vector<Step> steps)
    {
        // Counts the steps already started. The handler captures it by reference, so it can be
        // compared with the number of steps after the click.
        size_t next = 0;
        ModalAnswerer answerer([&](QWidget *modal) {
            auto *dialog = qobject_cast<OpeningVideoDialog *>(modal);
            // Other modal windows, such as the message about an unusable file, are not treated as
            // a step.
            if (!dialog)
                return false;
            if (next < steps.size()) {
                // The index moves on before the step's body runs, so if the handler is entered
                // again while a step is still busy, that step is not repeated.
                steps[next++](*dialog);
            } else {
                // Rejecting the window here lets the click below return; otherwise a forgotten
                // closing step would leave the test stuck in the open dialog.
                ADD_FAILURE() << "the window is still open after the last step";
                dialog->reject();
            }
            return true;
        });
        QPushButton *command = f.window->commandButton(MainCommand::OpeningVideo);
        EXPECT_NE(command, nullptr);
        if (command)
            QTest::mouseClick(command, Qt::LeftButton, {}, command->rect().center());
        // Catches a window that closed too early: if the first of two steps closes it, `next` is 1
        // and the size is 2. It also fails if the window never opened.
        EXPECT_EQ(next, steps.size());
        return answerer.messages;
    }

    MainWindowFixture f{Edition::Professional};
};

QStringList shown(const OpeningVideoDialog &dialog)
{
    return {dialog.nameLabel()->text(), dialog.lengthLabel()->text(), dialog.sizeLabel()->text()};
}

// One pixel is enough because the test videos are plain colours. With no video chosen the preview
// must still hold a picture, whose centre the tests expect to be black.
QRgb previewCentre(const OpeningVideoDialog &dialog)
{
    const QImage picture = dialog.preview()->pixmap().toImage();
    return picture.pixel(picture.width() / 2, picture.height() / 2);
}

TEST_F(OpeningVideoWindowTest, ChosenVideoIsShownAndConfirmingSetsIt)
{
    const QString red = video(QStringLiteral("片头.avi"), {"red", "blue"}, 12.5);
    f.files.openAnswers = {{red}};
    const QStringList messages = run({
        [&](OpeningVideoDialog &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("片头视频"));
            EXPECT_EQ(d.size(), QSize(600, 360));
            EXPECT_EQ(shown(d), (QStringList{"（没有片头视频）", "时长：--:--", "尺寸：--"}));
            EXPECT_FALSE(d.clearButton()->isEnabled());
            EXPECT_TRUE(d.okButton()->isDefault());
            EXPECT_EQ(qGray(previewCentre(d)), 0);
            expectWidgetsFit(d);
            QTest::mouseClick(d.chooseButton(), Qt::LeftButton);
        },
        [&](OpeningVideoDialog &d) {
            // The 12.5 seconds appear as 00:12, so the half second is not rounded up to 00:13.
            EXPECT_EQ(shown(d), (QStringList{"片头.avi", "时长：00:12", "尺寸：320 × 240"}));
            const QRgb centre = previewCentre(d);
            // Limits instead of an exact 255, 0, 0 leave room for colour shifts when the video is
            // encoded and decoded.
            EXPECT_TRUE(qRed(centre) > 180 && qGreen(centre) < 80 && qBlue(centre) < 80) << std::hex << centre;
            EXPECT_TRUE(d.clearButton()->isEnabled());
            EXPECT_TRUE(setting().isEmpty()) << "nothing is written before 确定";
            expectWidgetsFit(d);
            QTest::mouseClick(d.okButton(), Qt::LeftButton);
        },
    });
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(setting(), red);
    // Exactly one file dialog must have opened; the assertion ends the test before `first()` could
    // be called on an empty list.
    ASSERT_EQ(f.files.captions, QStringList{"选择片头视频"});
    // Qt separates the entries of a file dialog filter with two semicolons, giving the AVI entry
    // first and the wider one second.
    const QStringList filters = f.files.filters.first().split(QStringLiteral(";;"));
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("添加片头视频文件(AVI) (*.avi *.AVI)"))) << filters[0].toStdString();
    for (const char *pattern : {"*.mp4", "*.mov", "*.mpg", "*.mkv", "*.wmv", "*.WMV"})
        EXPECT_TRUE(filters[1].contains(QLatin1String(pattern))) << pattern;
}

// "清除片头" removes the video; Enter presses "确定".
TEST_F(OpeningVideoWindowTest, ClearingRemovesTheVideo)
{
    const QString blue = video(QStringLiteral("blue.avi"), {"blue"}, 1);
    setting() = blue;
    run({
        [&](OpeningVideoDialog &d) {
            EXPECT_EQ(shown(d), (QStringList{"blue.avi", "时长：00:01", "尺寸：320 × 240"}));
            EXPECT_GT(qBlue(previewCentre(d)), 180);
            QTest::mouseClick(d.clearButton(), Qt::LeftButton);
        },
        [&](OpeningVideoDialog &d) {
            EXPECT_EQ(shown(d), (QStringList{"（没有片头视频）", "时长：--:--", "尺寸：--"}));
            EXPECT_EQ(qGray(previewCentre(d)), 0);
            EXPECT_FALSE(d.clearButton()->isEnabled());
            // The window already shows no video while the project still holds the old path:
            // clearing changes only the dialog's choice until it is confirmed.
            EXPECT_EQ(setting(), blue);
            // The key is sent to the dialog itself, and QDialog turns Return into a click on its
            // default button.
            QTest::keyClick(&d, Qt::Key_Return);
        },
    });
    EXPECT_TRUE(setting().isEmpty());
}

// A text file named .avi is named in a message and the earlier choice stays;
// Escape and "取消" leave the setting as it was.
TEST_F(OpeningVideoWindowTest, UnusableFileIsRefusedAndCancellingKeepsTheSetting)
{
    const QString kept = video(QStringLiteral("kept.avi"), {"red"}, 3);
    const QString other = video(QStringLiteral("other.avi"), {"blue"}, 1);
    const QString text = f.dir.at(QStringLiteral("notes.avi"));
    writeFile(text, "这不是视频\n");
    setting() = kept;
    // The answers are used in order: the first click on the choose button gets the text file, the
    // second gets the blue video.
    f.files.openAnswers = {{text}, {other}};
    const QStringList messages = run({
        [&](OpeningVideoDialog &d) { QTest::mouseClick(d.chooseButton(), Qt::LeftButton); },
        [&](OpeningVideoDialog &d) {
            // Still the 3 second video, so the refused file has replaced neither the labels nor
            // the choice.
            EXPECT_EQ(shown(d), (QStringList{"kept.avi", "时长：00:03", "尺寸：320 × 240"}));
            EXPECT_EQ(d.choice().path(), kept);
            QTest::mouseClick(d.chooseButton(), Qt::LeftButton);
        },
        [&](OpeningVideoDialog &d) {
            // The second file is accepted by the dialog, so Escape has a real change to discard.
            EXPECT_EQ(shown(d), (QStringList{"other.avi", "时长：00:01", "尺寸：320 × 240"}));
            QTest::keyClick(&d, Qt::Key_Escape);
        },
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("无法使用片头视频：") + text)) << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains(QStringLiteral("不是可以读取的视频文件")));
    EXPECT_EQ(setting(), kept);
    // The file dialog starts at the video chosen so far.
    EXPECT_EQ(f.files.preselected, (QList<QStringList>{{kept}, {kept}}));

    // A second round on the same main window; `run` starts with a new step counter and message
    // list, and the setting is still `kept`.
    f.files.openAnswers = {{other}};
    run({
        [&](OpeningVideoDialog &d) { QTest::mouseClick(d.chooseButton(), Qt::LeftButton); },
        [&](OpeningVideoDialog &d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); },
    });
    EXPECT_EQ(setting(), kept);
}

}  // namespace
}  // namespace album::test
