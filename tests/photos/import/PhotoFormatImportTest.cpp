// Photos of every format through the real import job: measured upright,
// their slot pictures and thumbnails in the right colours, damaged files and
// forged sizes named in the one notice with nothing else of the album changed.
#include "AlbumFixture.h"
#include "PhotoFormatFixtures.h"
#include "PictureFixtures.h"

#include "core/image/BmpFile.h"
#include "core/photos/import/ImportJob.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <zlib.h>

namespace album {
namespace {

using namespace album::test;

// Encodes small colour cards into photo files, runs them through the import job and compares the
// photo table, written pictures and notices with what each card must give. The first test pairs
// table rows with its cases by file path; the other two feed the job files that are broken or that
// claim huge sizes. Both of those read the rejected or too-large lists from the job object after
// its run, and the notices from the fixture's notifier, which gathers messages across imports.
QByteArray bmpOf(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "bmp").write(picture.convertToFormat(QImage::Format_RGB888)));
    return bytes;
}

// The colour at the centre of each quarter of `picture`, clockwise from the
// top left, against an upright card's.
void expectUprightCard(const QImage &picture, bool transparentCorner, int tolerance, const QString &what)
{
    // A fatal assertion leaves only this helper, so the calling test goes on with its next check;
    // it also keeps the pixel reads below off a null picture.
    ASSERT_FALSE(picture.isNull()) << what.toStdString();
    const int w = picture.width(), h = picture.height();
    // Quarter centres stay clear of edges blurred by scaling or compression. In a 720 x 540
    // picture they are (180, 135), (540, 135), (540, 405) and (180, 405).
    const QPoint at[4] = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {3 * w / 4, 3 * h / 4}, {w / 4, 3 * h / 4}};
    // The two fill quarters are equal, so a wrong quarter turn puts fill where the top left corner
    // colour belongs, and a half turn swaps the corner with its opposite. Transparency has to come
    // out as white, since the finished pictures are compared as opaque colours.
    const QColor expected[4] = {kCardCorner, kCardFill, transparentCorner ? QColor(Qt::white) : kCardOpposite,
                                kCardFill};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(closeTo(picture.pixel(at[i]), expected[i], tolerance))
            << what.toStdString() << ": quarter " << i << " is " << QColor(picture.pixel(at[i])).name().toStdString()
            << ", expected " << expected[i].name().toStdString();
}

class PhotoFormatImportTest : public AlbumFixture {
protected:
    // The returned path is the very string the tests later look for in the Location column and in
    // the job's lists of refused files.
    QString photo(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.at("photos/" + name);
        writeFile(path, bytes);
        return path;
    }
};

