// Pictures are written whole or not at all: a failed write names the file and
// the reason in Chinese, keeps the file that was there and leaves no part file.
#include "core/image/PictureError.h"
#include "core/image/ReplaceFile.h"

#include "FileSizeLimit.h"
#include "PictureErrorOf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace album;

namespace {

// Gives an empty array when the file can't be opened, so the callers compare with text that is not
// empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the error message, or an empty string when the write succeeds, which then fails the
// caller's comparison. The path in the error is checked here for each failure.
QString failureOf(const QString &path, const QByteArray &bytes)
{
    const auto error = test::pictureErrorOf([&] { ReplaceFileContents(path, bytes); });
    if (!error)
        return QString();
    EXPECT_EQ(error->path(), path);
    return QString::fromStdString(error->what());
}

TEST(ReplaceFileTest, ReplacesTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("相片.jpg"));
    ReplaceFileContents(path, QByteArray(5000, 'a'));
    // The second text is much shorter, so bytes left from the first write would show.
    ReplaceFileContents(path, QByteArray("short"));
    EXPECT_EQ(contents(path), QByteArray("short"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("相片.jpg")});
}

TEST(ReplaceFileTest, FailuresKeepTheOldFileAndSayWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.jpg"));
    ReplaceFileContents(path, QByteArray("old"));
    {
        // The 100000 bytes below exceed this limit of 4096. The block ends the limit object's life
        // before the old contents are checked.
        const test::FileSizeLimit limit(4096);
        EXPECT_EQ(failureOf(path, QByteArray(100000, 'x')),
                  path + QStringLiteral(": 无法写入文件（文件超过系统允许的大小）"));
    }
    EXPECT_EQ(contents(path), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.jpg")});

    const QString missing = dir.filePath(QStringLiteral("没有的文件夹/a.jpg"));
    // Just the beginning is compared; the reason after the bracket is left open.
    EXPECT_TRUE(failureOf(missing, QByteArray("new")).startsWith(missing + QStringLiteral(": 无法创建文件（")));
}

}  // namespace
