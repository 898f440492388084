/*
 * Checks what happens when a deleted photo's slot is filled again, either from a photo already in
 * the table or from a new file. The fixture builds a real program folder with three table rows,
 * JPEG photos and small placeholder files, and then lets RefillPhoto work on it. The results are
 * read back in three places: the rows of PhotoTable, the slot picture on disk and the messages the
 * notifier recorded. Several expectations depend on the layout made in SetUp, where rows 0 and 1
 * share instance 1 and row 2 has instance 2.
 */
#include "TemplateFixtures.h"

#include "core/platform/Notifier.h"
#include "core/photos/deletion/PhotoRefill.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace album {
namespace {

using test::ProgramFolderFixture;
using test::writeFile;

TEST(RefillOrientationRefusal, NamesTheOrientationTheDeletedPhotoHad)
{
    // The arguments are the deleted photo's orientation and the new photo's width and height, and
    // an empty text means the photo is accepted. A square such as 300 × 300 passes as heng_zhao.
    EXPECT_TRUE(RefillOrientationRefusal("heng_zhao", 400, 300).isEmpty());
    EXPECT_TRUE(RefillOrientationRefusal("heng_zhao", 300, 300).isEmpty());
    EXPECT_TRUE(RefillOrientationRefusal("shu_zhao", 300, 400).isEmpty());
    EXPECT_EQ(RefillOrientationRefusal("shu_zhao", 400, 300), QStringLiteral("添加的新相片不是竖照片,请重新添加！"));
    EXPECT_EQ(RefillOrientationRefusal("heng_zhao", 300, 400), QStringLiteral("添加的新相片不是横照片,请重新添加！"));
}

class PhotoRefillTest : public ::testing::Test {
protected:
    // Also called by hand from the first test, so it must work on a folder that already holds
    // these files. The table has to be empty by then, because addPhoto numbers rows and photo
    // files from the current row count.
    void SetUp() override
    {
        // Instance 1 shows two photos (slots 720 × 540 and 300 × 300), instance 2 one.
        addPhoto("1", "picture_1", "720", "540", "2");
        addPhoto("1", "picture_2", "300", "300", "2");
        addPhoto("2", "picture_1", "0", "0", "1");
        for (int n : {1, 2})
            writeFile(project.paths().instanceFolder(n) + "w_j_" + QString::number(n) + ".rar", "movie");
        // Recognisable old content, so that a refused refill can be shown to have left this file
        // alone.
        writeFile(project.paths().instanceFolder(1) + "picture_2.rar", "old slot picture");
    }

    // A landscape photo: left half red, right half blue.
    QString makePhoto(const QString &name, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the image is saved.
        QPainter(&image).fillRect(0, 0, w / 2, h, Qt::red);
        const QString path = dir.at("photos/" + name);
        // QImage::save creates no folders, so writing an empty file first makes sure the path
        // exists.
        writeFile(path, QByteArray());
        // The format is given explicitly and does not depend on the spelling of the file's
        // extension, as in NEW.JPG.
        EXPECT_TRUE(image.save(path, "JPEG", 95));
        return path;
    }

    void addPhoto(const QString &instance, const QString &slot, const QString &sw, const QString &sh,
                  const QString &photoCount)
    {
        // The row count gives both the Number cell and the file name: in an empty table the first
        // photo is number 1 and is stored as p1.jpg.
        const int n = project.PhotoTable.rowCount() + 1;
        QStringList row = test::BatchRow(n, QStringLiteral("heng_zhao"), 400, 300);
        row[PhotoCol::Location] = makePhoto(QStringLiteral("p%1.jpg").arg(n), 400, 300);
        row[PhotoCol::InstanceFolder] = instance;
        row[PhotoCol::TemplatePhotoCount] = photoCount;
        row[PhotoCol::SlotPicture] = slot;
        row[PhotoCol::SlotWidth] = sw;
        row[PhotoCol::SlotHeight] = sh;
        row[PhotoCol::ThumbnailDone] = "jiancai_yes";
        row[PhotoCol::SlotPictureDone] = "jiancai_yes";
        project.PhotoTable.appendRow(row);
    }

    QImage slotPicture(int instance, const QString &name)
    {
        // Slot pictures are JPEG data under a .rar name. The reader gets no format, and since the
        // extension names no picture type it has to recognise the content.
        QImageReader reader(project.paths().instanceFolder(instance) + name + ".rar");
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        return reader.read();
    }