TEST_F(PhotoFormatImportTest, EveryFormatIsImportedUprightInItsColours)
{
    // These sizes come back as the expected slot pictures: 720 x 540 for a landscape photo, 540 x
    // 720 for a portrait one.
    installSingleTemplates("720x540", "540x720");
    const QImage landscape = photoCard(160, 120, false), clearLandscape = photoCard(160, 120, true);
    const QImage portrait = photoCard(120, 160, false), clearPortrait = photoCard(120, 160, true);
    // Orientations 6 and 8 are quarter turns, so the stored picture has its sides swapped: the 120
    // x 160 portrait is stored as 160 x 120. phone.heic is given the 6 both directly and in this
    // block; turned twice it would be 160 x 120 again, so its expected size holds only for a
    // single turn.
    const QByteArray exif6 = exifTiffData(6, "2022:01:02 03:04:05");
    const QByteArray exif8 = exifTiffData(8, "2022:01:02 03:04:05", true);
    struct Case {
        QString name;
        QByteArray bytes;
        // The shape after turning, not as stored. For pages.tiff it is that of the first page,
        // although the second is a portrait.
        bool portrait;
        bool transparentCorner;
        // Allowed colour error: 6 for the lossless files, 16 to 30 for those whose compression
        // shifts colours.
        int tolerance;
    } const cases[] = {
        {"phone.heic", heifBytes(storedForOrientation(portrait, 6), HeifCodec::Hevc, 6, exif6), true, false, 30},
        {"camera.avif", heifBytes(storedForOrientation(clearLandscape, 8), HeifCodec::Av1, 8), false, true, 30},
        {"scan16.png", pngBytes(storedForOrientation(clearPortrait, 6), PngKind::Rgba16, exif6), true, true, 6},
        {"screen.png", pngBytes(clearLandscape, PngKind::PaletteTrns), false, true, 6},
        {"web.webp", webpBytes(storedForOrientation(clearLandscape, 8), true, exif8), false, true, 6},
        {"lossy.webp", webpBytes(clearPortrait, false), true, true, 24},
        {"pages.tiff", tiffBytes({storedForOrientation(clearLandscape, 3), portrait}, 3, true), false, true, 6},
        {"turned.tif", tiffBytes({storedForOrientation(portrait, 8)}, 8, false), true, false, 6},
        {"paint.bmp", bmpOf(landscape), false, false, 6},
        {"print.jpg", cmykJpegBytes(landscape, CmykKind::Plain), false, false, 16},
        {"adobe.jpg", cmykJpegBytes(portrait, CmykKind::Adobe), true, false, 16},
        {"adobe-ycck.JPEG", cmykJpegBytes(landscape, CmykKind::AdobeYcck), false, false, 16},
    };
    // Filled in the order of the cases, so an index into this list is also an index into that
    // array.
    QStringList files;
    for (const Case &c : cases) {
        ASSERT_FALSE(c.bytes.isEmpty()) << c.name.toStdString();
        files << photo(c.name, c.bytes);
    }
    // Fatal, because the loop below visits only the rows that exist and would pass over a missing
    // photo in silence.
    ASSERT_EQ(import(files), int(files.size()));
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();

    const Table &photos = project.PhotoTable;
    for (int r = 0; r < photos.rowCount(); ++r) {
        const QStringList row = photos.row(r);
        // Looked up by path, so the check does not depend on the order of the rows. A path not
        // found gives -1, which must not reach the array.
        const qsizetype index = files.indexOf(row[PhotoCol::Location]);
        ASSERT_GE(index, 0);
        const Case &c = cases[index];
        SCOPED_TRACE(c.name.toStdString());
        // "adobe-ycck.JPEG" has 15 characters, so dropping four leaves "adobe-ycck." with its dot;
        // "print.jpg" becomes "print" by either rule.
        const QString base = c.name.section('.', 0, 0);
        // A JPEG's name loses four characters, any other photo's its suffix.
        EXPECT_EQ(row[PhotoCol::FileName], c.name.endsWith(".JPEG") ? c.name.left(c.name.size() - 4) : base);
        // The type keeps its dot and the case of its letters, as in ".JPEG".
        EXPECT_EQ(row[PhotoCol::Type], c.name.mid(c.name.lastIndexOf('.')));
        EXPECT_EQ(row[PhotoCol::Width], c.portrait ? "120" : "160");
        EXPECT_EQ(row[PhotoCol::Height], c.portrait ? "160" : "120");
        EXPECT_EQ(row[PhotoCol::Orientation], c.portrait ? "shu_zhao" : "heng_zhao");

        const QImage slot = slotPicture(row[PhotoCol::InstanceFolder].toInt(), row[PhotoCol::SlotPicture]);
        EXPECT_EQ(slot.size(), c.portrait ? QSize(540, 720) : QSize(720, 540));
        // The extra 8 allows for the scaling and saving that come on top of the source format's
        // own loss.
        expectUprightCard(slot, c.transparentCorner, c.tolerance + 8, "slot picture of " + c.name);
        // The grid thumbnail: the photo inside a white frame of 4 pixels.
        const QImage thumbnail = ReadBmp(thumbnailPath(r + 1));
        // Cutting 4 pixels from each side takes 8 off the width and the height, which leaves the
        // photo alone to be divided into quarters.
        expectUprightCard(thumbnail.copy(4, 4, thumbnail.width() - 8, thumbnail.height() - 8), c.transparentCorner,
                          c.tolerance + 8, "thumbnail of " + c.name);
    }
}

