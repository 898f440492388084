// The running copy's end of a second start's hand-over: the socket server
// takes one well-formed message per connection and closes on anything else,
// and the main window takes the files as dropped on it once no other window
// is busy over it, a project through its save question.
#include "PhotoAlbumSupport.h"
#include "PhotoWindowsSupport.h"
#include "WindowTestSupport.h"

#include "app/main_window/HandOverServer.h"
#include "app/main_window/ProjectCommandRunner.h"
#include "core/production/InstalledTemplateLinks.h"
#include "core/platform/HandOverMessage.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

using namespace album;
using namespace album::test;

namespace {

TEST(HandOverWindowTest, ServerTakesWholeMessagesAndClosesOnAnythingElse)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString path = runtime.filePath("copy.socket");
    // A socket file left behind by a copy that did not end normally.
    writeFile(path, "old");
    HandOverServer server(path, 200);
    ASSERT_TRUE(server.listening());
    QSignalSpy handed(&server, &HandOverServer::filesHandedOver);

    // A second start, blocking on its own thread as the program does.
    const QStringList arguments{QStringLiteral("/home/u/相片 1.jpg"), QStringLiteral("https://example.org/a.jpg")};
    bool acknowledged = false;
    std::thread second([&] { acknowledged = handOverToRunningCopy(path, arguments, 5000); });
    EXPECT_TRUE(waitFor([&] { return handed.count() == 1; }, 5000));
    second.join();
    EXPECT_TRUE(acknowledged);
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed[0][0].toStringList(), arguments);

    struct Case {
        const char *what;
        QByteArray bytes;
    } const cases[] = {
        {"another program's bytes", QByteArrayLiteral("GET / HTTP/1.0\r\n\r\n")},
        {"a message of a later version", QByteArray(encodeHandOverMessage({})).replace(4, 1, "\x02")},
        {"a length over the limit", QByteArrayLiteral("VQHO\x01\x7f\xff\xff\xff")},
        {"a beginning that never ends", encodeHandOverMessage({QStringLiteral("/a.jpg")}).left(12)},
        {"nothing at all", {}},
    };
    for (const Case &c : cases) {
        QLocalSocket socket;
        socket.connectToServer(path);
        ASSERT_TRUE(waitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }, 2000)) << c.what;
        socket.write(c.bytes);
        socket.flush();
        // The server closes the connection without an answer.
        EXPECT_TRUE(waitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 3000)) << c.what;
        EXPECT_FALSE(isHandOverAcknowledgement(socket.readAll())) << c.what;
    }
    EXPECT_EQ(handed.count(), 1);

    // Nobody listening: the second start gives up within its time.
    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(handOverToRunningCopy(runtime.filePath("none.socket"), arguments, 5000));
    EXPECT_LT(took.elapsed(), 4000);
}

TEST(HandOverWindowTest, WindowTakesHandedOverFilesOnceNothingIsBusyOverIt)
{
    MainWindowTimings timings;
    timings.handOverRetryMs = 10;
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, timings);
    TForm1 &window = *f.window;
    const Project &project = window.project();
    importPhotos(f, 2);
    ASSERT_EQ(project.PhotoTable.rowCount(), 2);
    const QStringList kept = {project.PhotoTable.cell(0, PhotoCol::Location),
                              project.PhotoTable.cell(1, PhotoCol::Location)};

    // The album as a project, then one photo more: it has changes.
    ProgramFolderFixture albums;
    const QString file = albums.at("相册.vqalbum");
    f.files.saveAnswers = {file};
    {
        ModalAnswerer answerer;
        ASSERT_TRUE(window.projects().savePacked());
    }
    const QStringList more = f.writePhotos(2);
    {
        // While another window is open over the main window, the files wait.
        QDialog busy(&window);
        busy.setModal(true);
        busy.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &busy);
        window.takeHandedOverFiles({more[0], albums.at("说明.txt")});
        QTest::qWait(150);
        EXPECT_EQ(project.PhotoTable.rowCount(), 2);
        EXPECT_EQ(QApplication::activeModalWidget(), &busy) << "no import window over it";
        busy.close();
    }
    ModalAnswerer answerer;
    ASSERT_TRUE(waitFor([&] { return project.PhotoTable.rowCount() == 3 && !QApplication::activeModalWidget(); },
                        30000));
    EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::Location), kept[0]);
    EXPECT_EQ(project.PhotoTable.cell(2, PhotoCol::Location), more[0]);
    // The file it cannot take is named as on a drop.
    EXPECT_EQ(answerer.messages, QStringList{startFilesRefusedMessage({albums.at("说明.txt")})});
    EXPECT_TRUE(window.photoArea()->isVisible());

    // A project handed over opens as a dropped one: first the save question.
    ModalScript script({pressButton(QStringLiteral("不保存"), QStringLiteral("SaveChangesDialog"))});
    window.takeHandedOverFiles({file});
    ASSERT_TRUE(waitFor([&] { return script.finished() && project.PhotoTable.rowCount() == 2; }, 30000));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("相册 - ") + mainWindowCaption());
}

