// Where a run writes: the program folder while it may be written, else the
// user's data folder; installed content is read from the program folder
// either way.
#include "core/platform/Notifier.h"
#include "core/templates/LayeredPackage.h"
#include "core/render/TemplateMarker.h"
#include "core/workspace/ExitCleanup.h"
#include "core/project/Project.h"
#include "core/workspace/Startup.h"
#include "core/workspace/WorkFolder.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace album;
using album::test::listTree;
using album::test::ProgramFolderFixture;
using album::test::writeFile;

namespace {

// The check for write access is passed in as a function, so the choice can be tested with paths
// that need not exist on the machine.
TEST(WorkFolderTest, ProgramFolderWhileWritableElseTheUserDataFolder)
{
    const QString program = QStringLiteral("/usr/lib/velquor-album/");
    const QString data = QStringLiteral("/home/u/.local/share/album/");
    struct Case {
        const char *what;
        bool writable;
        QString userData;
        QString expected;
    } const cases[] = {
        {"writable program folder (build folder)", true, data, program},
        {"read-only program folder (installed)", false, data, data},
        {"read-only, and the system names no data folder", false, QString(), program},
    };
    for (const Case &c : cases) {
        // Records which folders the choice asks about.
        QStringList asked;
        const QString chosen = chooseWorkFolder(program, c.userData, [&](const QString &folder) {
            asked << folder;
            return c.writable;
        });
        EXPECT_EQ(chosen, c.expected) << c.what;
        // With a data folder at hand, exactly one question is expected, about the program folder;
        // the data folder is taken without asking. The case without a data folder leaves open how
        // often the check is called.
        if (!c.userData.isEmpty()) {
            EXPECT_EQ(asked, QStringList{program}) << c.what;
        }
    }
}

// Uses real folders to check four answers: a writable folder, a missing one, a plain file and a
// folder without write permission.
TEST(WorkFolderTest, WritableCheckOfRealFolders)
{
    ProgramFolderFixture dir;
    EXPECT_TRUE(folderWritable(dir.path()));
    EXPECT_FALSE(folderWritable(dir.at(QStringLiteral("missing/"))));
    writeFile(dir.at(QStringLiteral("a-file")));
    // The file itself can be written, but nothing can be created below it, so it does not count as
    // a writable folder.
    EXPECT_FALSE(folderWritable(dir.at(QStringLiteral("a-file"))));

    const QString readOnly = dir.at(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // Read and execute rights for everybody, write for nobody, the owner included.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                    | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                    | QFileDevice::ExeOther));
    // The system's administrator may write anywhere; everybody else not here.
    EXPECT_EQ(folderWritable(readOnly), ::geteuid() == 0);
    // The owner gets write access back, so the test does not leave a read-only folder behind.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Points XDG_DATA_HOME at a fixture folder and expects the application's name below it, with a
// slash at the end.
TEST(WorkFolderTest, UserDataFolderIsTheProgramsOwnBelowTheDataHome)
{
    ProgramFolderFixture home;
    // Kept so that the variable can be put back; other tests in the same process see the same
    // environment.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const QString folder = userDataFolder();
    // A null value means the variable was not set at all, which differs from set but empty, so it
    // is removed again and not set to an empty text. This happens before the expectation, so a
    // failure cannot leave the changed value in place.
    if (before.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", before);
    EXPECT_EQ(folder, home.path() + QCoreApplication::applicationName() + QLatin1Char('/'));
}

// An installed program folder: one template, the closing template and the
// player check movie.
QStringList installTemplates(const ProgramFolderFixture &program)
{
    // The listing returned at the end is taken after all four files are written. The caller
    // compares later listings with it to prove that the program folder was left alone.
    writeFile(program.at(QStringLiteral("smxcwjj/wj_0_or_2/wjj_02/t01.rar")),
              LayeredPackage::Pack(QByteArray("[1]\nxpsl=1\nszhz=|heng|\n[l_x_w_j_s_y]\nl_x_w_j_s_y=") + kTemplateMarker
                                   + "\n"));
    writeFile(program.at(QStringLiteral("smxcwjj/wj_0_or_2/wjj_01/t01.rar")), LayeredPackage::Pack("movie"));
    writeFile(program.at(QStringLiteral("smxcwjj/wj_0_or_1/wj_1.rar")), LayeredPackage::Pack("closing"));
    writeFile(program.at(QStringLiteral("cj/cj.swf")), "movie");
    return listTree(program.path());
}

// Gives the project two separate folders and follows one whole run: leftovers in the work folder,
// start-up, then the exit cleanup. The program folder is listed after both steps and must equal
// the listing from before.
TEST(SeparateWorkFolderTest, StartupAndExitWriteTheWorkFolderAndOnlyReadTheProgramFolder)
{
    // Both folders are made anew for each edition, so the second round does not start on what the
    // first one left.
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        SCOPED_TRACE(editionWord(edition).toStdString());
        ProgramFolderFixture program;
        ProgramFolderFixture work;
        const QStringList installed = installTemplates(program);
        Project project(edition, program.path(), work.path());
        const WorkingPaths &paths = project.paths();
        // A run that crashed left a thumbnail and the transcoding batch file.
        writeFile(paths.photoThumbnails() + QStringLiteral("tp_slt_1_1.bmp"));
        writeFile(paths.transcodeBatchFile());

        RecordingNotifier notifier;
        // An assertion, because the checks below make sense only after a start-up that reached
        // Ready.
        ASSERT_EQ(RunStartup(project, notifier).outcome, StartupOutcome::Ready);
        EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('|').toStdString();
        // The installed template is read from the program folder ...
        EXPECT_EQ(project.TemplateTable.rowCount(), 1);
        // The scan must record the full path in the program folder; a path below the work folder
        // would point to a file that is not there.
        EXPECT_EQ(project.library.ListBox_saomiaomobanwenjian_ini,
                  QStringList{program.at(QStringLiteral("smxcwjj/wj_0_or_2/wjj_02/t01.rar"))});
        // ... which stays as installed, while the work folder has the tree.
        EXPECT_EQ(listTree(program.path()), installed);
        // Each ready folder must lie below the work folder and exist as a folder. The first check
        // alone would pass for a path that was never created.
        for (const QString &folder : startupReadyFolders(paths)) {
            EXPECT_TRUE(folder.startsWith(work.path())) << folder.toStdString();
            EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
        }
        EXPECT_TRUE(QFileInfo(paths.parameterScratch()).isDir());
        EXPECT_TRUE(paths.parameterScratch().startsWith(work.path()));
        // The thumbnail of the crashed run is gone, although its folder has been made ready again.
        EXPECT_FALSE(QFileInfo::exists(paths.photoThumbnails() + QStringLiteral("tp_slt_1_1.bmp")));
        // Only the Lite list of files to delete includes the batch file, so in Professional it is
        // still there.
        EXPECT_EQ(QFileInfo::exists(paths.transcodeBatchFile()), edition == Edition::Professional);

        // At exit the folders themselves go, not just their content: the thumbnails and the
        // parameter scratch that start-up had made ready.
        RunExitCleanup(paths);
        EXPECT_FALSE(QFileInfo::exists(paths.photoThumbnails()));
        EXPECT_FALSE(QFileInfo::exists(paths.parameterScratch()));
        EXPECT_EQ(listTree(program.path()), installed);
    }
}

}  // namespace
