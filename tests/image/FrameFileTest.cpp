/*
 * Writes small frames to BMP files through FrameFileWriter and checks what lands on disk. Good
 * frames come back in through ReadBmp, and the file length is compared with the length a 24-bit
 * BMP must have. Frames that cannot be written must end in a PictureError, which the later tests
 * catch to look at its path or text.
 */
#include "core/image/FrameFile.h"

#include "PictureErrorOf.h"
#include "TestSupport.h"
#include "core/image/BmpFile.h"
#include "core/image/PictureError.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace album {
namespace {

// Frames of every width class (row padding 0..3 bytes) and format are read
// back by the BMP reader as they show over black.
TEST(FrameFileTest, WritesWhatThePictureShowsOverBlack)
{
    test::ProgramFolderFixture dir;
    const QString path = dir.at(QStringLiteral("tp_load_1.bmp"));
    FrameFileWriter writer;
    const QImage::Format formats[] = {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32,
                                      QImage::Format_RGB888};
    for (int width : {4, 5, 6, 7}) {
        for (QImage::Format format : formats) {
            SCOPED_TRACE(testing::Message() << width << " format " << int(format));
            QImage frame(width, 3, QImage::Format_ARGB32_Premultiplied);
            frame.fill(Qt::transparent);
            frame.setPixel(0, 0, qRgba(10, 20, 30, 255));
            // Premultiplied channels are already scaled by alpha, so over black they are the shown
            // colour: 100 + 0 * (1 - 128/255) = 100.
            frame.setPixel(width - 1, 2, qRgba(100, 50, 25, 128));  // half covered, premultiplied
            frame.setPixel(1, 1, qRgba(1, 2, 3, 255));
            writer.write(frame.convertToFormat(format), path);
            const QImage back = ReadBmp(path);
            ASSERT_EQ(back.size(), frame.size());
            EXPECT_EQ(back.pixel(0, 0), qRgb(10, 20, 30));
            EXPECT_EQ(back.pixel(1, 1), qRgb(1, 2, 3));
            EXPECT_EQ(back.pixel(1, 0), qRgb(0, 0, 0));
            if (format == QImage::Format_ARGB32_Premultiplied) {
                EXPECT_EQ(back.pixel(width - 1, 2), qRgb(100, 50, 25));
            }
            // A 54-byte header, then three rows of 3 bytes a pixel, each rounded up to a multiple
            // of 4: width 5 gives 15, padded to 16, so 54 + 48 = 102.
            EXPECT_EQ(QFileInfo(path).size(), 54 + 3 * ((width * 3 + 3) / 4 * 4));
        }
    }
    // The file is rewritten in place: a smaller frame leaves no tail behind.
    QImage small(2, 1, QImage::Format_RGB32);
    small.fill(qRgb(7, 8, 9));
    writer.write(small, path);
    // Two pixels take 6 bytes, padded to 8; the frame before, 7 wide, took 54 + 3 * 24 = 126.
    EXPECT_EQ(QFileInfo(path).size(), 54 + 8);
    EXPECT_EQ(ReadBmp(path).pixel(1, 0), qRgb(7, 8, 9));
}

TEST(FrameFileTest, UnwritablePathAndEmptyPictureNameTheFile)
{
    test::ProgramFolderFixture dir;
    FrameFileWriter writer;
    const QString missing = dir.at(QStringLiteral("no/folder/tp_load_1.bmp"));
    QImage frame(8, 8, QImage::Format_RGB32);
    frame.fill(Qt::red);
    const auto error = test::pictureErrorOf([&] { writer.write(frame, missing); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path(), missing);
    EXPECT_THROW(writer.write(QImage(), dir.at(QStringLiteral("a.bmp"))), PictureError);
}

// A full disk is said in the user's words, with the file it stopped.
TEST(FrameFileTest, FullDiskIsNamedInChinese)
{
    // Linux's /dev/full opens normally but fails writes for lack of space. This frame's 246 bytes
    // may sit in a buffer, so the failure can first show at a flush.
    const QString full = QStringLiteral("/dev/full");
    if (!QFile::exists(full))
        GTEST_SKIP() << "no /dev/full";
    FrameFileWriter writer;
    QImage frame(8, 8, QImage::Format_RGB32);
    frame.fill(Qt::red);
    const auto error = test::pictureErrorOf([&] { writer.write(frame, full); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path(), full);
    EXPECT_EQ(QString::fromStdString(error->what()), QStringLiteral("/dev/full: 无法写入文件（磁盘空间不足）"));
}

}  // namespace
}  // namespace album
