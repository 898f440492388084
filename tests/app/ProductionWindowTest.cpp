/*
 * Runs the production and transcoding dialogs through exec() and checks mostly what they leave on
 * disk, by probing the written video or reading the written files. SmallAlbum supplies a two-photo
 * project, and a recording notifier and desktop show what the user would have been told or shown.
 * exec() blocks until the dialog ends, so what has to happen during a run, such as watching or
 * pressing the stop button, is done by timers started before it. The converter is a small shell
 * script, so success, failure and absence can each be brought about.
 */
#include "WindowTestSupport.h"

#include "MediaProbe.h"

#include "app/frame/SkinMark.h"
#include "app/production/ProductionWindow.h"
#include "app/production/TranscodingWindow.h"

#include "core/photos/import/ImportJob.h"
#include "core/production/ProductionFiles.h"
#include "core/production/Transcoding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

ProductionWindow::Timings fastTimings()
{
    ProductionWindow::Timings timings;
    timings.startDelayMs = 1;
    timings.previewIntervalMs = 0;
    return timings;
}

// An album of two photos in a started main window.
struct SmallAlbum {
    explicit SmallAlbum(Edition edition) : f(edition)
    {
        RecordingNotifier quiet;
        ImportJob(f.window->project(), quiet).run(f.writePhotos(2));
        // A gtest ASSERT cannot be used in a constructor, so a failed import is only recorded and
        // the test goes on.
        EXPECT_EQ(f.window->project().PhotoTable.rowCount(), 2);
        // This setting decides the 720 x 576 picture expected below; the 320 x 176 given to the
        // window does not show up in the file.
        f.window->project().settings.Edit_VCDSVCDDVD_leixing = QStringLiteral("DVD");
    }
    AlbumOutput output(const QString &name) const
    {
        const QString path = f.dir.at(QStringLiteral("out/") + name + QStringLiteral(".mpg"));
        QDir().mkpath(QFileInfo(path).path());
        return {path, path, name};
    }
    // Tests declare the album before the production window, so the window is destroyed first,
    // while the project and desktop it was given still exist.
    MainWindowFixture f;
};

TEST(ProductionWindowTest, MakesTheAlbumShowingItsFramesAndOpensTheFolder)
{
    SmallAlbum album(Edition::Professional);
    RecordingNotifier notifier;
    const AlbumOutput output = album.output(QStringLiteral("相册"));
    ProductionWindow window(album.f.window->project(), notifier, album.f.desktop, QSize(320, 176), output,
                            fastTimings());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("制作相册"));
    EXPECT_EQ(window.albumName()->text(), QStringLiteral("相册"));
    EXPECT_FALSE(window.stopButton()->isEnabled());
    EXPECT_TRUE(window.openFolderBox()->isChecked());
    EXPECT_EQ(window.transcodeBox(), nullptr);  // Lite only

    bool sawStopEnabled = false;
    QTimer watch;
    // exec() runs its own event loop, so this samples the button every 5 ms during the run; |=
    // keeps a single sighting even if the button is disabled again at the end.
    QObject::connect(&watch, &QTimer::timeout, [&] { sawStopEnabled |= window.stopButton()->isEnabled(); });
    watch.start(5);
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    watch.stop();

    EXPECT_EQ(window.outcome(), ProductionOutcome::Finished);
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(sawStopEnabled);
    EXPECT_GT(window.previewsShown(), 10);
    EXPECT_FALSE(window.preview()->pixmap().isNull());
    EXPECT_EQ(window.overallBar()->value(), window.overallBar()->maximum());
    // The open-folder box was left checked, so exactly one address must have been opened. ASSERT,
    // because first() on an empty list is not allowed.
    ASSERT_EQ(album.f.desktop.urls.size(), 1);
    EXPECT_EQ(album.f.desktop.urls.first().toLocalFile(), QFileInfo(output.edVideoOut).absolutePath());

    const ProbedMedia media = probeMedia(output.edVideoOut);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    // A DVD album is encoded at the disc's own picture size.
    EXPECT_EQ(media.video.first().width, 720);
    EXPECT_EQ(media.video.first().height, 576);
    // N = the played instances' frames + 100.
    long long frames = 100;
    // Rows of 120 and 80 frames would give 100 + 120 + 80 = 300. The comparison is exact, so one
    // lost or doubled frame fails the test.
    for (int row = 0; row < album.f.window->project().TemplatePlayTable.rowCount(); ++row)
        frames += album.f.window->project().TemplatePlayTable.cell(row, RunCol::Frames).toLongLong();
    EXPECT_EQ(media.video.first().frames, frames);
}

