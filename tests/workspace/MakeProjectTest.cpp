// albumstudio-make --project: the album of a saved project is the album the
// same files and draws make, and a project that is no project is refused.

#include "TestSupport.h"

#include "core/photos/import/ImportJob.h"
#include "core/platform/Notifier.h"
#include "core/production/InstalledTemplateLinks.h"
#include "core/project/Project.h"
#include "core/workspace/Startup.h"
#include "core/workspace/album_project/AlbumSaving.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace album::test {
namespace {

// Saves an album in this process with the draws of seed 5, then runs the built program twice, once
// on the saved project and once on the bare photos with the same seed, and compares the two output
// folders byte by byte.
TEST(MakeProjectTest, SavedProjectMakesTheSamePicturesAsItsFilesWithTheSameDraws)
{
    ProgramFolderFixture dir;
    QStringList photos;
    const QColor colours[] = {QColor(200, 40, 40), QColor(40, 160, 60), QColor(40, 60, 200)};
    for (int i = 0; i < 3; ++i) {
        // The middle photo is upright (300 x 400) and the others are wide (400 x 300), so both
        // orientations pass through the comparison.
        QImage photo(i == 1 ? 300 : 400, i == 1 ? 400 : 300, QImage::Format_RGB32);
        photo.fill(colours[i]);
        photos << dir.at(QStringLiteral("photos/p%1.jpg").arg(i));
        // QImage::save creates no missing folder, so writing the empty file first has to leave
        // photos/ in place.
        writeFile(photos.last(), QByteArray());
        ASSERT_TRUE(photo.save(photos.last(), "JPEG"));
    }
    // The album as the windows would save it, with the draws of seed 5.
    {
        QString error;
        ASSERT_TRUE(LinkInstalledTemplates(builtProgramFolder(), dir.path(), &error)) << error.toStdString();
        Project project(Edition::Professional, dir.path());
        RecordingNotifier notifier;
        ASSERT_EQ(RunStartup(project, notifier).outcome, StartupOutcome::Ready);
        // This seed must equal the "--seed" value of the second run below, or the two albums would
        // be made from different draws.
        ASSERT_EQ(ImportJob(project, notifier, SeededRandom(5)).run(photos), 3);
        QString message;
        QDir().mkpath(dir.at("albums"));
        ASSERT_TRUE(SaveAlbumProject(project, dir.at("albums/trip.vqalbum"), false, &message)) << message.toStdString();
    }
    const QStringList pictures{"--type", "XLTP", "--size", "320x176", "--format", "BMP"};
    // No seed is passed here: the draws have to come out of the saved project.
    const ProgramRun fromProject = runBuiltProgram(
        "albumstudio-make", pictures + QStringList{"--project", dir.at("albums/trip.vqalbum"), "-o", dir.at("a")});
    ASSERT_EQ(fromProject.exitCode, 0) << fromProject.err.toStdString();
    const ProgramRun fromFiles =
        runBuiltProgram("albumstudio-make", pictures + QStringList{"--seed", "5", "-o", dir.at("b")} + photos);
    ASSERT_EQ(fromFiles.exitCode, 0) << fromFiles.err.toStdString();

    const QStringList names = QDir(dir.at("a")).entryList(QDir::Files, QDir::Name);
    // Guards the comparison against passing on two empty or nearly empty folders.
    ASSERT_GE(names.size(), 200);
    EXPECT_EQ(QDir(dir.at("b")).entryList(QDir::Files, QDir::Name), names);
    int differing = 0;
    // Each unequal pair adds 1, so a mismatch is reported once as a total and not once per
    // picture.
    for (const QString &name : names)
        differing += readBytes(dir.at("a/") + name) != readBytes(dir.at("b/") + name);
    EXPECT_EQ(differing, 0);
}

TEST(MakeProjectTest, WrongProjectsAndCommandLinesAreRefused)
{
    ProgramFolderFixture dir;
    writeFile(dir.at("bad.vqalbum"), "this is no project");
    const ProgramRun bad = runBuiltProgram("albumstudio-make", {"--project", dir.at("bad.vqalbum"), "-o", dir.at("x")});
    EXPECT_EQ(bad.exitCode, 1);
    // The message names the project without its folder, and the opening bracket shows that more
    // text follows the name.
    EXPECT_TRUE(bad.err.contains("不是有效的相册工程文件：bad.vqalbum（")) << bad.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.at("x")));

    // The project is just as invalid as before, but the exit code is now 2 instead of 1: mixing a
    // project with photo files is refused as a command line error before the project's content
    // matters.
    const ProgramRun mixed =
        runBuiltProgram("albumstudio-make", {"--project", dir.at("bad.vqalbum"), "-o", dir.at("x"), dir.at("p.jpg")});
    EXPECT_EQ(mixed.exitCode, 2);
    EXPECT_TRUE(mixed.err.contains("--project takes the album's files from the project")) << mixed.err.toStdString();
}

}  // namespace
}  // namespace album::test
