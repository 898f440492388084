/*
 * Checks that pictures are written as JPEG files that read back with the right size and colours,
 * whatever their extension, and that a conversion which fails leaves the folder as it was.
 * WriteJpeg is tested directly; SaveAsJpeg and BmpToJpeg start from BMP files made with WriteBmp.
 * Results are read back through ReadJpegInfo and ShellThumbnail or examined as raw bytes.
 */
#include "core/image/BmpFile.h"
#include "core/image/JpegInfo.h"
#include "core/image/JpegWriter.h"
#include "core/image/PictureError.h"
#include "core/image/ShellThumbnail.h"

#include "PictureFixtures.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// The first entry (DC) of the first quantisation table: libjpeg's standard
// luminance table scaled by quality, 8 at quality 75 and 3 at quality 90.
int firstQuantiser(const QByteArray &jpeg)
{
    const qsizetype dqt = jpeg.indexOf(QByteArray("\xff\xdb", 2));
    // The marker (2 bytes), the length (2) and the precision and table number (1) come before the
    // first entry, hence 5. The cast keeps entries above 127 positive where char is signed; -1
    // means that no table was found.
    return dqt < 0 ? -1 : quint8(jpeg[dqt + 5]);
}

// The right and lower quarters take the odd pixel: a width of 721 splits into 360 and 361.
// Together the four must cover the whole picture, because a new QImage holds uninitialised pixels.
QImage quarters(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    QPainter painter(&picture);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(230, 20, 20));
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(20, 210, 30));
    painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(20, 30, 220));
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(250, 250, 250));
    return picture;
}

class JpegWriterTest : public testing::Test {
protected:
    QString at(const QString &name) const { return m_dir.filePath(name); }
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show up.
    // QDir sorts by name, which the comparisons with fixed lists rely on.
    QStringList names() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }
    QTemporaryDir m_dir;
};

TEST_F(JpegWriterTest, RoundTripKeepsSizeAndColoursUnderAnyExtension)
{
    const QImage picture = quarters(721, 541);
    const QString path = at("picture_1.rar");
    WriteJpeg(picture, path, kSlotPictureJpegQuality);

    const JpegInfo info = ReadJpegInfo(path);
    EXPECT_EQ(info.storedSize, QSize(721, 541));
    EXPECT_EQ(info.orientation, 1);
    // Asked for at its stored size, the picture is not shrunk, and the sampled squares lie well
    // away from the colour borders at x = 360 and y = 270. The tolerance of 8 is for JPEG loss.
    const QImage back = ShellThumbnail(path, 721, 541);
    EXPECT_TRUE(closeTo(averageColour(back, 40, 40, 100, 100).rgb(), QColor(230, 20, 20), 8));
    EXPECT_TRUE(closeTo(averageColour(back, 500, 40, 100, 100).rgb(), QColor(20, 210, 30), 8));
    EXPECT_TRUE(closeTo(averageColour(back, 40, 400, 100, 100).rgb(), QColor(20, 30, 220), 8));
    EXPECT_TRUE(closeTo(averageColour(back, 500, 400, 100, 100).rgb(), QColor(250, 250, 250), 8));
    EXPECT_EQ(names(), QStringList{"picture_1.rar"});  // no temporary file left behind
}

// Slot pictures are written at quality 90, converted frames with libjpeg's
// defaults (quality 75); the quantisation tables tell them apart.
TEST_F(JpegWriterTest, BmpConversionsUseTheirQuality)
{
    const QString bmp = at("t_p_1.rar");
    WriteBmp(quarters(64, 48), bmp);

    SaveAsJpeg(bmp, at("picture_1.rar"));
    BmpToJpeg(bmp, at("picture_0.jpg"));

    const QByteArray slot = readBytes(at("picture_1.rar"));
    const QByteArray frame = readBytes(at("picture_0.jpg"));
    // libjpeg scales the standard entry 16 by 20 % at quality 90 and by 50 % at quality 75: 3.2
    // rounds to 3, and 8 stays 8.
    EXPECT_EQ(firstQuantiser(slot), 3);
    EXPECT_EQ(firstQuantiser(frame), 8);
    EXPECT_EQ(ReadJpegInfo(at("picture_1.rar")).storedSize, QSize(64, 48));
    EXPECT_EQ(ReadJpegInfo(at("picture_0.jpg")).storedSize, QSize(64, 48));
}

TEST_F(JpegWriterTest, ReplacesAnExistingFileWhole)
{
    const QString path = at("picture_2.rar");
    // The old file is far longer than a 16 × 16 JPEG, so writing over it without cutting it would
    // leave a tail of x and the end marker would not come last.
    writeBytes(path, QByteArray(200000, 'x'));
    WriteJpeg(quarters(16, 16), path, 90);
    const QByteArray written = readBytes(path);
    EXPECT_LT(written.size(), 200000);
    EXPECT_TRUE(written.startsWith("\xff\xd8"));
    EXPECT_TRUE(written.endsWith("\xff\xd9"));
}

TEST_F(JpegWriterTest, FailuresAreReportedAndLeaveNothingBehind)
{
    const QString bmp = at("source.bmp");
    WriteBmp(quarters(8, 8), bmp);
    writeBytes(at("plain-file"), "x");
    writeBytes(at("broken.bmp"), "BM but nothing else");
    writeBytes(at("kept.rar"), "old contents");

    // The error must name the file at fault: the target in the first two rows, the source in the
    // last two. Those two aim at an existing file, to show that an unreadable source does not cost
    // the old target.
    const struct {
        const char *name;
        QString source, target, blamed;
    } cases[] = {
        {"target folder missing", bmp, at("no-folder/picture_1.rar"), at("no-folder/picture_1.rar")},
        {"target below a file", bmp, at("plain-file/picture_1.rar"), at("plain-file/picture_1.rar")},
        {"source missing", at("none.bmp"), at("kept.rar"), at("none.bmp")},
        {"source malformed", at("broken.bmp"), at("kept.rar"), at("broken.bmp")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (int conversion = 0; conversion < 2; ++conversion) {
            try {
                conversion == 0 ? SaveAsJpeg(c.source, c.target) : BmpToJpeg(c.source, c.target);
                ADD_FAILURE() << "no error";
            } catch (const PictureError &error) {
                EXPECT_EQ(error.path(), c.blamed);
            }
        }
    }
    EXPECT_EQ(readBytes(at("kept.rar")), QByteArray("old contents"));
    // The list equals the files set up above, so neither a target nor a part file was added by the
    // eight failed conversions.
    EXPECT_EQ(names(), (QStringList{"broken.bmp", "kept.rar", "plain-file", "source.bmp"}));
}

}  // namespace
