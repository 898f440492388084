// Production onto a disk that fills up: the album file cannot be written to
// the end. A full disk is /dev/full (every write fails with "no space"); a
// small disk is a file-size limit on the process (writes beyond it fail).

#include "FileSizeLimit.h"
#include "ProductionAlbum.h"

#include "core/production/AlbumOutput.h"
#include "core/production/ProductionJob.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace album {
namespace {

using test::FileSizeLimit;
using test::ProductionAlbum;

const QSize kDiskFullFrame(320, 176);

// The files below `root`, relative to it, sorted.
QStringList workingFiles(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

TEST(DiskFullProductionTest, FullDiskNamesTheAlbumFileAndTheReason)
{
    if (!QFileInfo(QStringLiteral("/dev/full")).exists())
        GTEST_SKIP() << "no /dev/full";
    ProductionAlbum album;
    album.addInstances(1);
    const QString link = album.out("album.mpg");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), link));
    const AlbumOutput output = VideoAlbumOutput(album.out("album"), QStringLiteral(".mpg"));
    ASSERT_EQ(output.edVideoOut, link);

    ProductionJob job(album.project, album.notifier, kDiskFullFrame, output);
    EXPECT_EQ(job.run(), ProductionOutcome::Failed);
    ASSERT_EQ(album.notifier.messages.size(), 1);
    const QString message = album.notifier.messages.first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("相册制作失败：无法写入输出文件 ") + link)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("磁盘空间不足"))) << message.toStdString();
    // The device behind the name is left alone.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST(DiskFullProductionTest, SmallDiskRemovesTheIncompleteAlbumAndTheNextProductionWorks)
{
    constexpr qint64 kRoom = 1300 * 1024;
    ProductionAlbum album;
    album.addInstances(1);
    const AlbumOutput output = VideoAlbumOutput(album.out("album"), QStringLiteral(".mpg"));
    {
        // Room for the working pictures (the frame file of a DVD album is a
        // 720-pixel-wide BMP of about 1.2 MB), not the album.
        const FileSizeLimit limit(kRoom);
        ProductionJob job(album.project, album.notifier, kDiskFullFrame, output);
        EXPECT_EQ(job.run(), ProductionOutcome::Failed);
    }
    ASSERT_EQ(album.notifier.messages.size(), 1);
    const QString message = album.notifier.messages.first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("相册制作失败：无法写入输出文件 ") + output.edVideoOut))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("文件超过系统允许的大小"))) << message.toStdString();
    EXPECT_FALSE(QFile::exists(output.edVideoOut)) << "the incomplete album is left behind";
    const QStringList afterFailure = workingFiles(album.project.paths().root());

    // The program goes on: with room again the same album is made.
    album.notifier.messages.clear();
    ProductionJob again(album.project, album.notifier, kDiskFullFrame, output);
    EXPECT_EQ(again.run(), ProductionOutcome::Finished);
    EXPECT_TRUE(album.notifier.messages.isEmpty()) << album.notifier.messages.join('\n').toStdString();
    EXPECT_GT(QFileInfo(output.edVideoOut).size(), kRoom);
    // The failed run left the working tree as a finished one does.
    EXPECT_EQ(afterFailure, workingFiles(album.project.paths().root()));
}

}  // namespace
}  // namespace album
