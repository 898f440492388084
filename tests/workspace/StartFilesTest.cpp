// The files a program is started with: photos, songs, lyrics and karaoke
// scripts to import, projects to open, the rest named in one message.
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
    // Every file is written with the same default content, so only the name can tell the kinds
    // apart. The names with "gone" in the cases are missing here on purpose.
    for (const char *name : {"a.jpg", "B.JPEG", "c d.jpg", "song.mp3", "SONG2.Mp3", "notes.txt", "x.png", "y.HEIC", "z.gif", "照片.jpg",
                             "旅行.vqalbum", "OLD.VQALBUM", "词.lrc", "K.KSC"})
        writeFile(dir.at(QStringLiteral("files/") + QString::fromUtf8(name)));
    // This exists and has a photo's extension but is a folder, so a check for mere existence would
    // let it through.
    QDir().mkpath(dir.at(QStringLiteral("files/folder.jpg")));
    const QString files = dir.at(QStringLiteral("files/"));
    // The current folder lies one level below the files, so "../a.jpg" leads to files/a.jpg.
    const QString current = dir.at(QStringLiteral("files/sub"));
    QDir().mkpath(current);

    struct Case {
        const char *what;
        QString argument;
        // Other stands for an argument that is refused. The remaining values each match one list
        // of StartFiles.
        enum Kind { Photo, Song, Lyrics, Karaoke, Project, Other } kind;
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
        {"lyrics", files + "词.lrc", Case::Lyrics, files + "词.lrc"},
        {"karaoke script, capitals, as an address", QUrl::fromLocalFile(files + "K.KSC").toString(), Case::Karaoke,
         files + "K.KSC"},
        {"missing lyrics", files + "gone.lrc", Case::Other, {}},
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
        // Each argument is sorted on its own, so that every list can be checked in full for it.
        const StartFiles sorted = sortStartFiles({c.argument}, current);
        const QStringList expected = c.expected.isEmpty() ? QStringList() : QStringList{c.expected};
        // The lists that do not fit the kind must be empty, not just lack this path. A file that
        // landed in two lists would fail here.
        EXPECT_EQ(sorted.photos, c.kind == Case::Photo ? expected : QStringList()) << c.what;
        EXPECT_EQ(sorted.songs, c.kind == Case::Song ? expected : QStringList()) << c.what;
        EXPECT_EQ(sorted.lyrics, c.kind == Case::Lyrics ? expected : QStringList()) << c.what;
        EXPECT_EQ(sorted.karaokeScripts, c.kind == Case::Karaoke ? expected : QStringList()) << c.what;
        EXPECT_EQ(sorted.projects, c.kind == Case::Project ? expected : QStringList()) << c.what;
        // One accepted file of whatever kind, a project included, makes the start usable; a
        // refused argument alone does not.
        EXPECT_EQ(sorted.usable(), c.kind != Case::Other) << c.what;
        // Refused arguments keep the text they were given as, while accepted ones become absolute
        // paths: "../a.jpg" turns into files/a.jpg, but the web address stays as it is.
        EXPECT_EQ(sorted.others, c.kind == Case::Other ? QStringList{c.argument} : QStringList()) << c.what;
    }

    // Together, each kind keeps the order it was given in.
    const StartFiles all = sortStartFiles(
        {files + "song.mp3", files + "B.JPEG", files + "notes.txt", files + "a.jpg", files + "gone.jpg"}, current);
    // B.JPEG stays before a.jpg because it was given first; sorting by name without regard to case
    // would turn them round.
    EXPECT_EQ(all.photos, (QStringList{files + "B.JPEG", files + "a.jpg"}));
    EXPECT_EQ(all.songs, QStringList{files + "song.mp3"});
    EXPECT_EQ(all.others, (QStringList{files + "notes.txt", files + "gone.jpg"}));
    // A start without files refuses nothing, so there is nothing to name in a message.
    EXPECT_EQ(sortStartFiles({}, current).others, QStringList());
}

TEST(StartFilesTest, MessageNamesEveryFileLeftOut)
{
    // Local files are named without their folder, and a file address is decoded first:
    // "%E6%AD%8C.wav" shows as 歌.wav. A folder with a slash at its end still gets its name,
    // "folder", where taking the text after the last slash would give nothing. A web address is
    // shown whole.
    EXPECT_EQ(startFilesRefusedMessage({QStringLiteral("/a/notes.txt"), QStringLiteral("gone.jpg"),
                                        QStringLiteral("file:///b/%E6%AD%8C.wav"),
                                        QStringLiteral("https://example.org/a.jpg"), QStringLiteral("/c/folder/")}),
              QStringLiteral("以下文件未能添加（只能添加相片、MP3音乐、LRC歌词、KSC卡拉OK歌词和相册工程）："
                             "notes.txt、gone.jpg、歌.wav、https://example.org/a.jpg、folder"));
}

// What a second start sends on: every path absolute, read against the
// folder it was started in, whether the file exists or not.
TEST(StartFilesTest, ArgumentsHandedOnAreAbsolute)
{
    // The test creates neither this folder nor the files, so the expected paths follow from the
    // text alone: "../歌/b.mp3" read against it gives /home/u/歌/b.mp3.
    const QString current = QStringLiteral("/home/u/照片");
    struct Case {
        const char *what;
        QString argument;
        // File addresses become plain paths with their escapes decoded, so "d%20e.ksc" ends as "d
        // e.ksc". A web address must not be joined to the current folder like a relative path.
        QString expected;
    } const cases[] = {
        {"relative path", QStringLiteral("a.jpg"), QStringLiteral("/home/u/照片/a.jpg")},
        {"relative path upwards", QStringLiteral("../歌/b.mp3"), QStringLiteral("/home/u/歌/b.mp3")},
        {"absolute path, cleaned", QStringLiteral("/x//y/./c.lrc"), QStringLiteral("/x/y/c.lrc")},
        {"file address", QStringLiteral("file:///x/d%20e.ksc"), QStringLiteral("/x/d e.ksc")},
        {"web address as given", QStringLiteral("https://example.org/a.jpg"), QStringLiteral("https://example.org/a.jpg")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(absoluteStartArguments({c.argument}, current), QStringList{c.expected}) << c.what;
    // Several arguments keep their number and order, and a relative one does not affect the
    // absolute one after it.
    EXPECT_EQ(absoluteStartArguments({QStringLiteral("a.jpg"), QStringLiteral("/b.mp3")}, current),
              (QStringList{QStringLiteral("/home/u/照片/a.jpg"), QStringLiteral("/b.mp3")}));
}

}  // namespace