// One good photo is imported first, so that the album has rows, pictures and files that a failed
// import could disturb.
TEST_F(PhotoFormatImportTest, DamagedFilesOfEveryFormatAreNamedAndTheAlbumStaysAsItWas)
{
    installSingleTemplates();
    ASSERT_EQ(import({plainPhoto("old.jpg", 400, 300)}), 1);
    // The notifier still holds whatever the first import said; the comparison below expects
    // exactly one message.
    notifier.messages.clear();
    const QVector<QStringList> rows = project.PhotoTable.rows();
    const QVector<QStringList> list = project.PhotoList.rows();

    const QImage card = photoCard(96, 72, true);
    struct Sample {
        QString name;
        QByteArray bytes;
        // How many leading bytes survive in the garbage variant: the 8-byte PNG signature, or for
        // WebP the RIFF tag, the size, the WEBP tag and the first chunk's tag, 16 in all.
        int magicLength;
    } const samples[] = {
        {"h.heic", heifBytes(card, HeifCodec::Hevc, 1), 12}, {"a.avif", heifBytes(card, HeifCodec::Av1, 1), 12},
        {"p.png", pngBytes(card, PngKind::Rgba8), 8},        {"w.webp", webpBytes(card, true), 16},
        {"t.tif", tiffBytes({card}, 1, true), 4},            {"b.bmp", bmpOf(card), 2},
        {"c.jpg", cmykJpegBytes(card, CmykKind::Adobe), 2},
    };
    QStringList files, names;
    for (const Sample &s : samples) {
        ASSERT_FALSE(s.bytes.isEmpty()) << s.name.toStdString();
        const QString stem = s.name.section('.', 0, 0), suffix = s.name.section('.', 1);
        const QByteArray noise = QByteArray(3000, '\xff');
        // Cut short inside the picture data, and garbage after a valid magic number.
        const QString cut = stem + "-cut." + suffix, garbage = stem + "-garbage." + suffix;
        // Paths and bare names are added in step, so a position in one list is valid in the other.
        files << photo(cut, s.bytes.left(s.bytes.size() / 2)) << photo(garbage, s.bytes.left(s.magicLength) + noise);
        names << cut << garbage;
    }
    // A cut-short JPEG is imported with its missing part grey: that one stays in.
    files.removeAt(names.indexOf("c-cut.jpg"));
    // Has to follow the removal above, which finds the path's position through this list. Seven
    // samples in two variants, less this one, leave 13 files.
    names.removeAll("c-cut.jpg");

    // Taken after the damaged files are written, so they cannot show up as changes made by the
    // job.
    auto before = snapshotFiles(project.paths().root());
    ImportJob job(project, notifier, preferring("1"));
    EXPECT_EQ(job.run(files), 0);
    EXPECT_EQ(notifier.messages, QStringList{RejectedPhotosMessage(files)});
    // The line above would accept any wording the message function yields; this one pins the text.
    // value(0) gives an empty string when there is no message, so that case fails without an index
    // out of range.
    EXPECT_EQ(notifier.messages.value(0),
              QStringLiteral("以下文件不是有效的JPG相片，未能添加：") + names.join(QStringLiteral("、")));
    EXPECT_EQ(job.rejectedFiles(), files);
    EXPECT_EQ(project.PhotoTable.rows(), rows);
    EXPECT_EQ(project.PhotoList.rows(), list);
    // Files cut short inside the picture data pass the measuring, so the job
    // goes on to unwrap their templates: only that scratch folder is written.
    auto after = snapshotFiles(project.paths().root());
    const QString scratch = project.paths().animationScratch();
    // Removed from both snapshots, or scratch files replaced by the job would count as changed or
    // gone.
    std::erase_if(after, [&](const auto &file) { return file.first.startsWith(scratch); });
    std::erase_if(before, [&](const auto &file) { return file.first.startsWith(scratch); });
    // With nothing left to compare, the loops below would pass without checking a file.
    ASSERT_FALSE(before.empty());
    for (const auto &[path, state] : after) {
        // A file that is new and one whose state differs both fail here; the second loop finds
        // those that vanished.
        const auto old = before.find(path);
        EXPECT_TRUE(old != before.end() && old->second == state) << "changed: " << path.toStdString();
    }
    for (const auto &[path, state] : before)
        EXPECT_TRUE(after.count(path)) << "gone: " << path.toStdString();
}

TEST_F(PhotoFormatImportTest, ForgedSizesOfEveryFormatAreRefusedWithTheTooLargeNotice)
{
    installSingleTemplates();
    // A palette PNG and a BMP whose headers claim more pixels than the album takes.
    QByteArray png = pngBytes(photoCard(16, 16, false), PngKind::PaletteTrns);
    // Writes four bytes in either order: 12000 is 00 00 2E E0 with the high byte first, 31000 is
    // 18 79 00 00 with the low byte first.
    const auto put32 = [](QByteArray &bytes, int at, quint32 value, bool big) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(value >> (big ? 8 * (3 - i) : 8 * i));
    };
    // After the 8-byte signature and the chunk's length and type, the width stands at 16 and the
    // height at 20. 12000 x 9000 is 108 million pixels, over the total although each side is under
    // 30000.
    put32(png, 16, 12000, true);
    put32(png, 20, 9000, true);
    // The checksum covers the 4-byte type and 13 data bytes from offset 12 and is stored right
    // behind them, at 12 + 17 = 29. It must be computed after both sizes are changed, or the
    // header would count as damaged, not as too large.
    put32(png, 29, quint32(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + 12), 17)), true);
    QByteArray bmp = bmpOf(photoCard(16, 16, false));
    // BMP numbers have the low byte first, with the width at 18 and the height at 22. 31000 x 10
    // is only 310,000 pixels, so the limit on a side alone refuses it.
    put32(bmp, 18, 31000, false);
    put32(bmp, 22, 10, false);
    const QString bigPng = photo("big.png", png), wideBmp = photo("wide.bmp", bmp);
    const QString good = photo("good.webp", webpBytes(photoCard(160, 120, false), true));

    ImportJob job(project, notifier, preferring("1"));
    // The good photo stands between the two refused ones, so a refusal must neither end the run
    // nor spoil what follows.
    EXPECT_EQ(job.run({bigPng, good, wideBmp}), 1);
    EXPECT_EQ(job.tooLargeFiles(), (QStringList{bigPng, wideBmp}));
    EXPECT_EQ(notifier.messages, QStringList{QStringLiteral("以下相片太大，未能添加（相片最多1亿像素，每边最多30000像素）："
                                                            "big.png（12000 × 9000）、wide.bmp（31000 × 10）")});
    ASSERT_EQ(project.PhotoTable.rowCount(), 1);
    EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::Location), good);
}

}  // namespace
}  // namespace album
