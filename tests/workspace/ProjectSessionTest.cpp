// The open album's project file, its changes, the recent list and the
// autosave that outlives a crash.

#include "TestSupport.h"

#include "core/project/Project.h"
#include "core/project/album_file/ProjectFile.h"
#include "core/workspace/album_project/AlbumAutosave.h"
#include "core/workspace/album_project/ProjectSession.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace album::test {
namespace {

// Builds a table row with one filled cell and the others empty. The column must be below the
// column count, since the cell is written by index.
QStringList row(int columns, int column, const QString &text)
{
    QStringList cells(columns);
    cells[column] = text;
    return cells;
}

TEST(ProjectSessionTest, TitleShowsTheNameAndAStarWhileThereAreChanges)
{
    ProgramFolderFixture dir;
    Project project(Edition::Lite, dir.path());
    ProjectSession session;
    // Takes the project's present content as the unchanged state that later modified() calls
    // compare with.
    session.started(project);
    EXPECT_FALSE(session.modified(project));
    EXPECT_EQ(session.windowTitle(project, "相册"), "未命名相册 - 相册");

    // Each kind of change counts: a table, a setting, a crop of a slot picture.
    project.CaptionTable.appendRow(row(CaptionCol::Count, CaptionCol::Text, "你好"));
    EXPECT_TRUE(session.modified(project));
    EXPECT_EQ(session.windowTitle(project, "相册"), "未命名相册* - 相册");
    // Saving moves the comparison point to the present content, which clears the star, and the
    // title takes the file's name without folder or suffix.
    session.savedAs(project, dir.at("albums/生日.vqalbum"));
    EXPECT_FALSE(session.modified(project));
    EXPECT_EQ(session.windowTitle(project, "相册"), "生日 - 相册");
    EXPECT_EQ(session.file(), QDir::cleanPath(dir.at("albums/生日.vqalbum")));

    project.settings.TextOutlineSetting = "wenzi_wu_miaobian";
    EXPECT_TRUE(session.modified(project));
    // Putting the old value back makes the album unchanged again, so changes are found by
    // comparing content and not by a flag that the first edit sets for good.
    project.settings.TextOutlineSetting = "wenzi_miaobian";
    EXPECT_FALSE(session.modified(project));

    QStringList photo(PhotoCol::Count);
    photo[PhotoCol::InstanceFolder] = "1";
    photo[PhotoCol::SlotPicture] = "picture_1";
    project.PhotoTable.appendRow(photo);
    // The path is put together from the folder of instance 1, the slot picture's name in the table
    // row and the extension held in the settings.
    const QString slotPicture = project.paths().instanceFolder(1) + "picture_1" + project.settings.Edit_kuozhanming_3;
    writeFile(slotPicture, "imported");
    // The session must note the picture as "imported" before it is overwritten. After that the
    // table and settings stay the same, so the file's content alone has to reveal the crop.
    session.savedAs(project, session.file());
    writeFile(slotPicture, "cropped by hand");
    EXPECT_TRUE(session.modified(project));

    // A recovered album keeps its file's name and counts as changed until
    // saved, even when it equals what the file holds.
    session.savedAs(project, session.file());
    session.changedFrom(session.file());
    EXPECT_TRUE(session.modified(project));
    EXPECT_EQ(session.windowTitle(project, "相册"), "生日* - 相册");
    // With an empty path the album has no file to be named after, so the title returns to the
    // unnamed form, still with its star.
    session.changedFrom(QString());
    EXPECT_EQ(session.windowTitle(project, "相册"), "未命名相册* - 相册");
}

TEST(ProjectSessionTest, RecentListKeepsEightNewestFirstAndIgnoresForeignLines)
{
    ProgramFolderFixture dir;
    // The list file doesn't exist yet, which reads as an empty list.
    RecentProjects recent(dir.at("xcgc/recent.txt"));
    EXPECT_TRUE(recent.files().isEmpty());
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(recent.add(dir.at(QStringLiteral("p%1.vqalbum").arg(i))));
    // After ten additions the list holds p10 down to p3. Adding p5 again moves it to the front
    // instead of entering it twice, so the length stays at eight and p3 isn't pushed out.
    ASSERT_TRUE(recent.add(dir.at("p5.vqalbum")));
    QStringList expected{dir.at("p5.vqalbum")};
    for (int i : {10, 9, 8, 7, 6, 4, 3})
        expected << dir.at(QStringLiteral("p%1.vqalbum").arg(i));
    EXPECT_EQ(recent.files(), expected);
    ASSERT_TRUE(recent.remove(dir.at("p9.vqalbum")));
    EXPECT_EQ(recent.files().size(), 7);

    // The file is rewritten behind the object's back, and the next files() call must show the new
    // content. The relative path, the blank line and the repeated entry are dropped, leaving one
    // of the four lines.
    writeFile(dir.at("xcgc/recent.txt"), "relative/path.vqalbum\n\n/abs/a.vqalbum\n/abs/a.vqalbum\n");
    EXPECT_EQ(recent.files(), QStringList{"/abs/a.vqalbum"});
}

TEST(ProjectSessionTest, AutosaveIsPerEditionAndRemembersItsProject)
{
    ProgramFolderFixture dir;
    // Both projects share one program folder, so the edition in the file name is what keeps their
    // autosaves apart.
    Project lite(Edition::Lite, dir.path());
    Project pro(Edition::Professional, dir.path());
    AlbumAutosave liteSave(lite.paths());
    AlbumAutosave proSave(pro.paths());
    EXPECT_NE(liteSave.path(), proSave.path());
    EXPECT_TRUE(liteSave.path().endsWith("xcgc/zidong_baocun_lite.vqalbum")) << liteSave.path().toStdString();
    EXPECT_FALSE(liteSave.exists());

    writeFile(dir.at("photos/a.jpg"), "photo");
    QStringList photo(PhotoCol::Count);
    photo[PhotoCol::Location] = dir.at("photos/a.jpg");
    lite.PhotoTable.appendRow(photo);
    QString message;
    // The second argument is the album's own project file, which the autosave merely remembers;
    // the content goes to the autosave's own path.
    ASSERT_TRUE(liteSave.write(lite, dir.at("albums/trip.vqalbum"), &message)) << message.toStdString();
    EXPECT_TRUE(liteSave.exists());
    EXPECT_FALSE(proSave.exists());
    EXPECT_EQ(liteSave.projectFile(), dir.at("albums/trip.vqalbum"));
    // An autosave opens like any other project file, and its media list leads back to the photo's
    // original location.
    std::optional<OpenedProject> opened = OpenProjectFile(liteSave.path(), &message);
    ASSERT_TRUE(opened) << message.toStdString();
    ASSERT_EQ(opened->document.media.size(), 1);
    EXPECT_EQ(opened->document.media[0].absolutePath, dir.at("photos/a.jpg"));

    // Removing the autosave also forgets the project file it belonged to.
    liteSave.remove();
    EXPECT_FALSE(liteSave.exists());
    EXPECT_TRUE(liteSave.projectFile().isEmpty());
}

// An autosave needs unsaved changes and, besides that, either a finished command or at least 60000
// milliseconds: 59999 is too early, 60000 is due, and 120000 without changes is not.
TEST(ProjectSessionTest, AutosaveIsDueAfterACommandOrAMinuteWhileThereAreChanges)
{
    const struct {
        bool modified, commandFinished;
        qint64 since;
        bool due;
    } cases[] = {
        {false, true, 120000, false}, {true, true, 0, true},      {true, false, 59999, false},
        {true, false, 60000, true},   {false, false, 60000, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AutosaveDue(c.modified, c.commandFinished, c.since), c.due)
            << c.modified << c.commandFinished << " " << c.since;
}

}  // namespace
}  // namespace album::test
