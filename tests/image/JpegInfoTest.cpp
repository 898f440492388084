/*
 * Checks what is learned from a JPEG file's headers: the stored size, the Exif orientation and the
 * size after turning. The tests write small files into a temporary folder and read them back with
 * ReadJpegInfo. Damaged files also go through ShellThumbnail, since both calls must fail with a
 * PictureError that carries the path.
 */
#include "core/image/JpegInfo.h"
#include "core/image/JpegReader.h"
#include "core/image/JpegWriter.h"
#include "core/image/PictureError.h"
#include "core/image/ShellThumbnail.h"

#include "PictureFixtures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

class JpegInfoTest : public testing::Test {
protected:
    // Builds the path without creating anything, so it also serves for a file that is meant to be
    // missing.
    QString at(const QString &name) const { return m_dir.filePath(name); }
    // GoogleTest makes a new fixture for each test, so each one starts with an empty folder, which
    // is removed with the fixture.
    QTemporaryDir m_dir;
};

TEST_F(JpegInfoTest, ReadsStoredSizeAndOrientation)
{
    const QImage picture = cornerMarkedPicture(64, 48, Qt::blue, Qt::red);
    // Orientations 5 to 8 include a quarter turn and swap the sides, so 64 × 48 is displayed as 48
    // × 64; 1 and 3 keep them. The stored size stays 64 × 48 in each case.
    const struct {
        int orientation;
        bool bigEndian;
        QSize displayed;
    } cases[] = {
        {1, false, {64, 48}}, {3, true, {64, 48}}, {6, false, {48, 64}}, {8, true, {48, 64}}, {5, false, {48, 64}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.orientation);
        const QString path = at(QStringLiteral("photo_%1.jpg").arg(c.orientation));
        writeBytes(path, jpegWithOrientation(picture, c.orientation, c.bigEndian));
        const JpegInfo info = ReadJpegInfo(path);
        EXPECT_EQ(info.storedSize, QSize(64, 48));
        EXPECT_EQ(info.orientation, c.orientation);
        EXPECT_EQ(info.displayedSize(), c.displayed);
    }
}

TEST_F(JpegInfoTest, PhotoWithoutExifIsStoredOrientation)
{
    const QString path = at("plain.JPG");
    writeBytes(path, EncodeJpeg(cornerMarkedPicture(33, 77, Qt::white, Qt::black), 80));
    const JpegInfo info = ReadJpegInfo(path);
    EXPECT_EQ(info.storedSize, QSize(33, 77));
    EXPECT_EQ(info.orientation, 1);
}

// Every damaged file is refused by both the header reader and the renderer
// with an error that names the file.
TEST_F(JpegInfoTest, DamagedFilesGiveAnErrorNamingTheFile)
{
    const QByteArray good = EncodeJpeg(cornerMarkedPicture(64, 48, Qt::blue, Qt::red), 90);
    const qsizetype startOfScan = good.indexOf(QByteArray("\xff\xda", 2));
    // A failed search gives -1, which would make the cut before the scan meaningless, so the test
    // stops here.
    ASSERT_GT(startOfScan, 0);
    // The cut inside the frame header keeps six bytes from its marker on: marker, length,
    // precision and the first byte of the height, so no complete size is left. The cut before the
    // scan keeps the size but still has to be refused.
    const struct {
        const char *name;
        QByteArray bytes;
        bool create;
    } cases[] = {
        {"zero bytes", QByteArray(), true},
        {"wrong content", QByteArray("BM this is not a photo at all, just text"), true},
        {"only the start marker", good.left(2), true},
        {"header cut inside the frame header", good.left(good.indexOf(QByteArray("\xff\xc0", 2)) + 6), true},
        {"header cut before the scan", good.left(startOfScan), true},
        {"missing file", QByteArray(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = at(QStringLiteral("damaged %1.jpg").arg(QString::fromLatin1(c.name)));
        if (c.create)
            writeBytes(path, c.bytes);
        for (int call = 0; call < 2; ++call) {
            try {
                if (call == 0)
                    ReadJpegInfo(path);
                else
                    ShellThumbnail(path, 16, 12);
                // Reached when nothing was thrown. The failure is not fatal, so the remaining
                // calls and cases still run.
                ADD_FAILURE() << "no error for call " << call;
            } catch (const PictureError &error) {
                EXPECT_EQ(error.path(), path);
                // The message itself must contain the path, not just the path() field.
                EXPECT_NE(std::string(error.what()).find(path.toStdString()), std::string::npos) << error.what();
            }
        }
    }
}

TEST_F(JpegInfoTest, FolderInsteadOfFileIsRefused)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.jpg"));
    EXPECT_THROW(ReadJpegInfo(at("folder.jpg")), PictureError);
}

}  // namespace
