// The files a program is started with: photos and songs to import, the rest
// named in one message.
#include "core/workspace/StartFiles.h"

#include "TestSupport.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace album;
using album::test::ProgramFolderFixture;
using album::test::writeFile;

namespace {

TEST(StartFilesTest, PhotosAndSongsByExtensionTheRestAsGiven)
{
    ProgramFolderFixture dir;
    for (const char *name : {"a.jpg", "B.JPEG", "c d.jpg", "song.mp3", "SONG2.Mp3", "notes.txt", "x.png", "y.HEIC", "z.gif", "照片.jpg",
                             "旅行.vqalbum", "OLD.VQALBUM"})
        writeFile(dir.at(QStringLiteral("files/") + QString::fromUtf8(name)));
    QDir().mkpath(dir.at(QStringLiteral("files/folder.jpg")));
    const QString files = dir.at(QStringLiteral("files/"));
    const QString current = dir.at(QStringLiteral("files/sub"));
    QDir().mkpath(current);

    struct Case {
        const char *what;
        QString argument;
        enum Kind { Photo, Song, Project, Other } kind;
        QString expected;  // the photo's or song's absolute path
    } const cases[] = {
        {"absolute photo", files + "a.jpg", Case::Photo, files + "a.jpg"},
        {"extension in capitals, .jpeg", files + "B.JPEG", Case::Photo, files + "B.JPEG"},
        {"relative to the current folder", QStringLiteral("../a.jpg"), Case::Photo, files + "a.jpg"},
        {"file address with an escaped space", QUrl::fromLocalFile(files + "c d.jpg").toString(QUrl::FullyEncoded),
         Case::Photo, files + "c d.jpg"},
        {"file address of a Chinese name", QUrl::fromLocalFile(files + "照片.jpg").toString(QUrl::FullyEncoded),
         Case::Photo, files + "照片.jpg"},
        {"song", files + "song.mp3", Case::Song, files + "song.mp3"},
        {"song, mixed case", QUrl::fromLocalFile(files + "SONG2.Mp3").toString(), Case::Song, files + "SONG2.Mp3"},
        {"album project", files + "旅行.vqalbum", Case::Project, files + "旅行.vqalbum"},
        {"album project, capitals", QUrl::fromLocalFile(files + "OLD.VQALBUM").toString(), Case::Project,
         files + "OLD.VQALBUM"},
        {"missing album project", files + "gone.vqalbum", Case::Other, {}},
        {"text file", files + "notes.txt", Case::Other, {}},
        {"PNG photo", files + "x.png", Case::Photo, files + "x.png"},
        {"HEIC photo, capitals", files + "y.HEIC", Case::Photo, files + "y.HEIC"},
        {"other picture kind", files + "z.gif", Case::Other, {}},
        {"missing photo", files + "gone.jpg", Case::Other, {}},
        {"folder named like a photo", files + "folder.jpg", Case::Other, {}},
        {"web address", QStringLiteral("https://example.org/a.jpg"), Case::Other, {}},
    };
    for (const Case &c : cases) {
        const StartFiles sorted = sortStartFiles({c.argument}, current);
        const QStringList expected = c.expected.isEmpty() ? QStringList() : QStringList{c.expected};
        EXPECT_EQ(sorted.photos, c.kind == Case::Photo ? expected : QStringList()) << c.what;
        EXPECT_EQ(sorted.songs, c.kind == Case::Song ? expected : QStringList()) << c.what;
        EXPECT_EQ(sorted.projects, c.kind == Case::Project ? expected : QStringList()) << c.what;
        EXPECT_EQ(sorted.others, c.kind == Case::Other ? QStringList{c.argument} : QStringList()) << c.what;
    }

    // Together, each kind keeps the order it was given in.
    const StartFiles all = sortStartFiles(
        {files + "song.mp3", files + "B.JPEG", files + "notes.txt", files + "a.jpg", files + "gone.jpg"}, current);
    EXPECT_EQ(all.photos, (QStringList{files + "B.JPEG", files + "a.jpg"}));
    EXPECT_EQ(all.songs, QStringList{files + "song.mp3"});
    EXPECT_EQ(all.others, (QStringList{files + "notes.txt", files + "gone.jpg"}));
    EXPECT_EQ(sortStartFiles({}, current).others, QStringList());
}

TEST(StartFilesTest, MessageNamesEveryFileLeftOut)
{
    EXPECT_EQ(startFilesRefusedMessage({QStringLiteral("/a/notes.txt"), QStringLiteral("gone.jpg"),
                                        QStringLiteral("file:///b/%E6%AD%8C.wav"),
                                        QStringLiteral("https://example.org/a.jpg"), QStringLiteral("/c/folder/")}),
              QStringLiteral("以下文件未能添加（只能添加JPG相片和MP3音乐）："
                             "notes.txt、gone.jpg、歌.wav、https://example.org/a.jpg、folder"));
}

}  // namespace
