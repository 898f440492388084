/*
 * Checks the steps around a conversion without running the real converter. TranscodedOutputPath
 * derives the output name, TranscodingBatchLine quotes it into a command, and
 * WriteTranscodingBatch stores that command for the shell, which here runs a small script in the
 * converter's place. The process search is tried on a made-up folder laid out like /proc and then
 * on the real list. The last tests cover how often a preview picture is taken and how it is
 * scaled.
 */
#include "core/platform/ProcessList.h"
#include "core/production/Transcoding.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace album;
using album::test::ProgramFolderFixture;

namespace {

TEST(TranscodingTest, OutputNamesAndTargets)
{
    EXPECT_EQ(TranscodingTargets().join(QLatin1Char(',')), QStringLiteral("MP4,MOV,AVI,FLV,F4V,DVD"));
    // Only the last suffix is dropped, so a.b.mpg keeps its ".b", and the target appears twice, in
    // the name and as the new suffix.
    const std::pair<const char *, const char *> cases[] = {
        {"/home/u/a.mpg", "/home/u/a_MP4.MP4"},
        {"/home/u/我的相册.mpg", "/home/u/我的相册_MP4.MP4"},
        {"/home/u/a.b.mpg", "/home/u/a.b_MP4.MP4"},
        {"/a.mpg", "/a_MP4.MP4"},
    };
    for (const auto &[album, expected] : cases)
        EXPECT_EQ(TranscodedOutputPath(QString::fromUtf8(album), QStringLiteral("MP4")), QString::fromUtf8(expected));
    EXPECT_EQ(TranscodedOutputPath(QStringLiteral("/x/a.mpg"), QStringLiteral("F4V")), QStringLiteral("/x/a_F4V.F4V"));
    EXPECT_EQ(TranscodingBarMaximum(3000), 1000);
    // Small values must still give at least 1, not 0.
    EXPECT_EQ(TranscodingBarMaximum(2), 1);
}

// The text is compared as a whole, so even the two spaces before -i count.
TEST(TranscodingTest, BatchLineAsTheConverterExpectsIt)
{
    EXPECT_EQ(TranscodingBatchLine(QStringLiteral("/opt/velquor/"), QStringLiteral("/home/u/a.mpg"), QSize(1280, 720),
                                   QStringLiteral("/home/u/a_MP4.MP4")),
              QStringLiteral("\"/opt/velquor/convert090990\"  -i \"/home/u/a.mpg\" -s 1280*720 "
                             "\"/home/u/a_MP4.MP4\" -y"));
}

// The batch file, run by the shell, hands every file name to the converter
// exactly, whatever characters it holds.
TEST(TranscodingTest, ShellPassesAnyFileNameUnchanged)
{
    ProgramFolderFixture dir;
    // A stand-in converter that writes its arguments, one per line.
    const QString converter = dir.at(QStringLiteral("convert090990"));
    // "$@" in quotes keeps each argument in one piece, and args.txt lands beside the script
    // whatever the working folder is.
    album::test::writeFile(converter, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n");
    QFile::setPermissions(converter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Each of these means something to the shell even within double quotes: a quote would end the
    // name, $HOME would be replaced, `id` would be run and the backslash could vanish. The space
    // would split the name if the quotes were lost.
    const QString album = dir.at(QStringLiteral("相册 \"$HOME\" `id` \\x.mpg"));
    const QString output = TranscodedOutputPath(album, QStringLiteral("MP4"));
    const QString batch = dir.at(QStringLiteral("convert/convert1.bat"));
    QString error;
    ASSERT_TRUE(WriteTranscodingBatch(batch, TranscodingBatchLine(dir.path(), album, QSize(640, 368), output), &error))
        << error.toStdString();
    QProcess shell;
    // The shell is given the file as an argument, so the batch needs no execute permission.
    shell.start(QStringLiteral("/bin/sh"), {batch});
    ASSERT_TRUE(shell.waitForFinished(10000));
    EXPECT_EQ(shell.exitCode(), 0);
    QFile args(dir.at(QStringLiteral("args.txt")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("-i"), album, QStringLiteral("-s"), QStringLiteral("640*368"), output,
                                  QStringLiteral("-y")}));
}

TEST(TranscodingTest, BatchFileThatCannotBeWrittenIsReported)
{
    QString error;
    // /proc takes no new folders, not even from root, so the write fails whoever runs the test.
    EXPECT_FALSE(WriteTranscodingBatch(QStringLiteral("/proc/velquor/convert1.bat"), QStringLiteral("x"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("/proc/velquor/convert1.bat"))) << error.toStdString();
}

TEST(ProcessListTest, FindsAProgramByNameOrPathWhateverItsLetterCase)
{
    ProgramFolderFixture proc;
    QDir().mkpath(proc.at(QStringLiteral("123")));
    // The link's target need not exist: the name has to come from the link itself. This entry has
    // no comm file, while 456 has only that, so each way of finding a name is tested alone.
    QFile::link(QStringLiteral("/opt/velquor/convert090990"), proc.at(QStringLiteral("123/exe")));
    // The name ends in a newline, as in the real /proc, and must match without it.
    album::test::writeFile(proc.at(QStringLiteral("456/comm")), "Xvfb\n");
    // Not a process number, so this folder must be passed over.
    album::test::writeFile(proc.at(QStringLiteral("self/comm")), "ignored\n");
    const QString folder = proc.path();
    EXPECT_TRUE(IsProcessRunning(QStringLiteral("convert090990"), folder));
    EXPECT_TRUE(IsProcessRunning(QStringLiteral("CONVERT090990"), folder));
    EXPECT_TRUE(IsProcessRunning(QStringLiteral("/opt/velquor/convert090990"), folder));
    EXPECT_TRUE(IsProcessRunning(QStringLiteral("xvfb"), folder));
    // Whole names are compared; sharing the beginning is not enough.
    EXPECT_FALSE(IsProcessRunning(QStringLiteral("convert090990.exe"), folder));
    EXPECT_FALSE(IsProcessRunning(QStringLiteral("ignored"), folder));

    // The running test itself, in the real process list.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(IsProcessRunning(self));
    EXPECT_FALSE(IsProcessRunning(QStringLiteral("velquor-no-such-program")));
}

}  // namespace

#include "core/production/FramePreview.h"

namespace {

TEST(FramePreviewTest, OnePictureAnIntervalFittedToTheBox)
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(Qt::red);
    FramePreview every(QSize(574, 322), 0);
    EXPECT_TRUE(every.offer(frame));
    // The height is the limit: 322 x 16 / 9 = 572.4, so 572 wide. The full width of 574 would need
    // a height of 322.9.
    EXPECT_EQ(every.picture().size(), QSize(572, 322));
    EXPECT_EQ(every.picture().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_FALSE(every.offer(QImage()));

    FramePreview rarely(QSize(574, 322), 60000);
    EXPECT_TRUE(rarely.offer(frame));
    frame.fill(Qt::blue);
    EXPECT_FALSE(rarely.offer(frame));  // within the interval: the old picture stays
    EXPECT_EQ(rarely.picture().pixelColor(10, 10), QColor(Qt::red));
    // Only pictures taken are counted, not those offered.
    EXPECT_EQ(rarely.pictures(), 1);
}

TEST(FramePreviewTest, DiscFrameShownAtTheAlbumShape)
{
    // A 1280 x 720 album composed on a PAL disc frame: 720 x 432 pixels that
    // stand for 16:9. The preview shows it 16:9, not 5:3.
    QImage frame(720, 432, QImage::Format_RGB32);
    frame.fill(Qt::green);
    FramePreview preview(QSize(574, 322), 0);
    // Set before the offer, since the shape decides the scaling. By its pixels alone the frame
    // would come out about 537 x 322.
    preview.setShape(QSize(1280, 720));
    ASSERT_TRUE(preview.offer(frame));
    EXPECT_EQ(preview.picture().size(), QSize(572, 322));
}

}  // namespace
