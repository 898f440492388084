// Files dropped from the file manager: which import each goes to, what is
// refused, and which area shows afterwards, for every place of a drop.
#include "core/workspace/FileDrop.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace album;
using album::test::ProgramFolderFixture;
using album::test::writeFile;

namespace {

// Runs two tables through planFileDrop: drops with at least one file to take, then drops with
// none. Each row's text is printed on failure to tell which one broke.
TEST(FileDropTest, EachKindGoesToItsImportWhereverItIsDropped)
{
    ProgramFolderFixture dir;
    // Every file gets the same single byte, so only the name can tell the kinds apart. "gone.jpg"
    // and "gone.mp3" are deliberately not written and stand for missing files.
    for (const char *name : {"a.jpg", "B.JPEG", "s.mp3", "l.lrc", "k.ksc", "p.vqalbum", "n.txt"})
        writeFile(dir.at(QString::fromUtf8(name)));
    const QString current = dir.path();
    const QString web = QStringLiteral("https://example.org/w.jpg");
    // Gives the full path of a file in the test folder, for the second table, which passes its
    // paths as they are.
    const auto at = [&](const char *name) { return dir.at(QString::fromUtf8(name)); };

    using Files = QStringList;
    // Rows are filled by position, so the order of these fields matters: the six lists of expected
    // files come after the dropped names, then the area. An empty `shown` means the drop changes
    // no area. The edition comes last so that rows for the Professional edition can leave it out.
    struct Case {
        const char *what;
        DropTarget target;
        QStringList dropped;  // names relative to the folder, or `web`
        Files photos, songs, lyrics, karaoke, projects, refused;
        std::optional<ContentArea> shown;
        Edition edition = Edition::Professional;
    } const cases[] = {
        {"photos and a song on the window: the photos show", DropTarget::Window, {"a.jpg", "s.mp3", "B.JPEG"},
         {"a.jpg", "B.JPEG"}, {"s.mp3"}, {}, {}, {}, {}, ContentArea::Photos},
        {"a song on the photo area goes to the music, which shows", DropTarget::PhotoArea, {"s.mp3"}, {},
         {"s.mp3"}, {}, {}, {}, {}, ContentArea::Music},
        {"the area dropped on shows when it got its kind", DropTarget::MusicArea, {"a.jpg", "s.mp3"}, {"a.jpg"},
         {"s.mp3"}, {}, {}, {}, {}, ContentArea::Music},
        {"lyrics and a karaoke script on the lyrics area", DropTarget::LyricsArea, {"k.ksc", "l.lrc"}, {}, {},
         {"l.lrc"}, {"k.ksc"}, {}, {}, ContentArea::Lyrics},
        {"a karaoke script alone changes no area", DropTarget::LyricsArea, {"k.ksc"}, {}, {}, {}, {"k.ksc"}, {}, {},
         std::nullopt},
        {"songs before lyrics when neither is the area's", DropTarget::PhotoArea, {"l.lrc", "s.mp3"}, {},
         {"s.mp3"}, {"l.lrc"}, {}, {}, {}, ContentArea::Music},
        {"a project on an area opens", DropTarget::PhotoArea, {"p.vqalbum"}, {}, {}, {}, {}, {"p.vqalbum"}, {},
         std::nullopt},
        {"unknown, missing and web files are refused in their order", DropTarget::Window,
         {"n.txt", "a.jpg", "gone.jpg", "WEB"}, {"a.jpg"}, {}, {}, {}, {}, {"n.txt", "gone.jpg", "WEB"},
         ContentArea::Photos},
        {"the karaoke window takes lyrics and scripts only", DropTarget::KaraokeWindow,
         {"a.jpg", "k.ksc", "s.mp3", "l.lrc", "n.txt", "p.vqalbum"}, {}, {}, {"l.lrc"}, {"k.ksc"}, {},
         {"a.jpg", "s.mp3", "n.txt", "p.vqalbum"}, std::nullopt},
        {"the Lite edition has no karaoke: the script is refused", DropTarget::LyricsArea,
         {"k.ksc", "l.lrc", "n.txt"}, {}, {}, {"l.lrc"}, {}, {}, {"k.ksc", "n.txt"}, ContentArea::Lyrics,
         Edition::Lite},
    };
    // Turns a row's names into what the plan is given or should return. "WEB" becomes the web
    // address either way; other names stay as they are when `asGiven`, or else get the folder in
    // front. So a dropped "a.jpg" is expected among the photos with its full path, while "n.txt"
    // is expected among the refused just as it was dropped.
    const auto paths = [&](const QStringList &names, bool asGiven) {
        QStringList out;
        for (const QString &name : names)
            out << (name == QLatin1String("WEB") ? web : asGiven ? name : dir.at(name));
        return out;
    };
    for (const Case &c : cases) {
        // Relative names are read against the folder of the drop.
        const FileDrop drop = planFileDrop(paths(c.dropped, true), current, c.target, c.edition);
        // The lists are compared in order, so files of one kind must keep the order in which they
        // were dropped.
        EXPECT_EQ(drop.files.photos, paths(c.photos, false)) << c.what;
        EXPECT_EQ(drop.files.songs, paths(c.songs, false)) << c.what;
        EXPECT_EQ(drop.files.lyrics, paths(c.lyrics, false)) << c.what;
        EXPECT_EQ(drop.files.karaokeScripts, paths(c.karaoke, false)) << c.what;
        EXPECT_EQ(drop.files.projects, paths(c.projects, false)) << c.what;
        // Files of no known kind belong in `refused`, so this list has to stay empty even for
        // "n.txt".
        EXPECT_TRUE(drop.files.others.isEmpty()) << c.what;
        EXPECT_EQ(drop.refused, paths(c.refused, true)) << c.what;
        // The area dropped on wins when it received its own kind; otherwise photos come before
        // songs and songs before lyrics. Lyrics and a song on the photo area therefore show the
        // music.
        EXPECT_EQ(drop.shownArea, c.shown) << c.what;
        // One accepted file is enough, even when others in the same drop are refused.
        EXPECT_TRUE(drop.usable()) << c.what;
    }

    // A drag is taken only with something to import or open.
    struct Refusal {
        // No expected lists are needed here, because each row must give the same result: nothing
        // usable, no area shown and the whole drop refused.
        const char *what;
        DropTarget target;
        QStringList dropped;
        Edition edition = Edition::Professional;
    } const refusals[] = {
        {"nothing", DropTarget::Window, {}},
        {"only unknown kinds", DropTarget::PhotoArea, {at("n.txt"), at("gone.mp3"), web, dir.path()}},
        {"photos, songs and projects into the karaoke window", DropTarget::KaraokeWindow,
         {at("a.jpg"), at("s.mp3"), at("p.vqalbum")}},
        {"a karaoke script on the Lite edition", DropTarget::Window, {at("k.ksc")}, Edition::Lite},
    };
    for (const Refusal &r : refusals) {
        // The second row mixes an unknown extension, a missing file, a web address and a folder,
        // so each of these reasons is covered without any usable file beside it.
        const FileDrop drop = planFileDrop(r.dropped, current, r.target, r.edition);
        EXPECT_FALSE(drop.usable()) << r.what;
        // Refused paths come back complete, unchanged and in order; for the empty drop that is an
        // empty list.
        EXPECT_EQ(drop.refused, r.dropped) << r.what;
        EXPECT_EQ(drop.shownArea, std::nullopt) << r.what;
    }
}

// Covers the two ends of a drop: turning the dropped addresses into arguments, and the texts shown
// to the user afterwards.
TEST(FileDropTest, DroppedAddressesBecomePathsAndNoticesNameTheFiles)
{
    // A local address becomes a plain path with its space and Chinese characters. A web address
    // stays an address and keeps its "%20", since decoding it would change the text that is later
    // reported.
    EXPECT_EQ(droppedArguments({QUrl::fromLocalFile(QStringLiteral("/a b/照片.jpg")),
                                QUrl(QStringLiteral("https://example.org/x%20y.jpg"))}),
              (QStringList{QStringLiteral("/a b/照片.jpg"), QStringLiteral("https://example.org/x%20y.jpg")}));

    // The two files lie in different folders, so the expected texts show that only file names
    // appear in a notice, without their paths.
    const QStringList refused{QStringLiteral("/a/notes.txt"), QStringLiteral("/b/照片.jpg")};
    // A drop on the photo area of this edition uses the same text as files refused at program
    // start.
    EXPECT_EQ(fileDropRefusedMessage(refused, DropTarget::PhotoArea, Edition::Professional),
              startFilesRefusedMessage(refused));
    // The window's notice lists every kind it takes, karaoke scripts included.
    EXPECT_EQ(fileDropRefusedMessage(refused, DropTarget::Window, Edition::Professional),
              QStringLiteral("以下文件未能添加（只能添加相片、MP3音乐、LRC歌词、KSC卡拉OK歌词和相册工程）：notes.txt、照片.jpg"));
    // On the Lite edition the list leaves out the karaoke scripts, in line with the plan refusing
    // them there.
    EXPECT_EQ(fileDropRefusedMessage(refused, DropTarget::MusicArea, Edition::Lite),
              QStringLiteral("以下文件未能添加（只能添加相片、MP3音乐、LRC歌词和相册工程）：notes.txt、照片.jpg"));
    // The karaoke window names only its own two kinds, whatever else the edition can import.
    EXPECT_EQ(fileDropRefusedMessage(refused, DropTarget::KaraokeWindow, Edition::Professional),
              QStringLiteral("以下文件未能添加（这里只能添加LRC歌词和KSC卡拉OK歌词）：notes.txt、照片.jpg"));
    // The notice says where to find the scripts because adding them alone switches to no area, as
    // the first test shows.
    EXPECT_EQ(karaokeScriptsAddedMessage({QStringLiteral("/k/甜蜜蜜.ksc"), QStringLiteral("/k/b.ksc")}),
              QStringLiteral("已添加卡拉OK歌词（在“卡拉OK设置”中查看）：甜蜜蜜.ksc、b.ksc"));
}

}  // namespace
