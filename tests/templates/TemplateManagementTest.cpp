/*
 * Tests the change of template on album instances that were imported earlier. A fixed library of
 * ten templates is installed and importFive creates three instances with known photo colours, so a
 * rendered slot picture shows which photo it came from. The first tests cover the queries: kinds,
 * instances, fitting templates and refusal texts. The others call ChangeInstanceTemplate and
 * compare photo rows, movie, slot pictures and messages, including that a failed change leaves
 * both table and files as they were.
 */
#include "AlbumFixture.h"
#include "PictureFixtures.h"

#include "core/photos/deletion/PhotoDeletion.h"
#include "core/templates/AlbumInstances.h"
#include "core/photos/template_change/InstanceTemplateChange.h"
#include "core/templates/TemplateFit.h"
#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/templates/TemplateKinds.h"
#include "core/templates/TemplateParameters.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

// Makes a template text with one slot. The photo count is not set here, so it keeps the default of
// TemplateText.
TemplateText single(const QString &orientation, int w, int h, const QString &frames = "250")
{
    TemplateText text;
    text.widths = QStringLiteral("|%1|").arg(w);
    text.heights = QStringLiteral("|%1|").arg(h);
    text.orientations = "|" + orientation + "|";
    text.frames = frames;
    return text;
}

// The photo count is derived from the bars, one fewer than their number: |heng|shu| has three bars
// and gives 2. The orientation text therefore needs its outer bars.
TemplateText several(const QString &widths, const QString &heights, const QString &orientations,
                     const QString &frames = "200")
{
    TemplateText text;
    text.photoCount = QString::number(orientations.count('|') - 1);
    text.widths = widths;
    text.heights = heights;
    text.orientations = orientations;
    text.frames = frames;
    return text;
}

// The template library of these tests; rows 0..9 (template numbers 1..10).
std::vector<TemplateText> library()
{
    // The tests refer to these entries by index, so a new template belongs at the end; inserting
    // one would shift the expected rows, numbers and movie names.
    return {
        single("heng", 720, 540),                                 // 0: the one imports draw
        single("heng", 1000, 500, "300"),                         // 1
        single("shu", 540, 720),                                  // 2
        single("shuheng", 600, 600),                              // 3
        several("|720|300|", "|540|300|", "|heng|heng|"),         // 4: the pair imports draw
        several("|400|500|", "|300|500|", "|heng|shuheng|", "180"),  // 5
        several("|540|540|", "|720|720|", "|shu|shu|"),           // 6
        several("|720|540|", "|540|720|", "|heng|shu|"),          // 7: mixed
        single("heng", 0, 0),                                     // 8: full screen
        several("|0|0|", "|0|0|", "|shu|shu|"),                   // 9: full screen
    };
}

class TemplateManagementTest : public AlbumFixture {
protected:
    // Photo rows in the order of the photo table.
    QStringList column(int c) const
    {
        QStringList cells;
        for (const QStringList &row : project.PhotoTable.rows())
            cells << row[c];
        return cells;
    }

    // Five landscape photos in five colours: rows 1+2 share instance 1 (the
    // pair template), rows 3+4 instance 2, row 5 has instance 3 alone (the
    // square template, the single-photo fallback the draws come to).
    QStringList importFive()
    {
        installTemplates(library());
        const QColor colours[5] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
        QStringList files;
        for (int i = 0; i < 5; ++i)
            files << plainPhoto(QStringLiteral("s%1.jpg").arg(i), 400, 300, colours[i]);
        // Template numbers in the photo table are row indexes from 0: the first four photos show 4
        // for the pair, and the last shows 3 for the square template.
        EXPECT_EQ(import(files, "2"), 5);
        EXPECT_EQ(column(PhotoCol::InstanceFolder), (QStringList{"1", "1", "2", "2", "3"}));
        EXPECT_EQ(column(PhotoCol::TemplateNumber), (QStringList{"4", "4", "4", "4", "3"}));
        return files;
    }

    // The movie text uses the number counted from 1, padded to two digits: row 1 gives movie
    // 02.rar. With padding, 10 sorts after 09 and name order matches row order.
    QString movieOfTemplate(int row) const { return QStringLiteral("movie %1.rar").arg(row + 1, 2, 10, QLatin1Char('0')); }

    QStringList instanceFiles(int n) const
    {
        return QDir(project.paths().instanceFolder(n)).entryList(QDir::Files, QDir::Name);
    }

