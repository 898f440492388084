/*
 * Feeds the import job JPEG files that are damaged, cut short, too large or impossible to write
 * out, and checks both what reaches the album and what the user is told. The inputs are made from
 * small real pictures, by patching the size in the header or dropping bytes from the end. Each
 * import test first imports a sound photo and clears the messages, so that old rows and the job's
 * own notice can be told apart. It then runs an ImportJob directly, because the lists of refused
 * files are read from the job afterwards.
 */
#include "AlbumFixture.h"
#include "PictureFixtures.h"

#include "core/photos/pictures/GridThumbnail.h"
#include "core/photos/import/ImportJob.h"
#include "core/photos/import/PhotoMeasurement.h"
#include "core/platform/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cerrno>

namespace album {
namespace {

using namespace album::test;

// The JPEG bytes with the frame header's stored size replaced: the pixel data
// stays that of the small photo, only the header claims `size`.
QByteArray withClaimedSize(QByteArray jpeg, QSize size)
{
    // The scan starts behind the two-byte start marker and patches the first FF C0 or FF C2, a
    // baseline or progressive frame header. Two length bytes and one precision byte follow the
    // marker, so the height sits at offset 5 and the width at 7, high byte first: 65000 is stored
    // as FD E8. Sixteen bits hold a side of at most 65535.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const uchar marker = uchar(jpeg[i + 1]);
        if (uchar(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            jpeg[i + 5] = char(size.height() >> 8);
            jpeg[i + 6] = char(size.height() & 0xFF);
            jpeg[i + 7] = char(size.width() >> 8);
            jpeg[i + 8] = char(size.width() & 0xFF);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// Noise compresses badly, so the picture data fills most of the file.
QImage noise(int w, int h)
{
    QImage picture(w, h, QImage::Format_RGB32);
    // The fixed seed gives the same picture on every run, so a file cut by length is cut at the
    // same place.
    QRandomGenerator random(17);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    return picture;
}

class DamagedPhotoImportTest : public AlbumFixture {};

TEST_F(DamagedPhotoImportTest, SizeLimitCountsPixelsAndSides)
{
    struct Case {
        QSize size;
        bool tooLarge;
    };
    // Both limits are inclusive and either one alone refuses a photo. 30000 × 3333 is 99,990,000
    // pixels and passes; 30001 × 100 is only about 3 million but too long; 10000 × 10001 is
    // 100,010,000 with both sides allowed.
    const Case cases[] = {
        {{30000, 3333}, false},  // a panorama at the side limit, just under 100 megapixels
        {{30001, 100}, true},    // one side too long
        {{100, 30001}, true},
        {{10000, 10000}, false},  // exactly 100 megapixels
        {{10000, 10001}, true},
        {{65000, 65000}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << " x " << c.size.height());
        EXPECT_EQ(PhotoTooLarge(c.size), c.tooLarge);
    }
}

TEST_F(DamagedPhotoImportTest, RefusedPhotosAreNamedWithTheReasonAndTheAlbumStaysAsItWas)
{
    installSingleTemplates();
    const QString old = plainPhoto("old.jpg", 400, 300);
    ASSERT_EQ(import({old}), 1);
    notifier.messages.clear();

    const QByteArray jpeg = readBytes(plainPhoto("source.jpg", 64, 48));
    const QString huge = dir.at("photos/huge.jpg");
    const QString tall = dir.at("photos/tall.jpg");
    const QString head = dir.at("photos/head.jpg");
    const QString text = dir.at("photos/text.jpg");
    writeFile(huge, withClaimedSize(jpeg, {65000, 65000}));
    writeFile(tall, withClaimedSize(jpeg, {200, 31000}));
    writeFile(head, jpeg.left(20));  // cut inside the header
    writeFile(text, "a note, not a photo");

    const QVector<QStringList> rows = project.PhotoTable.rows();
    const QVector<QStringList> list = project.PhotoList.rows();
    // Taken after the four bad files are written, so a difference later can only come from the
    // job.
    const auto files = snapshotFiles(project.paths().root());
    ImportJob job(project, notifier, preferring("1"));
    // The two kinds alternate in the batch, yet the notice groups them by reason and keeps the
    // batch order within each group. The tall photo claims only 6.2 million pixels and fails on
    // its side alone.
    EXPECT_EQ(job.run({huge, head, tall, text}), 0);

    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0],
              QStringLiteral("以下文件不是有效的相片，未能添加：head.jpg、text.jpg\n"
                             "以下相片太大，未能添加（相片最多1亿像素，每边最多30000像素）："
                             "huge.jpg（65000 × 65000）、tall.jpg（200 × 31000）"));
    EXPECT_EQ(job.rejectedFiles(), (QStringList{head, text}));
    EXPECT_EQ(job.tooLargeFiles(), (QStringList{huge, tall}));
    EXPECT_EQ(project.PhotoTable.rows(), rows);
    EXPECT_EQ(project.PhotoList.rows(), list);
    EXPECT_TRUE(project.library.ImportWorkList.isEmpty());
    EXPECT_EQ(snapshotFiles(project.paths().root()), files);
}

TEST_F(DamagedPhotoImportTest, CutShortPhotoIsImportedAndTheNoticeSaysItIsIncomplete)
{
    installSingleTemplates();
    const QString old = plainPhoto("old.jpg", 400, 300);
    ASSERT_EQ(import({old}), 1);
    const QStringList oldRow = project.PhotoTable.row(0);
    notifier.messages.clear();

    const QByteArray whole = readBytes(writePhoto("whole.jpg", noise(480, 360)));
    const QString cut = dir.at("photos/cut.jpg");
    writeFile(cut, whole.left(whole.size() * 2 / 5));
    const QString good = plainPhoto("good.jpg", 400, 300, Qt::blue);
    const QString huge = dir.at("photos/huge.jpg");
    // 108 million pixels with both sides under 30000, so the pixel count alone refuses it.
    writeFile(huge, withClaimedSize(whole, {12000, 9000}));

    ImportJob job(project, notifier, preferring("1"));
    EXPECT_EQ(job.run({cut, huge, good}), 2);
    EXPECT_EQ(notifier.messages,
              QStringList{QStringLiteral("以下相片太大，未能添加（相片最多1亿像素，每边最多30000像素）："
                                         "huge.jpg（12000 × 9000）\n"
                                         "以下相片不完整（文件在图像数据中途结束），已添加，缺少的部分显示为灰色：cut.jpg")});
    EXPECT_EQ(job.incompleteFiles(), QStringList{cut});
    ASSERT_EQ(project.PhotoTable.rowCount(), 3);
    EXPECT_EQ(project.PhotoTable.row(0), oldRow);
    // The refused photo takes no row, so good.jpg follows cut.jpg directly. Rows count from 0 and
    // slot pictures from 1, which makes row 1 slot picture 2.
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::Location), cut);
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::SlotPictureDone), "jiancai_yes");
    EXPECT_EQ(project.PhotoTable.cell(2, PhotoCol::Location), good);
    // The rows the file lacks come out grey at the bottom of the slot picture.
    const QImage slot = slotPicture(2);
    ASSERT_FALSE(slot.isNull());
    EXPECT_TRUE(closeTo(slot.pixel(slot.width() / 2, slot.height() - 2), QColor(128, 128, 128), 12));
}

