// The faces found at import go into the project file and come back with it:
// an album opened again cuts its photos as before without searching them,
// and a project file saved before faces were kept still opens.

#include "AlbumFixture.h"
#include "FacePictures.h"

#include "core/photos/crop/SlotCrop.h"
#include "core/photos/import/ImportJob.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/project/album_file/ProjectFile.h"
#include "core/project/album_file/SavedFaces.h"
#include "core/templates/TemplateLibraryLoader.h"
#include "core/workspace/album_project/AlbumAutosave.h"
#include "core/workspace/album_project/AlbumOpening.h"
#include "core/workspace/album_project/AlbumSaving.h"
#include "core/workspace/album_project/ProjectMedia.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

// An album with two imported photos, one with a single known face and one that was searched
// without finding any. The tests save it, then open the project file in a second program folder
// and compare the two projects.
class AlbumFacesTest : public AlbumFixture {
protected:
    void SetUp() override
    {
        bool found = false;
        const QString reason = faceCascadeOrSkipReason(&found);
        // The skip leaves SetUp at once and keeps the test body from running, so nothing below
        // needs the face search to be available.
        if (!found)
            GTEST_SKIP() << reason.toStdString();
        installSingleTemplates("600x900", "540x720");
        facePhoto = writePhoto("face.jpg", pictureWithFace({1600, 900}, {1340, 280}, 2.0, &face));
        plainPhoto = writePhoto("plain.jpg", pictureWithFace({1600, 900}, {0, 0}, 0.01, nullptr));
        ASSERT_EQ(import({facePhoto, plainPhoto}), 2);
        // These checks pin the starting point: one photo with a face, the other marked as searched
        // yet empty. The tests rely on that difference between "searched, none found" and "not
        // searched".
        ASSERT_EQ(project.faces.of(facePhoto).size(), 1);
        ASSERT_TRUE(project.faces.searched(plainPhoto));
        ASSERT_TRUE(project.faces.of(plainPhoto).isEmpty());
        projectFile = dir.at("albums/faces.vqalbum");
        QDir().mkpath(QFileInfo(projectFile).path());
    }

    // Saves the album and reads its project file back.
    std::optional<OpenedProject> saved()
    {
        // EXPECT is used because ASSERT cannot be used in a function that returns a value; callers
        // check the returned optional themselves.
        QString message;
        EXPECT_TRUE(SaveAlbumProject(project, projectFile, false, &message)) << message.toStdString();
        std::optional<OpenedProject> opened = OpenProjectFile(projectFile, &message);
        EXPECT_TRUE(opened) << message.toStdString();
        return opened;
    }

    // Opens `opened` in `fresh`, a program folder with the same templates.
    void open(const OpenedProject &opened, Project &fresh, RecordingNotifier &freshNotifier)
    {
        // Copies both package folders file by file, keeping the paths below each folder, so that
        // the fresh project loads the same template library as the saved album used.
        for (const QString &folder : {project.paths().parameterPackages(), project.paths().animationPackages()}) {
            QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
            const QString to = folder == project.paths().parameterPackages() ? fresh.paths().parameterPackages()
                                                                              : fresh.paths().animationPackages();
            while (it.hasNext()) {
                const QString file = it.next();
                writeFile(to + QLatin1Char('/') + QDir(folder).relativeFilePath(file), readBytes(file));
            }
        }
        writeFile(fresh.paths().closingPackage(), readBytes(project.paths().closingPackage()));
        // The library has to be loaded after the packages are copied and before the opening job
        // runs on the project.
        ASSERT_EQ(LoadTemplateLibrary(fresh, freshNotifier), LibraryLoadOutcome::Loaded);
        const ProjectMedia media = FindProjectMedia(opened, projectFile, ProjectUnpackFolder(fresh.paths()));
        // A fixed seed makes the job's random draws the same in every run.
        AlbumOpeningJob job(fresh, freshNotifier, SeededRandom(3));
        ASSERT_TRUE(job.run(opened.document, media.found));
        ASSERT_EQ(fresh.PhotoTable.rowCount(), 2);
    }

    QRect face;
    QString facePhoto, plainPhoto, projectFile;
};