TEST(ProductionWindowTest, StopDuringTheFirstTemplateLeavesAShorterValidAlbum)
{
    SmallAlbum album(Edition::Lite);
    RecordingNotifier notifier;
    const AlbumOutput output = album.output(QStringLiteral("stopped"));
    ProductionWindow window(album.f.window->project(), notifier, album.f.desktop, QSize(320, 176), output,
                            fastTimings());
    ASSERT_NE(window.transcodeBox(), nullptr);
    EXPECT_FALSE(window.transcodeBox()->isChecked());
    EXPECT_FALSE(window.transcodeTargets()->isEnabled());
    EXPECT_EQ(window.transcodeTargets()->currentText(), QStringLiteral("MP4"));
    // Clicked on and then off again, so the run itself is made with the box unchecked.
    QTest::mouseClick(window.transcodeBox(), Qt::LeftButton);
    EXPECT_TRUE(window.transcodeTargets()->isEnabled());
    QTest::mouseClick(window.transcodeBox(), Qt::LeftButton);

    // The close mark and Escape do not end a production.
    QTimer::singleShot(30, &window, [&] {
        // QDialog by itself answers Escape with reject(); the Accepted result and Stopped outcome
        // below show that the run went on until the stop button.
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::mouseClick(window.closeMark(), Qt::LeftButton);
    });
    bool pressed = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        // A click on a disabled button does nothing, so the timer polls until it is enabled;
        // pressed keeps later ticks from clicking twice.
        if (window.stopButton()->isEnabled() && !pressed) {
            pressed = true;
            QTest::mouseClick(window.stopButton(), Qt::LeftButton);
        }
    });
    press.start(5);
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    press.stop();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(window.outcome(), ProductionOutcome::Stopped);

    const ProbedMedia media = probeMedia(output.edVideoOut);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    const Table &played = album.f.window->project().TemplatePlayTable;
    ASSERT_GT(played.rowCount(), 0);
    EXPECT_GT(media.video.first().frames, 0);
    // Stopped within the first template: if its row says 100 frames, anything from 1 to 99 passes.
    EXPECT_LT(media.video.first().frames, played.cell(0, RunCol::Frames).toLongLong());
    // The working frame files are gone.
    const ProductionFiles files(album.f.window->project());
    EXPECT_FALSE(QFileInfo::exists(files.frameFile));
    EXPECT_FALSE(QFileInfo::exists(files.handOverPicture));
}

TEST(TranscodingWindowTest, RunsTheConverterAndReportsItsFailure)
{
    ProgramFolderFixture dir;
    const QString album = dir.at(QStringLiteral("out/a.mpg"));
    writeFile(album, "mpeg");
    // A stand-in converter: copies its input to its output, or fails on request.
    const QString converter = dir.at(QStringLiteral("convert090990"));
    // Input is read from the second argument and output from the fifth, so the command line must
    // keep them there. The pattern matches anywhere in the path, so the folder name must not
    // contain "fail" either.
    writeFile(converter, "#!/bin/sh\nsleep 0.3\n"
                         "case \"$2\" in *fail*) echo '无法打开输入文件' >&2; exit 3;; esac\n"
                         "cp \"$2\" \"$5\"\n");
    QFile::setPermissions(converter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const WorkingPaths paths(Edition::Lite, dir.path());
    TranscodingWindow::Timings timings;
    timings.startDelayMs = 1;
    timings.tickMs = 5;
    {
        RecordingNotifier notifier;
        TranscodingWindow window(paths, album, QSize(640, 368), QStringLiteral("MP4"), 3000, notifier, timings);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("正在转码"));
        EXPECT_EQ(window.exec(), QDialog::Accepted);
        EXPECT_TRUE(window.succeeded());
        EXPECT_TRUE(notifier.messages.isEmpty());
        // The target format goes into both the name and the suffix: a.mpg with MP4 becomes
        // a_MP4.MP4, beside the source.
        EXPECT_EQ(window.outputPath(), dir.at(QStringLiteral("out/a_MP4.MP4")));
        EXPECT_TRUE(QFileInfo::exists(window.outputPath()));
        EXPECT_EQ(window.bar()->maximum(), 1000);
        // Read while the window still exists; the file must hold the one command line and its line
        // end, nothing more.
        QFile batch(window.batchFile());
        ASSERT_TRUE(batch.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(batch.readAll()),
                  TranscodingBatchLine(dir.path(), album, QSize(640, 368), window.outputPath()) + QLatin1Char('\n'));
    }
    {
        const QString failing = dir.at(QStringLiteral("out/fail.mpg"));
        writeFile(failing, "mpeg");
        RecordingNotifier notifier;
        TranscodingWindow window(paths, failing, QSize(640, 368), QStringLiteral("AVI"), 3000, notifier, timings);
        EXPECT_EQ(window.exec(), QDialog::Accepted);
        // exec() returns Accepted after a failure too, so only succeeded() tells the two apart.
        EXPECT_FALSE(window.succeeded());
        ASSERT_EQ(notifier.messages.size(), 1);
        EXPECT_TRUE(notifier.messages.first().contains(QStringLiteral("转码失败"))) << notifier.messages.first().toStdString();
        // This text is what the script wrote to its error output, so the converter's own reason
        // has to reach the user.
        EXPECT_TRUE(notifier.messages.first().contains(QStringLiteral("无法打开输入文件")));
    }
    {
        // No converter in the program folder: told, not waited for forever.
        QFile::remove(converter);
        RecordingNotifier notifier;
        TranscodingWindow window(paths, album, QSize(640, 368), QStringLiteral("MOV"), 3000, notifier, timings);
        EXPECT_EQ(window.exec(), QDialog::Accepted);
        EXPECT_FALSE(window.succeeded());
        ASSERT_EQ(notifier.messages.size(), 1);
    }
}

}  // namespace
