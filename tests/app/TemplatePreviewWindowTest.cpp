/*
 * Plays photos in their templates at a very short pace and checks the frames, the session's state
 * and the files left behind. Each test gets a main window with two imported photos; a FrameLog or
 * the window's own counter tells how far the play has come, and waitFor lets the event loop run
 * until then. The tests cover a full run to the end, stopping and starting again, a movie that is
 * refused, and the command that opens the preview modally. Snapshots of the album's folder before
 * and after show that a preview leaves it unchanged.
 */
#include "PhotoWindowsSupport.h"
#include "WindowTestSupport.h"

#include "app/photos/TemplatePreviewCommand.h"
#include "app/photos/TemplatePreviewWindow.h"

#include "core/platform/Notifier.h"
#include "core/render/player/TemplatePlayer.h"
#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/render/TemplateMarker.h"
#include "core/templates/preview/PreviewTree.h"
#include "WidgetInput.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

using Phase = TemplatePreviewSession::Phase;

// With all three timings at 1, a whole template and its closing movie fit into the waits below.
constexpr TemplatePreviewTimings kShort{1, 1, 1};

// What a preview window showed, frame by frame.
struct FrameLog {
    // The connection keeps this log's address, so a log must not be copied or moved, and no frame
    // may be shown once it is gone. Connect it before the window is shown, or the first frames
    // could be missed.
    explicit FrameLog(TemplatePreviewWindow &window)
    {
        QObject::connect(&window, &TemplatePreviewWindow::frameShown, &window, [this](bool closing, int frame) {
            (closing ? closingFrames : templateFrames).append(frame);
        });
    }
    QList<int> templateFrames;
    QList<int> closingFrames;
};

// Gives 0 to n - 1, so count(3) is 0, 1, 2. Comparing a log with it shows that no frame was
// skipped, repeated or shown out of order.
QList<int> count(int n)
{
    QList<int> frames;
    for (int i = 0; i < n; ++i)
        frames << i;
    return frames;
}

// A main window whose album holds two imported photos.
class TemplatePreviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override { importPhotos(f, 2); }

    Project &project() { return f.window->project(); }

    MainWindowFixture f{Edition::Lite, QSize(1366, 768)};
    RecordingNotifier notifier;
};

