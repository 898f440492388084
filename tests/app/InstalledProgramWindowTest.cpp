// The main window of an installed program: content read from the program
// folder, the working tree written to a work folder of its own, and the
// photos and songs it was started with imported before the wizard.
#include "WindowTestSupport.h"

#include "MediaProbe.h"

#include "app/common/ContentAreaPanel.h"
#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/production/InstalledTemplateLinks.h"
#include "app/production/OutputSizeDialog.h"
#include "app/production/ProductionWindow.h"
#include "core/production/Transcoding.h"
#include "app/production/TranscodingWindow.h"
#include "core/workspace/StartFiles.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// A program folder laid out as installed (linking the built content), a work
// folder of the program's own, and a photo of the user's.
struct InstalledProgram {
    // Uses EXPECT because a fatal assertion returns from its function and cannot be used in a
    // constructor. Tests therefore check `linked` themselves before they go on.
    InstalledProgram()
    {
        QString error;
        linked = LinkInstalledContent(builtProgramFolder(), program.path(), &error);
        EXPECT_TRUE(linked) << error.toStdString();
        // Taken after linking and before a window exists, so it is the state that the program
        // folder is held to at the end of a test.
        installed = listTree(program.path());
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 200));
        writeFile(photo, QByteArray());
        EXPECT_TRUE(picture.save(photo, "JPG", 85));
    }
    // Hands out the addresses of this object's own file dialog and desktop doubles, so the
    // installation has to outlive the window. The tests declare it first for that reason.
    MainWindowOptions options()
    {
        MainWindowOptions options;
        options.screenSize = QSize(1366, 768);
        // One hour, far longer than a test runs, so the pointer tracker does not tick during it.
        options.timings.pointerTrackerMs = 3600 * 1000;
        options.files = &files;
        options.desktop = &desktop;
        options.workFolder = work.path();
        return options;
    }

    ProgramFolderFixture program;
    ProgramFolderFixture work;
    // The user's files have a folder apart from the other two, so they do not show up in the tree
    // comparison of the program folder.
    ProgramFolderFixture given;
    ScriptedFiles files;
    RecordingDesktop desktop;
    bool linked = false;
    QStringList installed;  // the program folder's tree as installed
    // Has to stay below `given`, whose path its initializer uses; members are initialized in the
    // order of declaration.
    const QString photo = given.at(QStringLiteral("相片 1.jpg"));
};

TEST(InstalledProgramWindowTest, StartFilesAreImportedIntoTheWorkFolderBeforeTheWizard)
{
    InstalledProgram installation;
    ASSERT_TRUE(installation.linked);
    const ProgramFolderFixture &program = installation.program;
    const ProgramFolderFixture &work = installation.work;
    const QString &photo = installation.photo;
    const QStringList &installed = installation.installed;
    ScriptedFiles &files = installation.files;
    const QString song = program.at(QStringLiteral("yinyuegeci/甜蜜蜜.mp3"));
    const QString notes = installation.given.at(QStringLiteral("notes.txt"));
    writeFile(notes, "not a photo");

    MainWindowOptions options = installation.options();
    // As "open with" passes them: an address, and plain paths.
    options.startFiles = {QUrl::fromLocalFile(photo).toString(QUrl::FullyEncoded), song, notes};

    bool wizardShown = false;
    QStringList messagesBeforeWizard;
    // The handler needs the messages of the very answerer it is passed to, which does not exist
    // yet at that point. The pointer is filled in right after construction, before a window can
    // open and call the handler.
    ModalAnswerer *answererOf = nullptr;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (modal->objectName() != QStringLiteral("TForm53"))
            return false;  // the import windows close by themselves
        wizardShown = true;
        // Copied when the wizard appears, so that the check below concerns only what was said
        // before it.
        messagesBeforeWizard = answererOf->messages;
        qobject_cast<QDialog *>(modal)->reject();
        return true;
    });
    answererOf = &answerer;
    TForm1 window(Edition::Professional, program.path(), options);
    window.show();
    // The imports run from the event loop after show(), so the test has to wait; the wizard marks
    // their end.
    ASSERT_TRUE(waitFor([&] { return wizardShown; }, 30000));

    // The photo's import window, then the song's, then the wizard; no file dialog.
    EXPECT_EQ(answerer.otherWindows,
              (QStringList{QStringLiteral("TMainForm"), QStringLiteral("TForm6"), QStringLiteral("TForm53")}));
    EXPECT_TRUE(files.captions.isEmpty());
    // The text file is refused by name, and the two good files beside it are imported all the
    // same.
    EXPECT_EQ(messagesBeforeWizard, QStringList{startFilesRefusedMessage({notes})});

    const Project &project = window.project();
    ASSERT_EQ(project.PhotoTable.rowCount(), 1);
    EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::Location), photo);
    ASSERT_EQ(project.MusicTable.rowCount(), 1);
    EXPECT_EQ(project.MusicTable.cell(0, 1), QStringLiteral("甜蜜蜜"));
    EXPECT_TRUE(window.photoArea()->isVisible());
    EXPECT_EQ(window.area(ContentArea::Photos)->rowCount(), 1);

    // Everything written is below the work folder; the program folder is as installed.
    const QString thumbnail = GridThumbnailPath(project, 1);
    EXPECT_TRUE(thumbnail.startsWith(work.path())) << thumbnail.toStdString();
    EXPECT_TRUE(QFileInfo::exists(thumbnail));
    EXPECT_TRUE(QFileInfo::exists(MusicTilePicturePath(project, 1)));
    EXPECT_TRUE(QFileInfo(project.paths().instanceFolder(1)).isDir());
    EXPECT_TRUE(project.paths().instanceFolder(1).startsWith(work.path()));
    // Compares the listed entries, so a file or folder added to or removed from the program folder
    // would show.
    EXPECT_EQ(listTree(program.path()), installed);
}