    // No scratch or aside folder is left beside the instance folders.
    void expectNoScratchFolders() const
    {
        // A template change must not leave folders ending in _new or _old behind, whether it
        // succeeds or fails.
        const QStringList left = QDir(project.paths().instancesRoot())
                                     .entryList({"*_new", "*_old"}, QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
};

// A template can have several kinds at once. Row 8 is landscape, single-photo and full screen, its
// slot size being 0 by 0. Row 5 pairs heng with shuheng and is neither a landscape nor an Either
// template, just a multi-photo one.
TEST_F(TemplateManagementTest, KindsFollowTheSlotWordsAndThePhotoCount)
{
    installTemplates(library());
    struct Case {
        TemplateKind kind;
        QList<int> rows;
    };
    const Case cases[] = {
        {TemplateKind::Landscape, {0, 1, 4, 8}},
        {TemplateKind::Portrait, {2, 6, 9}},
        {TemplateKind::Either, {3}},
        {TemplateKind::SinglePhoto, {0, 1, 2, 3, 8}},
        {TemplateKind::MultiPhoto, {4, 5, 6, 7, 9}},
        {TemplateKind::FullScreen, {8, 9}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(TemplateKindName(c.kind).toStdString());
        EXPECT_EQ(TemplatesOfKind(project.TemplateTable, c.kind), c.rows);
    }
    EXPECT_EQ(TemplateKindsText(project.TemplateTable.row(0)), QStringLiteral("横照模板、单张相片"));
    // A template with a mixed slot list is only a multi-photo template.
    EXPECT_EQ(TemplateKindsText(project.TemplateTable.row(7)), QStringLiteral("多张相片"));
    EXPECT_EQ(TemplateKindsText(project.TemplateTable.row(9)), QStringLiteral("竖照模板、多张相片、全屏效果"));
    // Users see numbers from 1, so row 7 is shown as template 8.
    EXPECT_EQ(TemplateDisplayNumber(project.TemplateTable.row(7)), 8);

    // A broken photo count or slot list makes a template of no kind.
    QStringList broken = project.TemplateTable.row(0);
    // Both fields are spoiled together: the count is not a number, and the orientation has no bars
    // and so no slot words.
    broken[TemplateCol::PhotoCount] = "x";
    broken[TemplateCol::Orientations] = "heng";
    EXPECT_TRUE(KindsOfTemplate(broken).isEmpty());
}

TEST_F(TemplateManagementTest, InstancesOfferTheTemplatesThatTakeTheirPhotosInOrder)
{
    importFive();
    const QString portrait = plainPhoto("p.jpg", 300, 400, Qt::cyan);
    // The portrait photo is imported separately, which gives it instance 4 and leaves the
    // arrangement made by importFive unchanged.
    ASSERT_EQ(import({portrait}, "1"), 1);

    const QList<TemplateInstance> instances = AlbumInstances(project);
    ASSERT_EQ(instances.size(), 4);
    EXPECT_EQ(instances[0].number, 1);
    // The instance lists rows of the photo table, counted from 0, while its own number starts at
    // 1.
    EXPECT_EQ(instances[0].photoRows, (QList<int>{0, 1}));
    EXPECT_EQ(instances[0].templateRow, 4);
    EXPECT_EQ(InstancePhotoNames(project, instances[0]), QStringLiteral("s0、s1"));
    EXPECT_EQ(instances[3].slotList.size(), 1);
    EXPECT_EQ(instances[3].slotList[0].orientation, "shu_zhao");

    // Two landscape photos: the other landscape pair and the pair whose second
    // slot takes either; not the portrait pair, not the mixed one (its second
    // slot wants a portrait photo).
    EXPECT_EQ(TemplatesForInstance(project, instances[0]), (QList<int>{4, 5}));
    // The list includes row 3, the template in use now, so the current one is offered as well. Row
    // 8 fits too, as the zero slot size does not restrict the orientation check.
    EXPECT_EQ(TemplatesForInstance(project, instances[2]), (QList<int>{0, 1, 3, 8}));
    EXPECT_EQ(TemplatesForInstance(project, instances[3]), (QList<int>{2, 3}));

    struct Refusal {
        int instance;
        int templateRow;
        QString text;
    };
    // The texts number templates and slots from 1, so template row 7 appears as 模板 8. A wrong
    // photo count is named as such, a wrong orientation names the first slot that does not fit,
    // and row 99 lies beyond the table.
    const Refusal refusals[] = {
        {0, 0, "模板 1 显示 1 张相片，这一段有 2 张相片，不能更换。"},
        {0, 7, "模板 8 的第 2 个相片位置不适合横照片，不能更换。"},
        {3, 0, "模板 1 的第 1 个相片位置不适合竖照片，不能更换。"},
        {3, 99, "所选模板不存在。"},
    };
    for (const Refusal &r : refusals)
        EXPECT_EQ(TemplateChangeRefusal(project, instances[r.instance], r.templateRow), r.text);
}

TEST_F(TemplateManagementTest, ChangingASinglePhotoInstanceRewritesItsColumnsMovieAndSlotPicture)
{
    importFive();
    // Rows and the files of instance 1 are recorded before the change, so that effects on anything
    // outside instance 3 would show.
    const QVector<QStringList> before = project.PhotoTable.rows();
    const auto otherInstances = snapshotFiles(project.paths().instanceFolder(1));
    // The starting size comes from the square template, which makes the later 1000 by 500 proof of
    // a new rendering.
    ASSERT_EQ(slotPicture(3).size(), QSize(600, 600));

    ASSERT_TRUE(ChangeInstanceTemplate(project, 3, 1, notifier));
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();

    const QStringList &row = project.PhotoTable.row(4);
    const QStringList expected = {"1", "picture_1", "1", "picture_1",
                                  project.TemplateTable.cell(1, TemplateCol::Location), "1000", "500", "|1000|",
                                  "|500|", "|heng|", "|picture_1|", "300"};
    // The range runs from TemplateNumber up to and including TemplateFrames, hence the + 1. These
    // are the columns a template change may rewrite.
    EXPECT_EQ(row.mid(PhotoCol::TemplateNumber, PhotoCol::TemplateFrames - PhotoCol::TemplateNumber + 1), expected);
    // The photo itself, its instance, slot and states stay; so do the other rows.
    EXPECT_EQ(row.mid(0, PhotoCol::TemplateNumber), before[4].mid(0, PhotoCol::TemplateNumber));
    EXPECT_EQ(row.mid(PhotoCol::ThumbnailDone), before[4].mid(PhotoCol::ThumbnailDone));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(project.PhotoTable.row(r), before[r]) << r;

    EXPECT_EQ(readBytes(InstanceMoviePath(project, 3)), movieOfTemplate(1).toUtf8());
    const QImage slot = slotPicture(3);
    ASSERT_EQ(slot.size(), QSize(1000, 500));
    // The centre is compared with a tolerance because the photo went through a .jpg file and
    // scaling, which can shift colours slightly.
    EXPECT_TRUE(closeTo(slot.pixel(500, 250), Qt::magenta, 40));
    // The movie name keeps the instance number 3, not the number of the new template.
    EXPECT_EQ(instanceFiles(3), (QStringList{"picture_1.rar", "w_j_3.rar"}));
    EXPECT_EQ(snapshotFiles(project.paths().instanceFolder(1)), otherInstances);
    expectNoScratchFolders();
    // The text names the photo of the instance, s4, and gives template row 1 as number 2.
    EXPECT_EQ(TemplateChangedText(project, 3), QStringLiteral("相片 s4 已更换为模板 2"));
}

// Instance 2 holds the blue and yellow photos in table rows 2 and 3. Changing to template 5 must
// give blue the first slot of 400 by 300 and yellow the second of 500 by 500.
TEST_F(TemplateManagementTest, ChangingAPairKeepsThePhotoOrderAndDropsSlotPicturesNoLongerNamed)
{
    importFive();
    // Neither the old nor the new template names a third slot, so this picture has to go. The text
    // file is not a slot picture and has to survive the change.
    writeBytes(project.paths().instanceFolder(2) + "picture_3.rar", "left over");
    writeBytes(project.paths().instanceFolder(2) + "notes.txt", "kept");

    ASSERT_TRUE(ChangeInstanceTemplate(project, 2, 5, notifier));

    EXPECT_EQ(column(PhotoCol::SlotPicture).mid(2, 2), (QStringList{"picture_1", "picture_2"}));
    // The second slot is marked shuheng, but the tag says heng.
    EXPECT_EQ(column(PhotoCol::PlacementTag).mid(2, 2), (QStringList{"picture_1  heng", "picture_2  heng"}));
    EXPECT_EQ(column(PhotoCol::SlotWidth).mid(2, 2), (QStringList{"400", "500"}));
    EXPECT_EQ(column(PhotoCol::TemplateFrames).mid(2, 2), (QStringList{"180", "180"}));
    const QImage first = slotPicture(2, "picture_1");
    const QImage second = slotPicture(2, "picture_2");
    ASSERT_EQ(first.size(), QSize(400, 300));
    ASSERT_EQ(second.size(), QSize(500, 500));
    EXPECT_TRUE(closeTo(first.pixel(200, 150), Qt::blue, 40));
    EXPECT_TRUE(closeTo(second.pixel(250, 250), Qt::yellow, 40));
    EXPECT_EQ(instanceFiles(2), (QStringList{"notes.txt", "picture_1.rar", "picture_2.rar", "w_j_2.rar"}));
    EXPECT_EQ(readBytes(project.paths().instanceFolder(2) + "notes.txt"), QByteArray("kept"));
}

// Deleting a shared photo can fill its slot with the picture of a photo that belongs to another
// instance. Such a slot has no row to read a file path from, so a template change has to work from
// the picture already in the instance folder.
TEST_F(TemplateManagementTest, ASlotFilledFromAnotherInstanceIsRenderedAgainFromItsPicture)
{
    importFive();
    // The red photo of instance 1 is deleted; the magenta photo of instance 3
    // fills its slot, so slot 1 of instance 1 has no photo row of its own.
    ASSERT_TRUE(DeleteSharedPhoto(project, 0, RefillMode::ChosenExisting, project.PhotoTable.cell(4, PhotoCol::Location),
                                  notifier));
    // The assertion comes before the first use of the optional, which must not be dereferenced
    // when empty.
    const std::optional<TemplateInstance> instance = FindInstance(project, 1);
    ASSERT_TRUE(instance);
    ASSERT_EQ(instance->slotList.size(), 2);
    // A photoRow of -1 marks a slot without a row of its own; its orientation is known all the
    // same. The green photo moved up to row 0 when the red one was deleted.
    EXPECT_EQ(instance->slotList[0].photoRow, -1);
    EXPECT_EQ(instance->slotList[0].orientation, "heng_zhao");
    EXPECT_EQ(instance->slotList[1].photoRow, 0);

    ASSERT_TRUE(ChangeInstanceTemplate(project, 1, 5, notifier));
    const QImage first = slotPicture(1, "picture_1");
    ASSERT_EQ(first.size(), QSize(400, 300));
    // The magenta centre shows that the borrowed picture was carried over into the new slot size.
    EXPECT_TRUE(closeTo(first.pixel(200, 150), Qt::magenta, 40));
    // The green photo stays in the second slot although it is the first row of the instance.
    EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::SlotPicture), "picture_2");
    EXPECT_EQ(slotPicture(1, "picture_2").size(), QSize(500, 500));
}

// The cases run in sequence on one album, and the damage adds up: the package removed in the
// fourth case stays missing in the fifth, which therefore uses template row 5 instead. In the last
// case the second photo of instance 2 is gone while the first can still be read, so a failure
// halfway through must be undone too.
TEST_F(TemplateManagementTest, AFailedChangeLeavesTheAlbumAsItWas)
{
    const QStringList files = importFive();
    struct Case {
        const char *what;
        int instance;
        int templateRow;
        // This may be empty, and calling an empty std::function throws, so the loop tests it
        // first.
        std::function<void()> damage;
        QString message;
    };
    // The path is read before the loop and captured by reference, so it must stay alive as long as
    // cases does.
    const QString missingPackage = project.TemplateTable.cell(1, TemplateCol::Location);
    const Case cases[] = {
        {"other photo count", 3, 4, {}, "模板 5 显示 2 张相片，这一段有 1 张相片，不能更换。"},
        {"other orientation", 3, 2, {}, "模板 3 的第 1 个相片位置不适合横照片，不能更换。"},
        {"no such instance", 9, 1, {}, "相册中没有第 9 段。"},
        {"missing package", 3, 1, [&] { QFile::remove(missingPackage); }, DamagedPackageMessage(missingPackage)},
        {"photo gone", 2, 5, [&] { QFile::remove(files[3]); }, "无法读取相片文件：" + files[3]},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.damage)
            c.damage();
        // The snapshot is taken after the damage, so the comparison below covers the effects of
        // the call alone.
        const QVector<QStringList> rows = project.PhotoTable.rows();
        const auto instances = snapshotFiles(project.paths().instancesRoot());
        // Messages are cleared for each case, so exactly one message must come from this call.
        notifier.messages.clear();

        EXPECT_FALSE(ChangeInstanceTemplate(project, c.instance, c.templateRow, notifier));

        EXPECT_EQ(notifier.messages, QStringList{c.message});
        EXPECT_EQ(project.PhotoTable.rows(), rows);
        EXPECT_EQ(snapshotFiles(project.paths().instancesRoot()), instances);
        expectNoScratchFolders();
    }
}

}  // namespace
}  // namespace album