TEST_F(DamagedPhotoImportTest, PhotoWhosePictureCannotBeWrittenIsLeftOutWithTheReason)
{
    installSingleTemplates();
    const QString old = plainPhoto("old.jpg", 400, 300);
    ASSERT_EQ(import({old}), 1);
    const QVector<QStringList> rows = project.PhotoTable.rows();
    const QVector<QStringList> list = project.PhotoList.rows();
    notifier.messages.clear();

    // Something in the way of the second photo's thumbnail, as a full disk would be.
    const QString blocked = GridThumbnailPath(project, 2);
    // old.jpg holds number 1, so the new photo gets number 2. A folder at its thumbnail's path
    // cannot be opened as a file for writing, and the notice must carry the text for that error,
    // EISDIR.
    ASSERT_TRUE(QDir().mkpath(blocked));
    const QString good = plainPhoto("good.jpg", 400, 300, Qt::blue);
    ImportJob job(project, notifier, preferring("1"));
    EXPECT_EQ(job.run({good}), 0);

    EXPECT_EQ(job.unwrittenFiles(), QStringList{good});
    // A failed write is not blamed on the photo: it is listed as unwritten and not as invalid.
    EXPECT_TRUE(job.rejectedFiles().isEmpty());
    EXPECT_EQ(notifier.messages,
              QStringList{QStringLiteral("以下相片未能添加，无法写入文件（%1）：good.jpg").arg(systemErrorText(EISDIR))});
    EXPECT_EQ(project.PhotoTable.rows(), rows);
    EXPECT_EQ(project.PhotoList.rows(), list);
    // No part file is left beside the thumbnail that could not be written.
    EXPECT_TRUE(QDir(QFileInfo(blocked).path()).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
}

}  // namespace
}  // namespace album
