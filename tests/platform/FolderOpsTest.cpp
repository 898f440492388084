/*
 * Runs the wipe, create and delete helpers on real files, links and a FIFO, and judges them by
 * what is left on disk afterwards. Each of those tests builds its own ProgramFolderFixture and
 * works below it, so no test depends on another. The containment check needs no disk and runs on a
 * table of path strings.
 */
#include "core/platform/FolderOps.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace album;
using album::test::listTree;
using album::test::ProgramFolderFixture;
using album::test::writeFile;

namespace {

TEST(WipeFolderTest, RemovesNestedTreeButNeverFollowsLinks)
{
    ProgramFolderFixture dir;
    const QString outside = dir.at("outside/");
    writeFile(outside + "keep.txt", "precious");
    writeFile(outside + "inner/deep.txt", "also precious");

    const QString tree = dir.at("tree/");
    writeFile(tree + "a.txt");
    writeFile(tree + "sub/b.rar");
    writeFile(tree + "sub/deeper/c.bmp");
    QDir().mkpath(tree + "sub/empty");
    writeFile(tree + "sub/readonly.txt");
    ASSERT_TRUE(QFile::setPermissions(tree + "sub/readonly.txt", QFileDevice::ReadOwner));
    // Without its write bit a folder does not let an ordinary user unlink its entries, so c.bmp
    // can go only if the wipe restores the permission first. The chmod has to follow the writeFile
    // that puts c.bmp there.
    ASSERT_EQ(::chmod(QFile::encodeName(tree + "sub/deeper").constData(), 0555), 0);
    ASSERT_TRUE(QFile::link(outside, tree + "link_to_folder"));
    ASSERT_TRUE(QFile::link(outside + "keep.txt", tree + "sub/link_to_file"));
    // QFileInfo::exists() follows links and reports false for this one, so a wipe relying on it
    // would leave the link behind and the folder could not be removed.
    ASSERT_TRUE(QFile::link(dir.at("nowhere"), tree + "dangling"));

    WipeFolder(tree);

    EXPECT_FALSE(QFileInfo::exists(tree));
    // exists() is also false for a dangling link, so a link left under this name needs its own
    // check.
    EXPECT_FALSE(QFileInfo(dir.at("tree")).isSymLink());
    EXPECT_EQ(listTree(outside), (QStringList{"inner/", "inner/deep.txt", "keep.txt"}));
    QFile keep(outside + "keep.txt");
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), QByteArray("precious"));
}

TEST(WipeFolderTest, LinkGivenAsTheFolderIsRemovedNotFollowed)
{
    ProgramFolderFixture dir;
    writeFile(dir.at("real/file.txt"));
    ASSERT_TRUE(QFile::link(dir.at("real"), dir.at("alias")));
    // With the trailing slash the system resolves the link and sees the real folder; the link is
    // recognised only once the slash is gone.
    WipeFolder(dir.at("alias/"));
    EXPECT_FALSE(QFileInfo(dir.at("alias")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(dir.at("real/file.txt")));
}

TEST(WipeFolderTest, MissingFolderAndPlainFileAreLeftAlone)
{
    ProgramFolderFixture dir;
    WipeFolder(dir.at("does/not/exist"));
    writeFile(dir.at("plain.txt"));
    WipeFolder(dir.at("plain.txt"));
    EXPECT_TRUE(QFileInfo::exists(dir.at("plain.txt")));
    // QDir takes an empty path as the current directory, so a null string has to count as no
    // folder.
    WipeFolder(QString());
    EXPECT_TRUE(QFileInfo::exists(dir.path()));
}

TEST(WipeFolderTest, KeepsFolderHoldingEntriesThatAreNotOurs)
{
    ProgramFolderFixture dir;
    writeFile(dir.at("tree/a.txt"));
    // A FIFO is neither regular file, folder nor link. a.txt is still deleted, but the pipe stays
    // and therefore so does the folder around it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.at("tree/pipe")).constData(), 0600), 0);
    WipeFolder(dir.at("tree"));
    EXPECT_EQ(listTree(dir.at("tree")), QStringList{"pipe"});
}

TEST(EnsureFolderTest, CreatesAllParents)
{
    ProgramFolderFixture dir;
    const EnsureResult result = EnsureFolder(dir.at("a/b/c/"));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.attempts, 1);
    EXPECT_TRUE(QFileInfo(dir.at("a/b/c")).isDir());
    EXPECT_TRUE(EnsureFolder(dir.at("a/b/c")).ok);
}

TEST(EnsureFolderTest, GivesUpAfterBoundedAttemptsAndPumpsBetweenThem)
{
    ProgramFolderFixture dir;
    // A parent that is a file cannot hold a folder, whoever runs the test.
    writeFile(dir.at("blocker"));
    int pumps = 0;
    const EnsureResult result = EnsureFolder(dir.at("blocker/sub/"), [&] { ++pumps; }, 5, 1);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.attempts, 5);
    // The callback runs between attempts and not after the last: 5 attempts have 4 gaps.
    EXPECT_EQ(pumps, 4);
}

TEST(DeleteFileIfExistsTest, DeletesFilesAndLinksOnly)
{
    ProgramFolderFixture dir;
    writeFile(dir.at("f.bmp"));
    writeFile(dir.at("target.txt"));
    ASSERT_TRUE(QFile::link(dir.at("target.txt"), dir.at("l.bmp")));
    QDir().mkpath(dir.at("folder.bmp"));
    DeleteFileIfExists(dir.at("f.bmp"));
    DeleteFileIfExists(dir.at("l.bmp"));
    DeleteFileIfExists(dir.at("folder.bmp"));
    DeleteFileIfExists(dir.at("missing.bmp"));
    EXPECT_EQ(listTree(dir.path()), (QStringList{"folder.bmp/", "target.txt"}));
}

TEST(IsInFolderTest, OnlyWhatLiesBelowTheFolder)
{
    // Paths are compared after resolving "." and "..", so zhankai_pro/../a.jpg counts as
    // /w/xcgc/a.jpg and lies outside. zhankai_pro2 shares the leading text but not the folder
    // name, which a bare prefix test would miss. The folder itself is not inside itself, and an
    // empty folder contains nothing.
    const struct {
        const char *path, *folder;
        bool inside;
    } cases[] = {
        {"/w/xcgc/zhankai_pro/m1/a.jpg", "/w/xcgc/zhankai_pro/", true},
        {"/w/xcgc/zhankai_pro/m1/a.jpg", "/w/xcgc/zhankai_pro", true},
        {"/w/xcgc/./zhankai_pro/../zhankai_pro/a.jpg", "/w/xcgc/zhankai_pro/", true},
        {"/w/xcgc/zhankai_pro", "/w/xcgc/zhankai_pro/", false},
        {"/w/xcgc/zhankai_pro2/a.jpg", "/w/xcgc/zhankai_pro", false},
        {"/w/xcgc/zhankai_pro/../a.jpg", "/w/xcgc/zhankai_pro/", false},
        {"/w/a.jpg", "", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsInFolder(QString::fromUtf8(c.path), QString::fromUtf8(c.folder)), c.inside) << c.path << " in " << c.folder;
}

}  // namespace