    // Must stay declared before project, which is constructed from dir.path(); members are
    // initialised in declaration order.
    ProgramFolderFixture dir;
    Project project{Edition::Lite, dir.path()};
    RecordingNotifier notifier;
};

TEST_F(PhotoRefillTest, ExistingPhotoFillsTheSlotAndTheDeletedRowGoes)
{
    for (RefillMode mode : {RefillMode::RandomExisting, RefillMode::ChosenExisting}) {
        SCOPED_TRACE(RefillModeText(mode).toStdString());
        TearDown();
        // Without this the second round would append rows 4 to 6 behind the leftovers of the
        // first, and the row indices used below would mean other photos.
        project.PhotoTable.clear();
        SetUp();
        const QStringList kept = project.PhotoTable.row(0);
        const QStringList other = project.PhotoTable.row(2);
        ASSERT_TRUE(RefillPhoto(project, 1, mode, other[PhotoCol::Location], notifier));
        EXPECT_TRUE(notifier.messages.isEmpty());
        ASSERT_EQ(project.PhotoTable.rowCount(), 2);
        EXPECT_EQ(project.PhotoTable.row(0), kept);
        // Row 1 is gone, so the chosen photo moves up from row 2 to row 1 and its number changes
        // from 3 to 2. The rest of its row stays as it was, including its own instance and slot: a
        // photo can fill a second slot without giving up the first.
        QStringList renumbered = other;
        renumbered[PhotoCol::Number] = "2";
        EXPECT_EQ(project.PhotoTable.row(1), renumbered);

        // The 400 × 300 photo covers the 300 × 300 slot from the left edge:
        // columns 0..199 are its red half, 200..299 the start of its blue
        // half (centring or stretching would put blue at column 185).
        const QImage picture = slotPicture(1, "picture_2");
        ASSERT_EQ(picture.size(), QSize(300, 300));
        // Centred, column 185 would show photo column 235, and stretched about column 246, both in
        // the blue half beyond 200. Thresholds are used because JPEG does not keep colours
        // exactly.
        EXPECT_GT(qRed(picture.pixel(185, 150)), 200);
        EXPECT_LT(qBlue(picture.pixel(185, 150)), 60);
        EXPECT_GT(qBlue(picture.pixel(290, 150)), 200);
        EXPECT_EQ(QImage(project.paths().instancesRoot() + "t_p_1.bmp").size(), QSize(300, 300));
    }
}

TEST_F(PhotoRefillTest, NewPhotoJoinsTheTableInTheDeletedPhotosPlace)
{
    // Copied before the refill, since the row is removed by it and its later columns are expected
    // in the new row.
    const QStringList deleted = project.PhotoTable.row(0);
    const QString replacement = makePhoto("NEW.JPG", 800, 600);
    ASSERT_TRUE(RefillPhoto(project, 0, RefillMode::NewFile, replacement, notifier));

    ASSERT_EQ(project.PhotoTable.rowCount(), 3);
    // The first six cells describe the new file: number, path, base name, extension with its dot
    // and original case, width and height. From Orientation on, the cells come from the deleted
    // row, so the new photo takes over its instance and slot.
    QStringList expected{"3", replacement, "NEW", ".JPG", "800", "600"};
    expected += deleted.mid(PhotoCol::Orientation);
    EXPECT_EQ(project.PhotoTable.row(2), expected);
    // Instances are numbered by first use: the old second photo now leads instance 1.
    QStringList instances;
    for (const QStringList &row : project.PhotoTable.rows())
        instances << row[PhotoCol::InstanceFolder] + "/" + row[PhotoCol::Number];
    // The old rows 1 and 2 move up and the new photo is appended as number 3. Read in that order
    // the instances are 1, 2, 1, so both keep their numbers and the movie of instance 2 stays
    // where it was.
    EXPECT_EQ(instances, (QStringList{"1/1", "2/2", "1/3"}));
    EXPECT_EQ(slotPicture(1, "picture_1").size(), QSize(720, 540));
    EXPECT_TRUE(QFile::exists(project.paths().instanceFolder(2) + "w_j_2.rar"));
}

TEST_F(PhotoRefillTest, SlotWithoutSizeUsesTheFullPictureBox)
{
    // One zero side is enough to make the slot count as unsized: 540 × 0 gives the same 1440 ×
    // 1080 as 0 × 0.
    for (const auto &[sw, sh] : {std::pair{"0", "0"}, std::pair{"540", "0"}}) {
        SCOPED_TRACE(sw);
        project.PhotoTable.setCell(1, PhotoCol::SlotWidth, sw);
        project.PhotoTable.setCell(1, PhotoCol::SlotHeight, sh);
        const QString replacement = makePhoto("wide.jpg", 400, 300);
        ASSERT_TRUE(RefillPhoto(project, 1, RefillMode::NewFile, replacement, notifier));
        EXPECT_EQ(slotPicture(1, "picture_2").size(), QSize(1440, 1080));
        // Puts the table back for the next round. The refill left the new photo in row 2; it is
        // dropped, the original slot row is appended again and then moved to row 1, where the next
        // refill expects it.
        project.PhotoTable.removeRow(2);
        addPhoto("1", "picture_2", "300", "300", "2");
        project.PhotoTable.moveRow(2, 1);
    }
}

TEST_F(PhotoRefillTest, UnreadableReplacementChangesNothing)
{
    const QVector<QStringList> before = project.PhotoTable.rows();
    writeFile(dir.at("photos/broken.jpg"), "not a picture");
    // A file that exists but cannot be decoded and a file that does not exist are reported with
    // the same message.
    for (const QString &file : {dir.at("photos/broken.jpg"), dir.at("photos/missing.jpg")}) {
        notifier.messages.clear();
        EXPECT_FALSE(RefillPhoto(project, 1, RefillMode::NewFile, file, notifier));
        EXPECT_EQ(notifier.messages, QStringList{"无法读取相片文件：" + file});
    }
    // Row 7 is outside the three rows, so the refill fails even though the replacement photo
    // itself is readable.
    EXPECT_FALSE(RefillPhoto(project, 7, RefillMode::ChosenExisting, before[0][PhotoCol::Location], notifier));
    // The replacement has to be read before the row is deleted or the slot file is written. With
    // the opposite order a bad file would cost the user the old photo, which this and the content
    // check below would show.
    EXPECT_EQ(project.PhotoTable.rows(), before);
    QFile old(project.paths().instanceFolder(1) + "picture_2.rar");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old slot picture"));
}

}  // namespace
}  // namespace album
