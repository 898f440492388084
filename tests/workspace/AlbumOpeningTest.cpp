// A saved album opened again in a fresh program folder: the same tables and
// the same pictures, whether its files stayed where they were or were packed
// into the project file; files found nowhere are left out and named.

#include "AlbumFixture.h"

#include "core/music_lyrics/binding/Binding.h"
#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/photos/import/ImportJob.h"
#include "core/photos/crop/SlotRecrop.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/project/album_file/ProjectFile.h"
#include "core/templates/TemplateLibraryLoader.h"
#include "core/workspace/album_project/AlbumAutosave.h"
#include "core/workspace/album_project/AlbumClearing.h"
#include "core/workspace/album_project/AlbumOpening.h"
#include "core/workspace/album_project/AlbumSaving.h"
#include "core/workspace/album_project/ProjectMedia.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

// The table with the columns that hold paths of this program folder or of
// the files' places blanked.
QVector<QStringList> withoutPaths(const Table &table, std::initializer_list<int> pathColumns)
{
    // A path column keeps its file name and loses only the folder: "a/photos/s1.jpg" becomes
    // "s1.jpg". A row that points to a different file therefore still differs, and unpacked media
    // must keep their original names to compare equal. The table itself isn't touched, as the rows
    // are a copy.
    QVector<QStringList> rows = table.rows();
    for (QStringList &row : rows) {
        for (int c : pathColumns)
            row[c] = QFileInfo(row[c]).fileName();
    }
    return rows;
}

// Subfolders are kept through the relative path. That path is simply joined to `to`, so `to` must
// end with a slash.
void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        writeFile(to + QDir(from).relativeFilePath(file), readBytes(file));
    }
}