// The window prepares by itself, steps the photo's template to its last
// frame, then the closing movie from there to its end; "返回" closes it and
// leaves the album's working files exactly as they were.
TEST_F(TemplatePreviewWindowTest, StepsTheTemplateThenTheClosingMovieAndLeavesTheAlbumAsItWas)
{
    // Taken before the preview window is built, so anything the window itself does is covered too.
    // The list must not be empty, or the comparison at the end would prove nothing.
    const auto before = filesBelow(project().paths().root());
    ASSERT_FALSE(before.empty());
    TemplatePreviewWindow preview(project(), notifier, 1, kShort, f.window.get());
    FrameLog log(preview);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("相片使用效果预览"));
    EXPECT_FALSE(preview.picture()->isVisible());
    QStringList details;
    for (QLabel *label : preview.detailLabels())
        details << label->text();
    const Table &photos = project().PhotoTable;
    EXPECT_EQ(details, (QStringList{QStringLiteral("相片名称：photo2"), QStringLiteral("横照竖照：横照相片"),
                                    QStringLiteral("相片类型：.JPG"), QStringLiteral("相片序号：2"),
                                    QStringLiteral("相片尺寸：800*600")}));

    // Saves one picture of the window, at template frame 40. The flag is also checked at the end,
    // so the template has to be at least 41 frames long.
    bool shot = false;
    QObject::connect(&preview, &TemplatePreviewWindow::frameShown, &preview, [&](bool closing, int frame) {
        if (!shot && !closing && frame == 40) {
            shot = true;
            preview.grab().save(QStringLiteral("/tmp/template-preview.png"));
        }
    });
    preview.show();
    // Reaching this phase means that both movies ran to their end. On a timeout the phase and the
    // notices are printed to show where it stuck.
    ASSERT_TRUE(waitFor([&] { return preview.session().phase() == Phase::Ended; }, 30000))
        << int(preview.session().phase()) << " " << notifier.messages.join('\n').toStdString();
    const TemplatePreviewSession &session = preview.session();
    EXPECT_EQ(session.templateFrames(), photos.cell(1, PhotoCol::TemplateFrames).toInt());
    EXPECT_EQ(log.templateFrames, count(session.templateFrames()));
    EXPECT_GT(session.closingFrames(), 0);
    EXPECT_EQ(log.closingFrames, count(session.closingFrames()));
    // Frames count from 0, so the player rests on the last closing frame, one below the number of
    // closing frames.
    EXPECT_EQ(session.player().currentFrame(), session.closingFrames() - 1);
    EXPECT_EQ(session.state().Edit_wancheng, QStringLiteral("picture_0_wancheng"));
    // The window's counter runs on across both movies, while the frame numbers begin again at 0
    // with the closing movie.
    EXPECT_EQ(preview.framesShown(), session.templateFrames() + session.closingFrames());
    EXPECT_FALSE(preview.stepTimer()->isActive());
    EXPECT_TRUE(preview.picture()->isVisible());
    EXPECT_EQ(preview.picture()->pixmap().size(), kPreviewPictureSize);
    // The preview plays from its own tree, the instance's movie and its
    // slot pictures reduced.
    const PreviewTree &tree = session.tree();
    EXPECT_TRUE(QFile::exists(tree.instanceMovie));
    EXPECT_TRUE(QFile::exists(tree.slotPicture(1)));
    const int slotWidth = QImage(AlbumSlotPicture(project(), tree.instance, 1)).width();
    // The slot picture shrinks by the ratio 800 to 1920 in whole-number arithmetic: a slot 960
    // wide becomes 960 * 800 / 1920 = 400. Multiplying first matters, as 800 / 1920 alone would be
    // 0.
    EXPECT_EQ(QImage(tree.slotPicture(1)).width(), slotWidth * 800 / 1920);

    // The checks on the preview's tree have to come before this click, because closing the window
    // removes the preview folder.
    click(preview.returnButton());
    EXPECT_FALSE(preview.isVisible());
    EXPECT_FALSE(QFileInfo::exists(project().paths().previewRoot()));
    EXPECT_TRUE(filesBelow(project().paths().root()) == before);
    EXPECT_TRUE(notifier.messages.isEmpty());
    EXPECT_TRUE(shot);
}

