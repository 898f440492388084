// Starts the real programs: a second copy of one edition hands its files to
// the running copy and ends with exit code 0, while the other edition starts
// beside it; with no running copy to answer, it still ends.
#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/platform/HandOverMessage.h"
#include "core/platform/SingleInstanceLock.h"
#include "core/platform/UniqueFd.h"
#include "core/production/InstalledTemplateLinks.h"
#include "core/project/Edition.h"
#include "core/project/Project.h"

#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocalServer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <sys/file.h>

using namespace album;

namespace {

// True while some process holds the lock of `title` in `runtime`.
bool lockHeld(const QString &title)
{
    // The path follows this process's XDG_RUNTIME_DIR, so a test must set that variable before it
    // asks.
    const QByteArray path = QFile::encodeName(SingleInstanceLock::lockFilePath(title));
    UniqueFd fd(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    // No lock file yet means no holder, which lets a poll begin before the program has made the
    // file.
    if (!fd.valid())
        return false;
    // The lock is probed by trying to take it without waiting. Success means nobody had it, and it
    // is given back at once. flock ties a lock to one opening of the file, so this fresh
    // descriptor also meets a lock held elsewhere in the same process.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
        ::flock(fd.get(), LOCK_UN);
        return false;
    }
    return true;
}

// Tries the condition about every 20 ms and once more after the deadline, so a change during the
// last sleep still counts. No Qt events run meanwhile: the condition must look at something
// outside this thread's event loop, such as files or locks.
bool pollUntil(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (condition())
            return true;
        QThread::msleep(20);
    }
    return condition();
}