TEST_F(AlbumFacesTest, FacesGoIntoTheProjectFileAndComeBackWithoutASearch)
{
    // A face the search would not find: only a saved one can bring it.
    const QRect told(1300, 100, 200, 200);
    // Replaces the empty result of the import, so the saved file holds a box that no new search
    // could reproduce.
    project.faces.set(plainPhoto, {told});
    const std::optional<OpenedProject> opened = saved();
    ASSERT_TRUE(opened);
    const QJsonArray photos = opened->document.sections.value("photos").toArray();
    ASSERT_EQ(photos.size(), 2);
    // The first photo is read back through RestoredFaces, the second compared as raw JSON. This
    // also pins the stored form: one flat array of x, y, width, height, so the box at (1300, 100)
    // sized 200 by 200 becomes 1300, 100, 200, 200.
    EXPECT_EQ(RestoredFaces(photos[0].toObject().value("faces")), project.faces.of(facePhoto));
    EXPECT_EQ(photos[1].toObject().value("faces").toArray(), (QJsonArray{1300, 100, 200, 200}));

    ProgramFolderFixture freshDir;
    Project fresh(Edition::Lite, freshDir.path());
    RecordingNotifier freshNotifier;
    open(*opened, fresh, freshNotifier);
    // The same path is looked up in both projects, so this also needs the opened album to name the
    // photos where the first one has them.
    for (int r = 0; r < 2; ++r) {
        const QString photo = fresh.PhotoTable.cell(r, PhotoCol::Location);
        EXPECT_EQ(fresh.faces.of(photo), project.faces.of(photo)) << photo.toStdString();
    }
    // Both slots cut round the faces as the album had them.
    EXPECT_TRUE(DefaultCropRect(fresh, 0).contains(project.faces.of(facePhoto).first()));
    // The second slot's crop can only be tied to this box through the saved faces, since the
    // import found none in that photo.
    EXPECT_TRUE(DefaultCropRect(fresh, 1).contains(told));
    EXPECT_EQ(DefaultCropRect(fresh, 0), DefaultCropRect(project, 0));
    // The slot picture written by the first project must be recognised as the imported one for the
    // same row of the fresh project.
    EXPECT_TRUE(IsImportedSlotPicture(fresh, fresh.PhotoTable.row(0),
                                      readBytes(SlotPicturePath(project, project.PhotoTable.row(0)))));
}

TEST_F(AlbumFacesTest, AProjectFileWithoutFacesOpensAndItsPhotosAreSearched)
{
    std::optional<OpenedProject> opened = saved();
    ASSERT_TRUE(opened);
    QJsonArray photos = opened->document.sections.value("photos").toArray();
    // toObject() gives a copy, so each changed photo has to be put back into the array, and the
    // array into the sections further down.
    for (qsizetype i = 0; i < photos.size(); ++i) {
        QJsonObject photo = photos[i].toObject();
        photo.remove("faces");
        photos[i] = photo;
    }
    // A value that is not four numbers a face counts as none saved.
    QJsonObject broken = photos[1].toObject();
    // Three numbers cannot make up a box of four, so this photo must be treated like the one
    // without the key.
    broken.insert("faces", QJsonArray{1, 2, 3});
    photos[1] = broken;
    opened->document.sections.insert("photos", photos);

    ProgramFolderFixture freshDir;
    Project fresh(Edition::Lite, freshDir.path());
    RecordingNotifier freshNotifier;
    open(*opened, fresh, freshNotifier);
    const QString photo = fresh.PhotoTable.cell(0, PhotoCol::Location);
    // With nothing saved, the face can only come from a new search on opening, which must find the
    // same box as the import did.
    ASSERT_EQ(fresh.faces.of(photo).size(), 1);
    EXPECT_EQ(fresh.faces.of(photo), project.faces.of(facePhoto));
    // The photo with the broken value was searched as well: it is marked so, and its list is
    // empty.
    EXPECT_TRUE(fresh.faces.searched(fresh.PhotoTable.cell(1, PhotoCol::Location)));
    EXPECT_TRUE(fresh.faces.of(fresh.PhotoTable.cell(1, PhotoCol::Location)).isEmpty());
}

// Checks the reader on its own: which values give a list, which give no value at all, and how
// boxes are dropped from an otherwise good list.
TEST(SavedFacesTest, OnlyWholeNumbersFourAFaceAreRead)
{
    EXPECT_EQ(RestoredFaces(SavedFaces({QRect(1, 2, 3, 4), QRect(10, 20, 30, 40)})),
              (QList<QRect>{QRect(1, 2, 3, 4), QRect(10, 20, 30, 40)}));
    // An empty array is a valid answer, a list of no faces, and differs from the refused values
    // below, which give no value.
    EXPECT_EQ(RestoredFaces(QJsonArray{}), QList<QRect>{});
    // Boxes without area are left out, the others kept.
    EXPECT_EQ(RestoredFaces(QJsonArray{5, 5, 0, 9, 1, 1, 2, 2}), (QList<QRect>{QRect(1, 1, 2, 2)}));
    // In order: no value, a lone number, an incomplete box, a fraction, a negative position and a
    // number written as text. One bad number refuses the whole array.
    const QJsonValue refused[] = {QJsonValue(), QJsonValue(3), QJsonArray{1, 2, 3}, QJsonArray{1, 2, 3.5, 4},
                                  QJsonArray{-1, 2, 3, 4}, QJsonArray{1, 2, "3", 4}};
    for (const QJsonValue &value : refused)
        EXPECT_FALSE(RestoredFaces(value).has_value());
    // No more than a photo keeps.
    QJsonArray many;
    // Makes 100 valid boxes out of 400 numbers. The surplus is cut off and the list is still
    // accepted, not refused.
    for (int i = 0; i < 100; ++i)
        many << i << 0 << 10 << 10;
    EXPECT_EQ(RestoredFaces(many)->size(), PhotoFaces::kMostFaces);
}

}  // namespace
}  // namespace album