// Each test starts from the full album SetUp builds, with photos, a hand-made crop, songs, lyrics,
// karaoke, a caption and changed settings. The tests save it to projectFile and open it again,
// mostly in a second program folder, where expectSameAlbum() compares the two.
class AlbumOpeningTest : public AlbumFixture {
protected:
    void SetUp() override
    {
        photos = installPairTemplateWithFivePhotos();
        // One photo in four bands, so that a crop shows.
        const QColor bands[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        writePhoto("s2.jpg", bandedPicture(400, 300, true, bands));
        // Photos in pairs and alone, drawn at random.
        ImportJob(project, notifier, SeededRandom(11)).run(photos + photos.mid(0, 2));
        ASSERT_EQ(project.PhotoTable.rowCount(), 7);
        // The banded photo cropped by hand to its first band's corner.
        const QByteArray imported = readBytes(SlotPicturePath(project, project.PhotoTable.row(2)));
        ASSERT_TRUE(RecropSlotPicture(project, 2, QRect(0, 0, 100, 75), notifier));
        ASSERT_NE(readBytes(SlotPicturePath(project, project.PhotoTable.row(2))), imported);
        const QString samples = builtProgramFolder() + QStringLiteral("yinyuegeci/");
        for (const char *name : {"甜蜜蜜.mp3", "甜蜜蜜.lrc", "甜蜜蜜.ksc"})
            writeFile(dir.at(QStringLiteral("music/") + QString::fromUtf8(name)),
                      readBytes(samples + QString::fromUtf8(name)));
        // One added byte makes the second song's content differ from the first's, although both
        // are copies of the same sample.
        writeFile(dir.at("music/second.mp3"), readBytes(samples + QStringLiteral("甜蜜蜜.mp3")) + "x");
        MusicImportJob(project, notifier).run({dir.at("music/甜蜜蜜.mp3"), dir.at("music/second.mp3")});
        LyricsImportJob(project, notifier).run({dir.at("music/甜蜜蜜.lrc")});
        // The lyrics go with the second song, not the first as imported.
        UnbindAll(project);
        // Song row 1 goes with lyrics row 0. Because this isn't what import chose, the binding can
        // only come back from the saved project.
        BindSongToLyrics(project, 1, 0);
        project.LyricsTable.setCell(0, LyricsCol::ColourName, "红色");
        ImportKaraokeScripts(project, {dir.at("music/甜蜜蜜.ksc")}, notifier);
        project.KaraokeStyleTable.setCell(0, KaraokeCol::WipeColourName, "绿色");
        QStringList caption(CaptionCol::Count);
        caption[CaptionCol::Text] = "生日快乐";
        caption[CaptionCol::StartTime] = "00:02";
        project.CaptionTable.appendRow(caption);
        project.settings.Edit_VCDSVCDDVD_leixing = "MP4";
        project.settings.LastOutputSize = "1920x1080";
        project.settings.LastOutputFolder = dir.at("made");
        ASSERT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();
        projectFile = dir.at("albums/party.vqalbum");
        QDir().mkpath(QFileInfo(projectFile).path());
    }

    // Installs the templates of this album's program folder in `fresh`'s.
    void installSameTemplates(Project &fresh, RecordingNotifier &freshNotifier)
    {
        // The templates must be in place and loaded before the album is opened, as its photo rows
        // refer to them. A failed ASSERT here returns from this helper only; the calling test goes
        // on.
        copyTree(project.paths().parameterPackages() + "/", fresh.paths().parameterPackages() + "/");
        copyTree(project.paths().animationPackages() + "/", fresh.paths().animationPackages() + "/");
        writeFile(fresh.paths().closingPackage(), readBytes(project.paths().closingPackage()));
        ASSERT_EQ(LoadTemplateLibrary(fresh, freshNotifier), LibraryLoadOutcome::Loaded);
    }

    // Saves the album, packed or not, and opens it in `fresh`, a program
    // folder with the same templates installed; returns the media search.
    ProjectMedia saveAndOpen(bool pack, Project &fresh, RecordingNotifier &freshNotifier)
    {
        // A function that returns a value can't use ASSERT, so failures are noted with EXPECT and
        // a project that didn't open is caught by the early return below, before it is
        // dereferenced.
        QString message;
        EXPECT_TRUE(SaveAlbumProject(project, projectFile, pack, &message)) << message.toStdString();

        installSameTemplates(fresh, freshNotifier);

        std::optional<OpenedProject> opened = OpenProjectFile(projectFile, &message);
        EXPECT_TRUE(opened) << message.toStdString();
        if (!opened)
            return {};
        ProjectMedia media = FindProjectMedia(*opened, projectFile, ProjectUnpackFolder(fresh.paths()));
        // The seed differs from the 11 used at import, so equal instances in both albums can't
        // come from repeating the same random draw; they must come from the saved document.
        AlbumOpeningJob job(fresh, freshNotifier, SeededRandom(3));
        EXPECT_TRUE(job.run(opened->document, media.found));
        return media;
    }

    // Compares this album with one opened in another program folder. Photo and template locations
    // differ between the two folders, so those columns are compared by file name; the instance
    // numbers and the remaining columns must match exactly.
    void expectSameAlbum(const Project &fresh)
    {
        EXPECT_EQ(withoutPaths(fresh.PhotoTable, {PhotoCol::Location, PhotoCol::TemplateLocation}),
                  withoutPaths(project.PhotoTable, {PhotoCol::Location, PhotoCol::TemplateLocation}));
        EXPECT_EQ(withoutPaths(fresh.MusicTable, {MusicCol::Location}), withoutPaths(project.MusicTable, {MusicCol::Location}));
        EXPECT_EQ(withoutPaths(fresh.LyricsTable, {LyricsCol::Location}),
                  withoutPaths(project.LyricsTable, {LyricsCol::Location}));
        EXPECT_EQ(withoutPaths(fresh.KaraokeStyleTable, {KaraokeCol::Location}),
                  withoutPaths(project.KaraokeStyleTable, {KaraokeCol::Location}));
        EXPECT_EQ(fresh.CaptionTable.rows(), project.CaptionTable.rows());
        EXPECT_EQ(fresh.settings.Edit_VCDSVCDDVD_leixing, "MP4");
        EXPECT_EQ(fresh.settings.LastOutputSize, "1920x1080");
        EXPECT_EQ(fresh.settings.LastOutputFolder, QDir::cleanPath(project.settings.LastOutputFolder));
        // The same slot pictures in the same instances.
        for (const QStringList &row : project.PhotoTable.rows()) {
            // The table holds the slot picture's name without its ending, which comes from the
            // settings. Comparing the files byte by byte also covers the picture cropped by hand.
            const QString name = row[PhotoCol::SlotPicture] + project.settings.Edit_kuozhanming_3;
            const QString instance = row[PhotoCol::InstanceFolder];
            EXPECT_EQ(readBytes(fresh.paths().instanceFolder(instance.toInt()) + name),
                      readBytes(project.paths().instanceFolder(instance.toInt()) + name))
                << instance.toStdString() << " " << name.toStdString();
        }
    }

    QStringList photos;
    QString projectFile;
};

TEST_F(AlbumOpeningTest, ReferencedAlbumOpensAsItWasSaved)
{
    ProgramFolderFixture other;
    Project fresh(Edition::Lite, other.path());
    RecordingNotifier freshNotifier;
    const ProjectMedia media = saveAndOpen(false, fresh, freshNotifier);
    EXPECT_TRUE(media.missing.isEmpty());
    // A referenced photo is used where it lies, so the row points to the original file and not to
    // a copy.
    EXPECT_EQ(fresh.PhotoTable.cell(0, PhotoCol::Location), photos[0]);
    expectSameAlbum(fresh);
    EXPECT_TRUE(freshNotifier.messages.isEmpty()) << freshNotifier.messages.join('\n').toStdString();
}

TEST_F(AlbumOpeningTest, PackedAlbumOpensWithoutItsFiles)
{
    ProgramFolderFixture other;
    Project fresh(Edition::Lite, other.path());
    RecordingNotifier freshNotifier;
    // The packed project alone moves: every original file is gone.
    QString message;
    ASSERT_TRUE(SaveAlbumProject(project, projectFile, true, &message)) << message.toStdString();
    const QString moved = other.at("moved.vqalbum");
    ASSERT_TRUE(QFile::copy(projectFile, moved));
    // Kept before the photos are deleted, as it is the only thing left to compare the unpacked
    // photo with.
    const QByteArray firstPhoto = readBytes(photos[0]);
    for (const QString &photo : photos)
        QFile::remove(photo);

    installSameTemplates(fresh, freshNotifier);
    std::optional<OpenedProject> opened = OpenProjectFile(moved, &message);
    ASSERT_TRUE(opened) << message.toStdString();
    const ProjectMedia media = FindProjectMedia(*opened, moved, ProjectUnpackFolder(fresh.paths()));
    EXPECT_TRUE(media.missing.isEmpty());
    EXPECT_TRUE(media.problems.isEmpty()) << media.problems.join('\n').toStdString();
    ASSERT_TRUE(AlbumOpeningJob(fresh, freshNotifier, SeededRandom(3)).run(opened->document, media.found));

    EXPECT_TRUE(fresh.PhotoTable.cell(0, PhotoCol::Location).startsWith(ProjectUnpackFolder(fresh.paths())));
    EXPECT_EQ(readBytes(fresh.PhotoTable.cell(0, PhotoCol::Location)), firstPhoto);
    expectSameAlbum(fresh);

    // The unpacked files are the program's own and go when it ends: saved
    // again, even without packing, the album takes them along; its autosave,
    // beside them, only refers to them.
    const QString resaved = other.at("resaved.vqalbum");
    ASSERT_TRUE(SaveAlbumProject(fresh, resaved, false, &message)) << message.toStdString();
    AlbumAutosave autosave(fresh.paths());
    ASSERT_TRUE(autosave.write(fresh, resaved, &message)) << message.toStdString();
    // Both files are written from the same opened album, yet only the saved project must carry its
    // media; the autosave must hold none. Crops are left out of the check.
    for (const auto &[file, packedMedia] : {std::pair{resaved, true}, std::pair{autosave.path(), false}}) {
        std::optional<OpenedProject> again = OpenProjectFile(file, &message);
        ASSERT_TRUE(again) << message.toStdString();
        for (const MediaReference &reference : again->document.media) {
            if (reference.kind != MediaKind::Crop) {
                EXPECT_EQ(!reference.packed.isEmpty(), packedMedia)
                    << file.toStdString() << " " << reference.id.toStdString();
            }
        }
    }
    // This deletes the files the photo rows still point to, so it belongs after the last use of
    // the opened album.
    RemoveUnpackedMedia(fresh.paths());
    EXPECT_FALSE(QFileInfo::exists(fresh.PhotoTable.cell(0, PhotoCol::Location)));
}

TEST_F(AlbumOpeningTest, ClearedAlbumIsNewAndTakesAProjectAgain)
{
    QString message;
    ASSERT_TRUE(SaveAlbumProject(project, projectFile, false, &message)) << message.toStdString();
    // Copied before clearing, since the tables are emptied in place and these rows are needed for
    // the comparison at the end.
    const QVector<QStringList> photoRows = project.PhotoTable.rows();
    const QVector<QStringList> captionRows = project.CaptionTable.rows();
    const QString firstInstance = project.paths().instanceFolder(photoRows[0][PhotoCol::InstanceFolder].toInt());
    // Set after saving, to show that clearing treats settings differently: this one keeps its 240,
    // while the output kind goes back to DVD and the template count to 0.
    project.settings.Edit_xiangpian_Width = "240";

    ASSERT_TRUE(ClearAlbum(project, notifier));
    for (const Table *table : {&project.PhotoTable, &project.MusicTable, &project.LyricsTable, &project.CaptionTable,
                               &project.PictureEffectTable, &project.KaraokeStyleTable, &project.TemplateRunTable,
                               &project.PhotoList})
        EXPECT_TRUE(table->isEmpty());
    EXPECT_EQ(project.settings.Edit_VCDSVCDDVD_leixing, "DVD");
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, "0");
    EXPECT_EQ(project.settings.Edit_xiangpian_Width, "240");
    EXPECT_FALSE(QFileInfo::exists(firstInstance));
    // The template library isn't part of the album and stays loaded, so the project can be opened
    // below without installing the templates again.
    EXPECT_GT(project.TemplateTable.rowCount(), 0);

