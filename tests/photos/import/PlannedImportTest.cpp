// An import that follows a saved album's placements: each photo goes into
// its template instance and slot; one whose template is not installed here
// gets another template and is named.

#include "AlbumFixture.h"
#include "PictureFixtures.h"

#include "core/photos/import/ImportJob.h"

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

class PlannedImportTest : public AlbumFixture {
protected:
    QString templateOf(const QString &photoCount) const
    {
        const Table &list = project.library.LandscapeTemplateList;
        const int r = list.findRow(OrientationCol::PhotoCount, photoCount);
        return r >= 0 ? list.cell(r, OrientationCol::Location) : QString();
    }
    QStringList column(int c) const
    {
        QStringList cells;
        for (const QStringList &row : project.PhotoTable.rows())
            cells << row[c];
        return cells;
    }
};

TEST_F(PlannedImportTest, PhotosGoWhereThePlanPutsThem)
{
    const QStringList photos = installPairTemplateWithFivePhotos();
    const QString pair = templateOf("2");
    const QString single = templateOf("1");
    ASSERT_FALSE(pair.isEmpty());
    ASSERT_FALSE(single.isEmpty());
    // s0 and s1 share instance 3 in swapped slots, s2 alone in instance 1, s3's
    // template is gone, s4 alone in instance 5.
    const QList<PlannedPlacement> plan{{3, pair, 2, "picture_2  heng"},
                                       {3, pair, 1, "picture_1  heng"},
                                       {1, single, 1, "picture_1h"},
                                       {2, "/nowhere/gone.rar", 1, "picture_1h"},
                                       {5, single, 1, "picture_1h"}};
    ImportJob job(project, notifier, preferring("1"));
    ASSERT_EQ(job.run(photos, plan), 5);

    EXPECT_EQ(column(PhotoCol::Location), (QStringList{photos[0], photos[1], photos[2], photos[4], photos[3]}));
    EXPECT_EQ(column(PhotoCol::InstanceFolder), (QStringList{"3", "3", "1", "5", "6"}));
    EXPECT_EQ(column(PhotoCol::SlotPicture),
              (QStringList{"picture_2", "picture_1", "picture_1", "picture_1", "picture_1"}));
    EXPECT_EQ(column(PhotoCol::TemplateLocation), (QStringList{pair, pair, single, single, single}));
    EXPECT_EQ(column(PhotoCol::PlacementTag).mid(0, 2), (QStringList{"picture_2  heng", "picture_1  heng"}));
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::SlotWidth), "720");
    EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::SlotWidth), "300");

    // The slot pictures show the planned photos: red (s0) in slot 2, green (s1) in slot 1.
    const QImage first = slotPicture(3, "picture_1");
    const QImage second = slotPicture(3, "picture_2");
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(closeTo(first.pixel(first.width() / 2, first.height() / 2), Qt::green, 40));
    EXPECT_TRUE(closeTo(second.pixel(second.width() / 2, second.height() / 2), Qt::red, 40));
    EXPECT_FALSE(slotPicture(6).isNull());

    ASSERT_EQ(notifier.messages.size(), 1) << notifier.messages.join('\n').toStdString();
    EXPECT_EQ(notifier.messages[0], "以下相片原来的模板在本机无法使用，已另选模板：s3.jpg");
}

TEST_F(PlannedImportTest, APlanForAFileThatIsNotAPhotoSkipsIt)
{
    const QStringList photos = installPairTemplateWithFivePhotos();
    const QString single = templateOf("1");
    const QString broken = dir.at("broken.jpg");
    writeFile(broken, "not a JPEG");
    ImportJob job(project, notifier, preferring("1"));
    ASSERT_EQ(job.run({photos[0], broken, photos[1]}, {{4, single, 1, "picture_1h"}, {7, single, 1, "picture_1h"},
                                                       {2, single, 1, "picture_1h"}}),
              2);
    EXPECT_EQ(column(PhotoCol::InstanceFolder), (QStringList{"4", "2"}));
    EXPECT_EQ(job.rejectedFiles(), QStringList{broken});
}

TEST_F(PlannedImportTest, PlansNoAlbumCouldHaveAreMatchedAnew)
{
    const QStringList photos = installPairTemplateWithFivePhotos();
    const QString pair = templateOf("2");
    const QString single = templateOf("1");
    // Photo 1 goes where planned. Then: an instance number that would run the
    // counter out of range, a slot the template does not have, no slot at
    // all, photo 1's slot again, photo 1's instance with another template.
    ImportJob job(project, notifier, preferring("1"));
    ASSERT_EQ(job.run(photos, {{1, pair, 1, "picture_1  heng"}, {2000000000, pair, 1, "x"}, {2, pair, 3, "x"},
                               {2, pair, 0, "x"}, {1, pair, 1, "x"}}),
              5);
    ASSERT_EQ(job.run({photos[0]}, {{1, single, 1, "x"}}), 1);
    EXPECT_EQ(column(PhotoCol::InstanceFolder), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(column(PhotoCol::TemplatePhotoCount), (QStringList{"2", "1", "1", "1", "1", "1"}));
    ASSERT_EQ(notifier.messages.size(), 2);
    EXPECT_EQ(notifier.messages[0], "以下相片原来的模板在本机无法使用，已另选模板：s1.jpg、s2.jpg、s3.jpg、s4.jpg");
    // A later import's plan does not reach into an instance the album has.
    EXPECT_EQ(notifier.messages[1], "以下相片原来的模板在本机无法使用，已另选模板：s0.jpg");
}

}  // namespace
}  // namespace album
