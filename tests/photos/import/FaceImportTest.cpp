#include "AlbumFixture.h"
#include "FacePictures.h"
#include "PictureFixtures.h"

#include "core/image/faces/FaceFinder.h"
#include "core/photos/crop/SlotCrop.h"
#include "core/photos/crop/SlotRecrop.h"
#include "core/photos/import/ImportJob.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/render/player/DetailPictures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace album {
namespace {

using namespace album::test;

class FaceImportTest : public AlbumFixture {
protected:
    void SetUp() override
    {
        bool found = false;
        cascade = faceCascadeOrSkipReason(&found);
        if (!found)
            GTEST_SKIP() << cascade.toStdString();
        ASSERT_FALSE(faceFixture().isNull()) << "the face fixture is missing";
    }
    QString cascade;
};

// Photos whose one face sits where the cut of a photo without faces (from the
// top-left corner) loses it.
struct FaceNearEdge {
    const char *what;
    const char *landscapeSlot, *portraitSlot;
    QSize photo;
    QPoint at;
    QSize slotPicture;
};

void PrintTo(const FaceNearEdge &c, std::ostream *os) { *os << c.what; }

class FaceNearEdgeImportTest : public FaceImportTest, public ::testing::WithParamInterface<FaceNearEdge> {};

TEST_P(FaceNearEdgeImportTest, TheSlotPictureKeepsTheFaceThatTheCornerCutLoses)
{
    const FaceNearEdge &c = GetParam();
    installSingleTemplates(QString::fromLatin1(c.landscapeSlot), QString::fromLatin1(c.portraitSlot));
    QRect face;
    const QImage picture = pictureWithFace(c.photo, c.at, 2.0, &face);
    // The same photo twice: imported without a face cascade, then with it.
    const QString plain = writePhoto(QStringLiteral("plain.jpg"), picture);
    const QString searched = writePhoto(QStringLiteral("searched.jpg"), picture);
    for (const QString &photo : {plain, searched}) {
        ImportJob job(project, notifier, preferring(QStringLiteral("1")));
        job.setFaceCascade(photo == searched ? cascade : QString());
        ASSERT_EQ(job.run({photo}), 1);
    }
    const FaceFinder finder(cascade);

    // Without a search the photo has no faces and is cut as always.
    EXPECT_FALSE(project.faces.searched(plain));
    QImage slot = slotPicture(1);
    ASSERT_EQ(slot.size(), c.slotPicture);
    EXPECT_TRUE(finder.find(slot, slot.size()).isEmpty());
    QRect window = DefaultCropRect(project, 0);
    EXPECT_EQ(window.topLeft(), QPoint(0, 0));
    EXPECT_FALSE(window.contains(face));

    // Searched, the face is found where it is and the slot picture shows it.
    const QList<QRect> faces = project.faces.of(searched);
    ASSERT_EQ(faces.size(), 1);
    EXPECT_LE((faces.first().center() - face.center()).manhattanLength(), face.width() / 4);
    slot = slotPicture(2);
    ASSERT_EQ(slot.size(), c.slotPicture);
    EXPECT_EQ(finder.find(slot, slot.size()).size(), 1);
    // The crop window starts from the part the slot shows: with the face and its room.
    window = DefaultCropRect(project, 1);
    EXPECT_TRUE(QRect(QPoint(0, 0), c.photo).contains(window));
    EXPECT_TRUE(window.contains(faces.first()));
    EXPECT_LE(window.y(), std::max(0, faces.first().y() - faces.first().height() / 3));
}

INSTANTIATE_TEST_SUITE_P(
    Slots, FaceNearEdgeImportTest,
    ::testing::Values(
        FaceNearEdge{"landscape photo covering a portrait slot, face at the right edge", "600x900", "540x720",
                     {1600, 900}, {1340, 280}, {600, 900}},
        FaceNearEdge{"portrait photo enlarged on the free screen, face at the bottom", "720x540", "0x0", {900, 1600},
                     {330, 1290}, {809, 1080}},
        FaceNearEdge{"landscape photo on the full screen, face at the bottom", "0x0", "540x720", {1600, 1200},
                     {600, 920}, {1920, 1080}}),
    [](const ::testing::TestParamInfo<FaceNearEdge> &info) {
        return std::string(info.index == 0 ? "WideIntoPortraitSlot" : info.index == 1 ? "PortraitEnlarged" : "FullScreen");
    });

TEST_F(FaceImportTest, APhotoAlreadySearchedIsNotSearchedAgain)
{
    installSingleTemplates("600x900", "540x720");
    QRect face;
    const QString photo = writePhoto(QStringLiteral("face.jpg"), pictureWithFace({1600, 900}, {1340, 280}, 2.0, &face));
    // Faces known beforehand (as a project file brings them) are taken as they
    // are: here none, though the photo shows one.
    project.faces.set(photo, {});
    ImportJob job(project, notifier, preferring(QStringLiteral("1")));
    job.setFaceCascade(cascade);
    ASSERT_EQ(job.run({photo}), 1);
    EXPECT_TRUE(project.faces.of(photo).isEmpty());
    EXPECT_EQ(DefaultCropRect(project, 0).topLeft(), QPoint(0, 0));
}

TEST_F(FaceImportTest, TheFacesInSlotPicturesAreKnownWhileThePicturesAreAsImportCutThem)
{
    installSingleTemplates("0x0", "540x720");
    QRect face;
    const QString photo = writePhoto(QStringLiteral("face.jpg"), pictureWithFace({1600, 1200}, {600, 920}, 2.0, &face));
    const QString plain = writePhoto(QStringLiteral("plain.jpg"), pictureWithFace({1600, 1200}, {0, 0}, 0.01, nullptr));
    ImportJob job(project, notifier, preferring(QStringLiteral("1")));
    job.setFaceCascade(cascade);
    ASSERT_EQ(job.run({photo, plain}), 2);
    ASSERT_EQ(project.faces.of(photo).size(), 1);

    // The face as the full-screen slot picture shows it, for a template's cover to keep.
    QHash<QString, QList<QRect>> pictures = SlotPictureFaces(project);
    ASSERT_EQ(pictures.size(), 1);
    const QList<QRect> inPicture = pictures.value(detailPictureKey(SlotPicturePath(project, project.PhotoTable.row(0))));
    ASSERT_EQ(inPicture.size(), 1);
    const QImage slot = slotPicture(1);
    EXPECT_TRUE(slot.rect().contains(inPicture.first()));
    const QList<QRect> seen = FaceFinder(cascade).find(slot, slot.size());
    ASSERT_EQ(seen.size(), 1);
    EXPECT_LE((seen.first().center() - inPicture.first().center()).manhattanLength(), seen.first().width() / 4);

    // Cropped by hand, the picture is another one: its faces are no longer known.
    ASSERT_TRUE(RecropSlotPicture(project, 0, QRect(0, 0, 800, 450), notifier));
    EXPECT_TRUE(SlotPictureFaces(project).isEmpty());
}

}  // namespace
}  // namespace album