// "停止" ends the stepping at once: over the next 100 ticks of a 1 ms clock
// not one more frame shows. "播放" starts again from the template's first frame.
TEST_F(TemplatePreviewWindowTest, StopEndsTheSteppingAtOnceAndPlayStartsAgain)
{
    TemplatePreviewWindow preview(project(), notifier, 0, kShort, f.window.get());
    FrameLog log(preview);
    preview.show();
    // Five frames show that the stepping is under way, so the stop below has something to
    // interrupt.
    ASSERT_TRUE(waitFor([&] { return preview.framesShown() >= 5; }));
    click(preview.stopButton());
    const int shown = preview.framesShown();
    EXPECT_FALSE(preview.stepTimer()->isActive());
    EXPECT_FALSE(preview.picture()->isVisible());
    EXPECT_EQ(preview.session().phase(), Phase::Stopped);
    EXPECT_EQ(preview.session().state().Edit_Exit, QStringLiteral("tuichuxunhuan"));

    // The ticks come from the same event loop that would deliver a leftover step. A hundred of
    // them prove that the loop was really running while the frame count stood still.
    int ticks = 0;
    QTimer clock;
    clock.setInterval(1);
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start();
    ASSERT_TRUE(waitFor([&] { return ticks >= 100; }));
    EXPECT_EQ(preview.framesShown(), shown);

    // The log still holds the frames from before the stop. Emptied here, its first entries belong
    // to the new play.
    log.templateFrames.clear();
    click(preview.playButton());
    EXPECT_EQ(preview.session().state().Edit_Exit, QStringLiteral("Play"));
    EXPECT_TRUE(preview.picture()->isVisible());
    ASSERT_TRUE(waitFor([&] { return log.templateFrames.size() >= 3; }));
    // More than three frames may have come in before the wait looked again, so only the first
    // three are compared.
    EXPECT_EQ(log.templateFrames.mid(0, 3), (QList<int>{0, 1, 2}));
    // The play is still going on here, so Escape has to close the window and remove the preview
    // folder in the middle of it.
    QTest::keyClick(&preview, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_FALSE(QFileInfo::exists(project().paths().previewRoot()));
}

// A template movie without this program's marker closes the preview with a
// message naming the movie; the program and the album being edited go on.
TEST_F(TemplatePreviewWindowTest, AForeignTemplateClosesThePreviewNamingTheMovie)
{
    const int instance = project().PhotoTable.cell(0, PhotoCol::InstanceFolder).toInt();
    const QString movie = InstanceMoviePath(project(), instance);
    QFile file(movie);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // If the marker were not in the movie, the replacement below would change nothing and the test
    // would play a valid template.
    ASSERT_TRUE(text.contains(kTemplateMarker));
    writeFile(movie, text.replace(kTemplateMarker, "another-program-1"));
    // Taken after the test's own edit of the movie, so that edit does not count as a change made
    // by the preview.
    const auto before = filesBelow(project().paths().root());

    TemplatePreviewWindow preview(project(), notifier, 0, kShort, f.window.get());
    preview.show();
    // Nobody presses a button here: the window has to close by itself after the marker check
    // fails.
    ASSERT_TRUE(waitFor([&] { return !preview.isVisible(); }));
    EXPECT_EQ(notifier.messages, QStringList{QStringLiteral("模板文件不是本软件的模板，预览已关闭：") + movie});
    EXPECT_EQ(preview.framesShown(), 0);
    // The phase tells a refused movie apart from a preview that was stopped or ran to its end.
    EXPECT_EQ(preview.session().phase(), Phase::Failed);
    EXPECT_TRUE(f.window->isVisible());
    EXPECT_EQ(project().PhotoTable.rowCount(), 2);
    EXPECT_TRUE(filesBelow(project().paths().root()) == before);
}

// The entry: no photos, no selection, and a preview that "返回" closes.
TEST_F(TemplatePreviewWindowTest, TheCommandChecksThePhotoAndShowsThePreviewModally)
{
    TForm1 &window = *f.window;
    // Set to True beforehand, so that False after the refused call shows the command resets it
    // even when no photo is selected.
    window.state().Edit_Image_chakanxiangpian_T_or_F = QStringLiteral("True");
    int framesSeen = 0;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *preview = qobject_cast<TemplatePreviewWindow *>(modal);
        // Returning false leaves the window open and the handler is asked again later, until two
        // frames have been shown.
        if (!preview || preview->framesShown() < 2)
            return false;
        framesSeen = preview->framesShown();
        click(preview->returnButton());
        return true;
    });
    // Row -1 stands for no selection. The command then gives its message and opens no preview,
    // which is why the list of other windows below has one entry.
    PreviewPhotoInTemplate(window.context(), -1, kShort);
    EXPECT_EQ(window.state().Edit_Image_chakanxiangpian_T_or_F, QStringLiteral("False"));
    PreviewPhotoInTemplate(window.context(), 0, kShort);
    EXPECT_GE(framesSeen, 2);
    EXPECT_EQ(answerer.otherWindows, QStringList{QStringLiteral("TForm34")});
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("没有选中相片文件！")});

    // With the table emptied, row 0 no longer exists and the second message is expected. Reading
    // it with value(1) yields an empty text, not an access out of range, if no message came.
    window.project().PhotoTable.clear();
    PreviewPhotoInTemplate(window.context(), 0, kShort);
    EXPECT_EQ(answerer.messages.value(1), QStringLiteral("没有找到相片文件，不能预览效果！"));
}

}  // namespace