// Ties a child process to a scope: the constructor starts it and the destructor ends it, so a test
// that leaves early through an ASSERT does not leave a program running.
class Program {
public:
    Program(const QString &exe, const QProcessEnvironment &env, const QStringList &arguments = {},
            const QString &folder = {})
    {
        m_process.setProcessEnvironment(env);
        m_process.setProgram(exe);
        m_process.setArguments(arguments);
        // Without a folder the child starts in the test's own working directory.
        if (!folder.isEmpty())
            m_process.setWorkingDirectory(folder);
        // start() does not report success here; callers find out through waitForStarted() or
        // waitForFinished().
        m_process.start();
    }
    ~Program()
    {
        // Programs are declared after the temporary folders and so are destroyed first. Waiting
        // for the killed child keeps it from writing into a folder that is being removed.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

TEST(SingleInstanceProcessTest, SecondCopyOfAnEditionEndsWhileTheOtherEditionRuns)
{
    QTemporaryDir runtime;
    QTemporaryDir programs;
    ASSERT_TRUE(runtime.isValid() && programs.isValid());
    // The XDG rules ask for a runtime folder that only its owner can use, mode 0700.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Each edition runs from a copy, so that the working folders it makes beside itself land in
    // the temporary folder and not in the build folder.
    for (const char *name : {"albumstudio-pro", "albumstudio-lite"}) {
        const QString source = album::test::builtProgramFolder() + QLatin1String(name);
        ASSERT_TRUE(QFileInfo::exists(source)) << source.toStdString();
        ASSERT_TRUE(QFile::copy(source, programs.path() + "/" + name));
    }
    // Both sides must agree on the folder: this process for lockHeld(), the children through
    // `env`.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");

    const QString proTitle = programTitle(Edition::Professional);
    const QString liteTitle = programTitle(Edition::Lite);
    Program first(programs.path() + "/albumstudio-pro", env);
    ASSERT_TRUE(first.process().waitForStarted(5000));
    // The first copy must own the lock before the next one starts; otherwise either could win it
    // and the second might be the one that stays.
    ASSERT_TRUE(pollUntil([&] { return lockHeld(proTitle); }, 10000));
    // Its working folders appear beside the program.
    EXPECT_TRUE(pollUntil([&] { return QFileInfo(programs.path() + "/smxcwjj/tp_wj/tp_slt_1").isDir(); }, 10000));

    Program second(programs.path() + "/albumstudio-pro", env);
    ASSERT_TRUE(second.process().waitForFinished(10000));
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0);

    Program lite(programs.path() + "/albumstudio-lite", env);
    ASSERT_TRUE(lite.process().waitForStarted(5000));
    EXPECT_TRUE(pollUntil([&] { return lockHeld(liteTitle); }, 10000));
    // Gives the program a full second in which it must not end. waitForFinished() also returns
    // false for a process that has already finished, so the state check below is what shows it
    // still runs.
    EXPECT_FALSE(lite.process().waitForFinished(1000));
    EXPECT_EQ(lite.process().state(), QProcess::Running);
    // Both editions write under the same smxcwjj folder, this one in 2_tp_wj and the Professional
    // one in tp_wj.
    EXPECT_TRUE(QFileInfo(programs.path() + "/smxcwjj/2_tp_wj/tp_slt_1").isDir());
    EXPECT_EQ(first.process().state(), QProcess::Running);
    // Later tests in this process must not inherit a folder that is about to be deleted.
    qunsetenv("XDG_RUNTIME_DIR");
}

// A user of the program's own: home, settings, data and runtime folders in
// one temporary folder, and a program folder (the Professional edition with
// the installed content linked) whose working tree is written beside it.
struct UserFolders {
    UserFolders()
    {
        for (const char *name : {"home", "config", "data", "cache", "runtime", "given"})
            QDir().mkpath(root.filePath(QLatin1String(name)));
        QFile::setPermissions(root.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", root.filePath("home"));
        env.insert("XDG_CONFIG_HOME", root.filePath("config"));
        env.insert("XDG_DATA_HOME", root.filePath("data"));
        env.insert("XDG_CACHE_HOME", root.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // A value inherited from the environment of the test run must not reach the programs
        // started here.
        env.remove("ALBUMSTUDIO_QUIT_AFTER_START");
        // This process reads the lock and socket paths of the same folder.
        qputenv("XDG_RUNTIME_DIR", root.filePath("runtime").toUtf8());
    }
    // The body runs before the members are destroyed, so the variable is cleared while the folder
    // it names still exists.
    ~UserFolders() { qunsetenv("XDG_RUNTIME_DIR"); }

    // Call it once per object: QFile::copy() does not overwrite, so a second call would return
    // false. A linking error is recorded here with its text, because the caller's ASSERT_TRUE only
    // sees false.
    bool linkProgram()
    {
        QString error;
        if (!LinkInstalledContent(album::test::builtProgramFolder(), program.path(), &error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        return QFile::copy(album::test::builtProgramFolder() + "albumstudio-pro", exe());
    }
    QString exe() const { return program.filePath("albumstudio-pro"); }
    QString given(const QString &name) const { return root.filePath("given/" + name); }

    QTemporaryDir root;
    QTemporaryDir program;
    QProcessEnvironment env;
};

TEST(SingleInstanceProcessTest, SecondStartHandsItsFilesToTheRunningCopy)
{
    UserFolders user;
    ASSERT_TRUE(user.linkProgram());
    const QString title = programTitle(Edition::Professional);
    const QString socket = handOverSocketPath(title);
    // Makes sure the hand-over stays inside the temporary folder and cannot reach a copy the user
    // has open.
    ASSERT_TRUE(socket.startsWith(user.root.filePath("runtime")));

    Program first(user.exe(), user.env);
    ASSERT_TRUE(first.process().waitForStarted(5000));
    // Both are needed before a second start: the lock makes it the second copy, and the socket is
    // where it delivers its files.
    ASSERT_TRUE(pollUntil([&] { return lockHeld(title) && QFileInfo::exists(socket); }, 20000));
    // Started: its working folders are there.
    ASSERT_TRUE(pollUntil([&] { return QFileInfo(user.program.filePath("smxcwjj/tp_wj/tp_slt_1")).isDir(); }, 20000));

    // The file name holds a space and Chinese characters, so the hand-over must keep each argument
    // whole.
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(200, 90, 40));
    ASSERT_TRUE(picture.save(user.given("相片 1.jpg"), "JPG", 85));
    const QString song = user.program.filePath("yinyuegeci/甜蜜蜜.mp3");
    ASSERT_TRUE(QFileInfo::exists(song));

    // The photo as a path relative to the folder the second copy starts in.
    QElapsedTimer took;
    took.start();
    // The song goes as a file URL, so one hand-over covers both forms of argument.
    Program second(user.exe(), user.env, {QStringLiteral("相片 1.jpg"), QUrl::fromLocalFile(song).toString()},
                   user.root.filePath("given"));
    ASSERT_TRUE(second.process().waitForFinished(10000));
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0);
    EXPECT_LT(took.elapsed(), 10000);

    // The running copy imported both into its working tree.
    const Project layout(Edition::Professional, user.program.path() + "/");
    // A Project on the same folder gives the paths the running copy writes to; number 1 is the
    // first picture and the first song tile.
    const QString thumbnail = GridThumbnailPath(layout, 1);
    const QString tile = MusicTilePicturePath(layout, 1);
    // The second copy may end before the import is done, so the results are polled for up to 60 s.
    EXPECT_TRUE(pollUntil([&] { return QFileInfo::exists(thumbnail) && QFileInfo::exists(tile); }, 60000))
        << thumbnail.toStdString() << " " << tile.toStdString() << " "
        << first.process().readAllStandardError().toStdString();
    // A second thumbnail would mean that the photo came in twice or the song was taken for a
    // picture.
    EXPECT_FALSE(QFileInfo::exists(GridThumbnailPath(layout, 2)));
    EXPECT_EQ(first.process().state(), QProcess::Running);
}

TEST(SingleInstanceProcessTest, SecondStartEndsWhenNoRunningCopyAnswers)
{
    UserFolders user;
    const QString source = album::test::builtProgramFolder() + "albumstudio-pro";
    ASSERT_TRUE(QFile::copy(source, user.exe()));
    const QString title = programTitle(Edition::Professional);
    const QString socket = handOverSocketPath(title);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(user.given("a.jpg"), "JPG"));

    // The lock is held here: by a copy that does not listen, or one that
    // listens but never answers.
    const SingleInstanceLock held(title);
    // If this failed, the program below would become the first copy and stay open instead of
    // ending.
    ASSERT_TRUE(held.acquired());
    for (const bool listening : {false, true}) {
        SCOPED_TRACE(listening ? "a copy that never answers" : "no socket");
        // Built only in the listening round and destroyed at the end of it; an optional is used
        // because a QLocalServer can be neither copied nor moved.
        std::optional<QLocalServer> silent;
        if (listening) {
            silent.emplace();
            // A socket file left behind under this name would make listen() fail.
            QLocalServer::removeServer(socket);
            // Connecting succeeds, since the system queues the connection, but nothing here takes
            // it or replies. The program has to give up by its own time limit.
            ASSERT_TRUE(silent->listen(socket));
        }
        Program second(user.exe(), user.env, {user.given("a.jpg")});
        // The 20 s must cover the program's whole wait for an answer; ending unheard still counts
        // as a normal end with code 0.
        ASSERT_TRUE(second.process().waitForFinished(20000));
        EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.process().exitCode(), 0);
        // Ended before a window: no working tree beside the program.
        EXPECT_FALSE(QFileInfo::exists(user.program.filePath("smxcwjj")));
    }
}

}  // namespace