TEST(InstalledProgramWindowTest, AviAlbumOfTheStartPhotoIsMadeWithTheWorkingFilesInTheWorkFolder)
{
    InstalledProgram installation;
    ASSERT_TRUE(installation.linked);
    MainWindowOptions options = installation.options();
    options.startFiles = {installation.photo};
    options.startCheck = false;
    // Keeps the production from waiting out its usual start delay.
    options.timings.productionStartMs = 1;
    TForm1 window(Edition::Professional, installation.program.path(), options);
    window.show();
    {
        ModalAnswerer importing;
        ASSERT_TRUE(waitFor([&] { return window.project().PhotoTable.rowCount() == 1; }, 30000));
        // The row can be there while the import window is still open, so the second wait is needed
        // before the next command is given. The block then ends this answerer, leaving the later
        // windows to the next one.
        ASSERT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); }, 30000));
        EXPECT_TRUE(importing.messages.isEmpty()) << importing.messages.join('|').toStdString();
    }

    // "AVI", the smallest size, a name in the user's folder.
    const QString name = installation.given.at(QStringLiteral("out/相册"));
    // The folder is made beforehand; the scripted save answer carries no extension, and the album
    // is expected under the name with ".avi" added.
    QDir().mkpath(QFileInfo(name).path());
    installation.files.saveAnswers.append(name);
    bool sizeAnswered = false;
    bool productionSeen = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *sizes = qobject_cast<OutputSizeDialog *>(modal)) {
            // The handler may be called more than once for the same dialog. The flag is set before
            // the key is sent, so the choice is made a single time.
            if (!sizeAnswered) {
                sizeAnswered = true;
                sizes->sizeList()->setCurrentRow(0);
                QTest::keyClick(sizes, Qt::Key_Return);
            }
            return true;
        }
        // Collected with |= so that a later modal window of another kind does not clear it.
        productionSeen |= qobject_cast<ProductionWindow *>(modal) != nullptr;
        return true;
    });
    QTest::mouseClick(window.commandButton(MainCommand::Avi), Qt::LeftButton);
    const QString album = name + QStringLiteral(".avi");
    // The file alone is no proof of the end, since it can exist while it is still being written;
    // the production has finished only when no modal window is left either.
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(album) && !QApplication::activeModalWidget(); }, 60000));
    EXPECT_TRUE(sizeAnswered);
    EXPECT_TRUE(productionSeen);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('|').toStdString();

    const ProbedMedia media = probeMedia(album);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    // Row 0 of the size list gives 320 x 176, so the size chosen in the dialog reached the
    // encoder.
    EXPECT_EQ(media.video.first().width, 320);
    EXPECT_EQ(media.video.first().height, 176);
    EXPECT_GT(media.video.first().frames, 100);

    // The template instances were unwrapped into the work folder; the
    // program folder is as installed.
    const Project &project = window.project();
    ASSERT_GE(project.TemplatePlayTable.rowCount(), 1);
    EXPECT_TRUE(project.paths().instanceFolder(1).startsWith(installation.work.path()));
    EXPECT_TRUE(QFileInfo(project.paths().instanceFolder(1)).isDir());
    EXPECT_EQ(listTree(installation.program.path()), installation.installed);
}

TEST(InstalledProgramWindowTest, TranscodingRunsTheInstalledConverterFromABatchFileInTheWorkFolder)
{
    ProgramFolderFixture program;
    ProgramFolderFixture work;
    const QString album = work.at(QStringLiteral("out/a.mpg"));
    writeFile(album, "mpeg");
    // A stand-in converter in the program folder: copies its input to its output.
    const QString converter = program.at(QStringLiteral("convert090990"));
    // Reads its second argument and writes its fifth, so the output appears only if the batch line
    // puts the two paths in those places.
    writeFile(converter, "#!/bin/sh\ncp \"$2\" \"$5\"\n");
    // The script has to be executable by its owner, or the batch file could not start it.
    QFile::setPermissions(converter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Listed after the converter was written, so the converter belongs to the expected tree.
    const QStringList installed = listTree(program.path());

    // The two folders are given separately: the converter is found in the first, while the batch
    // file goes below the second.
    const WorkingPaths paths(Edition::Lite, program.path(), work.path());
    TranscodingWindow::Timings timings;
    timings.startDelayMs = 1;
    timings.tickMs = 5;
    RecordingNotifier notifier;
    TranscodingWindow window(paths, album, QSize(640, 368), QStringLiteral("MP4"), 3000, notifier, timings);
    // Blocks until the window closes itself; with delays of 1 and 5 ms the test does not wait for
    // the normal pace.
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(window.succeeded()) << notifier.messages.join('|').toStdString();
    EXPECT_EQ(window.batchFile(), work.at(QStringLiteral("convert/convert1.bat")));
    QFile batch(window.batchFile());
    ASSERT_TRUE(batch.open(QIODevice::ReadOnly));
    // The file holds exactly one line, ended by a newline, with the program folder's path in it
    // although the file itself lies in the work folder.
    EXPECT_EQ(QString::fromUtf8(batch.readAll()),
              TranscodingBatchLine(program.path(), album, QSize(640, 368), window.outputPath()) + QLatin1Char('\n'));
    EXPECT_TRUE(QFileInfo::exists(window.outputPath()));
    EXPECT_EQ(listTree(program.path()), installed);
}

}  // namespace
