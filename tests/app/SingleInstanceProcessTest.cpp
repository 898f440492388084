// Starts the real programs: a second copy of one edition ends at once with
// exit code 0, while the other edition starts beside it.
#include "core/platform/SingleInstanceLock.h"
#include "core/platform/UniqueFd.h"
#include "core/project/Edition.h"

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>

using namespace album;

namespace {

// True while some process holds the lock of `title` in `runtime`.
bool lockHeld(const QString &title)
{
    const QByteArray path = QFile::encodeName(SingleInstanceLock::lockFilePath(title));
    // The file is opened without creating it, so a missing lock file counts as not held.
    UniqueFd fd(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return false;
    // Gaining the lock proves that no process had it. It is given back at once so that this probe
    // does not keep a starting program out.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
        ::flock(fd.get(), LOCK_UN);
        return false;
    }
    return true;
}

bool pollUntil(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (condition())
            return true;
        QThread::msleep(20);
    }
    // One last check after the time is up, so a condition that came true during the final sleep
    // still counts.
    return condition();
}

class Program {
public:
    Program(const QString &exe, const QProcessEnvironment &env)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProgram(exe);
        m_process.start();
    }
    // A test that returns early from a failed ASSERT must not leave a real program running, so a
    // live process is killed and waited for before the QProcess goes.
    ~Program()
    {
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
    // Both folders are declared before the programs that use them, so they are removed after those
    // programs have been stopped.
    QTemporaryDir runtime;
    QTemporaryDir programs;
    ASSERT_TRUE(runtime.isValid() && programs.isValid());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Both editions are copied into one folder, because the working folders checked below appear
    // beside the program.
    for (const char *name : {"albumstudio-pro", "albumstudio-lite"}) {
        const QString source = album::test::builtProgramFolder() + QLatin1String(name);
        ASSERT_TRUE(QFileInfo::exists(source)) << source.toStdString();
        ASSERT_TRUE(QFile::copy(source, programs.path() + "/" + name));
    }
    // Set in the test's own process too: lockHeld works out the lock path here, while the programs
    // get the folder through env.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");

    const QString proTitle = programTitle(Edition::Professional);
    const QString liteTitle = programTitle(Edition::Lite);
    Program first(programs.path() + "/albumstudio-pro", env);
    ASSERT_TRUE(first.process().waitForStarted(5000));
    // The second copy may start only when the first holds the lock. Started earlier, it could take
    // the lock itself.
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
    // A false result is wanted here: the program has not ended within one second. The state check
    // after it rules out a program that had already ended.
    EXPECT_FALSE(lite.process().waitForFinished(1000));
    EXPECT_EQ(lite.process().state(), QProcess::Running);
    EXPECT_TRUE(QFileInfo(programs.path() + "/smxcwjj/2_tp_wj/tp_slt_1").isDir());
    EXPECT_EQ(first.process().state(), QProcess::Running);
    qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