TEST(HandOverWindowTest, AlbumWizardStaysOverHandedOverPhotosAndClosesForAProject)
{
    MainWindowTimings timings;
    timings.handOverRetryMs = 10;
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, timings);
    TForm1 &window = *f.window;
    const Project &project = window.project();
    importPhotos(f, 1);
    ProgramFolderFixture albums;
    const QString file = albums.at("相册.vqalbum");
    f.files.saveAnswers = {file};
    {
        ModalAnswerer answerer;
        ASSERT_TRUE(window.projects().savePacked());
    }
    const QStringList photos = f.writePhotos(2);

    // The wizard is open as after a start.
    QPointer<QWidget> wizard;
    int handedOver = 0;
    bool wizardOverImport = false;
    bool forcedClose = false;
    QElapsedTimer sinceProject;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (modal->objectName() == QStringLiteral("TForm53")) {
            if (!wizard) {
                wizard = modal;
                window.takeHandedOverFiles({photos[0]});
                handedOver = 1;
            } else if (handedOver == 1 && project.PhotoTable.rowCount() == 2) {
                window.takeHandedOverFiles({file});
                handedOver = 2;
                sinceProject.start();
            } else if (handedOver == 2 && sinceProject.elapsed() > 10000) {
                // Closed here so that the test ends.
                forcedClose = true;
                qobject_cast<QDialog *>(modal)->reject();
            }
            return true;
        }
        if (modal->objectName() == QStringLiteral("SaveChangesDialog")) {
            for (QPushButton *button : modal->findChildren<QPushButton *>())
                if (button->text() == QStringLiteral("不保存"))
                    QTimer::singleShot(0, button, &QPushButton::click);
            return true;
        }
        // The import window opens over the wizard, which stays open.
        if (wizard && wizard->isVisible())
            wizardOverImport = true;
        return false;
    });
    window.startWizard();
    // The photo is imported with the wizard open; the project closes it and
    // opens through the save question.
    ASSERT_TRUE(waitFor([&] { return handedOver == 2 && (!wizard || !wizard->isVisible()); },
                        30000));
    ASSERT_TRUE(waitFor([&] { return project.PhotoTable.rowCount() == 1 && !QApplication::activeModalWidget(); },
                        30000));
    EXPECT_FALSE(forcedClose) << "the wizard stayed open over the project";
    EXPECT_TRUE(wizardOverImport);
    EXPECT_TRUE(answerer.otherWindows.contains(QStringLiteral("SaveChangesDialog")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("相册 - ") + mainWindowCaption());
}

// Files handed over just as the program has started: the wizard waits for
// their import window instead of opening inside it.
TEST(HandOverWindowTest, WizardOpensOnceFilesHandedOverAtStartAreIn)
{
    ProgramFolderFixture dir;
    QString error;
    ASSERT_TRUE(LinkInstalledContent(builtProgramFolder(), dir.path(), &error)) << error.toStdString();
    ScriptedFiles files;
    RecordingDesktop desktop;
    MainWindowOptions options;
    options.screenSize = QSize(1366, 768);
    options.startCheck = true;
    options.timings.pointerTrackerMs = 3600 * 1000;
    options.timings.handOverRetryMs = 10;
    options.files = &files;
    options.desktop = &desktop;
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(20, 160, 90));
    const QString photo = dir.at("given/相片.jpg");
    writeFile(photo, QByteArray());
    ASSERT_TRUE(picture.save(photo, "JPG"));

    TForm1 window(Edition::Professional, dir.path(), options);
    QObject::connect(&window, &TForm1::startupTimerFired, &window, [&] { window.takeHandedOverFiles({photo}); });
    int photosUnderWizard = -1;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (modal->objectName() != QStringLiteral("TForm53"))
            return false;  // the import window closes by itself
        photosUnderWizard = window.project().PhotoTable.rowCount();
        qobject_cast<QDialog *>(modal)->reject();
        return true;
    });
    window.show();
    ASSERT_TRUE(waitFor([&] { return photosUnderWizard >= 0 && !QApplication::activeModalWidget(); }, 30000));
    EXPECT_EQ(photosUnderWizard, 1);
    EXPECT_EQ(window.project().PhotoTable.rowCount(), 1);
}

}  // namespace