    // The same program, its album cleared, opens the saved album as it was.
    std::optional<OpenedProject> opened = OpenProjectFile(projectFile, &message);
    ASSERT_TRUE(opened) << message.toStdString();
    const ProjectMedia media = FindProjectMedia(*opened, projectFile, ProjectUnpackFolder(project.paths()));
    ASSERT_TRUE(AlbumOpeningJob(project, notifier, SeededRandom(3)).run(opened->document, media.found));
    // Rows are compared whole, paths included, because the album returns to the same program
    // folder and its files haven't moved.
    EXPECT_EQ(project.PhotoTable.rows(), photoRows);
    EXPECT_EQ(project.CaptionTable.rows(), captionRows);
    EXPECT_EQ(project.settings.Edit_VCDSVCDDVD_leixing, "MP4");
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();
}

TEST_F(AlbumOpeningTest, FilesFoundNowhereAreLeftOutOrFoundInAFolder)
{
    QString message;
    ASSERT_TRUE(SaveAlbumProject(project, projectFile, false, &message)) << message.toStdString();
    // s1 moves into another folder under another name; s3 is gone.
    ProgramFolderFixture elsewhere;
    // The copy has to be made before the original is removed. Its new name means that it can't be
    // found by name.
    writeFile(elsewhere.at("found/renamed.jpg"), readBytes(photos[1]));
    QFile::remove(photos[1]);
    QFile::remove(photos[3]);

    std::optional<OpenedProject> opened = OpenProjectFile(projectFile, &message);
    ASSERT_TRUE(opened) << message.toStdString();
    ProjectMedia media = FindProjectMedia(*opened, projectFile, elsewhere.at("unpacked/"));
    // Each file counts once, however many rows use it: s1 stands in two rows and s3 in one, which
    // makes two missing files, not three.
    ASSERT_EQ(media.missing.size(), 2);
    // Returns how many files were found and moves them out of the missing list, so only s3 is left
    // for the message.
    EXPECT_EQ(SearchMissingMedia(media, elsewhere.at("found")), 1);
    ASSERT_EQ(media.missing.size(), 1);
    EXPECT_EQ(SkippedMediaMessage(media.missing), "以下文件没有找到，已跳过：s3.jpg");

    ProgramFolderFixture other;
    Project fresh(Edition::Lite, other.path());
    RecordingNotifier freshNotifier;
    installSameTemplates(fresh, freshNotifier);
    ASSERT_TRUE(AlbumOpeningJob(fresh, freshNotifier, SeededRandom(3)).run(opened->document, media.found));
    QStringList names;
    for (const QStringList &row : fresh.PhotoTable.rows())
        names << QFileInfo(row[PhotoCol::Location]).fileName();
    // Both rows of s1 take the file under its new name. The single row of s3 is dropped, which
    // leaves 7 - 1 = 6.
    EXPECT_EQ(names.count("renamed.jpg"), 2);
    EXPECT_EQ(names.count("s3.jpg"), 0);
    EXPECT_EQ(fresh.PhotoTable.rowCount(), 6);

    // A project opens only into an empty album.
    EXPECT_FALSE(AlbumOpeningJob(fresh, freshNotifier).run(opened->document, media.found));
    EXPECT_EQ(fresh.PhotoTable.rowCount(), 6);
}

}  // namespace
}  // namespace album
