// Where the file dialogs start: the folder last used for each kind of file,
// the user's own folders the first time, and the settings file that keeps
// them across runs.
#include "core/workspace/RememberedFolders.h"

#include "core/project/Project.h"
#include "core/project/TableColumns.h"

#include "TestSupport.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace album;
using album::test::ProgramFolderFixture;

namespace {

// A home with the four user folders and a few folders remembered earlier;
// "gone" names a folder that no longer exists.
struct FolderTree {
    // A folder a case expects to win must be in this list: StartFolder passes over folders that do
    // not exist, so one left out here would make that case fall through to the next choice.
    FolderTree()
    {
        for (const char *name : {"home/图片", "home/音乐", "home/视频", "home/文档", "home/旅行相片", "home/歌",
                                 "home/歌词", "home/卡拉OK", "home/成品", "home/片头", "home/工程", "home/查找",
                                 "home/本相册的歌", "home/本相册成品"})
            QDir().mkpath(at(name));
        // The values go in by position: home, pictures, music, videos, documents. Swapping two of
        // them would still compile and make the cases fail with the wrong folder.
        user = {at("home"), at("home/图片"), at("home/音乐"), at("home/视频"), at("home/文档")};
    }
    // The names are UTF-8 bytes in the source, hence fromUtf8. The path is cleaned because the
    // tests compare folders as text, where "a/./b" and "a/b" would differ.
    QString at(const char *relative) const { return QDir::cleanPath(dir.at(QString::fromUtf8(relative))); }

    ProgramFolderFixture dir;
    UserFolders user;
};

TEST(RememberedFoldersTest, EachKindStartsInItsRememberedFolderThenTheUsersOwnThenHome)
{
    FolderTree t;
    // FolderTree does not make this folder, so the path is well formed but leads nowhere.
    const QString gone = t.at("home/gone");
    // Each remembered folder differs from the user's own folder for that kind and from the album's
    // folders, so the result alone shows which rule picked it.
    const RememberedFolderMap all = {
        {FileKind::Photos, t.at("home/旅行相片")},      {FileKind::Songs, t.at("home/歌")},
        {FileKind::Lyrics, t.at("home/歌词")},          {FileKind::KaraokeScripts, t.at("home/卡拉OK")},
        {FileKind::Albums, t.at("home/成品")},          {FileKind::OpeningVideos, t.at("home/片头")},
        {FileKind::Projects, t.at("home/工程")},        {FileKind::MediaFolders, t.at("home/查找")},
    };
    // Lyrics and scripts have no entry here, which forces the search on to the last song's folder
    // and the songs' remembered folder.
    const RememberedFolderMap songsOnly = {{FileKind::Songs, t.at("home/歌")}};
    RememberedFolderMap allGone;
    // The keys are copied from the full map, so a kind added there is also covered as gone.
    for (auto it = all.begin(); it != all.end(); ++it)
        allGone.insert(it.key(), gone);
    const AlbumFolders noAlbum;
    // The output folder comes first and the last song's folder second. Both exist on disk, so they
    // can win where the rules let them.
    const AlbumFolders album{t.at("home/本相册成品"), t.at("home/本相册的歌")};
    const AlbumFolders albumGone{gone, gone};
    UserFolders noUserFolders;
    // Only home is set; the other folders stay empty, as on a system that names none.
    // missingUserFolders below is the other state, folders named but absent, and both must end at
    // home.
    noUserFolders.home = t.user.home;
    UserFolders missingUserFolders = {t.user.home, gone, gone, gone, gone};

    struct Case {
        const char *what;
        FileKind kind;
        RememberedFolderMap remembered;
        AlbumFolders album;
        UserFolders user;
        // An empty text means that not even home exists, so the dialog gets no start folder from
        // here.
        QString expected;
    } const cases[] = {
        // The first time: the user's own folders.
        {"photos first: Pictures", FileKind::Photos, {}, noAlbum, t.user, t.at("home/图片")},
        {"songs first: Music", FileKind::Songs, {}, noAlbum, t.user, t.at("home/音乐")},
        {"albums first: Videos", FileKind::Albums, {}, noAlbum, t.user, t.at("home/视频")},
        {"opening videos first: Videos", FileKind::OpeningVideos, {}, noAlbum, t.user, t.at("home/视频")},
        {"projects first: Documents", FileKind::Projects, {}, noAlbum, t.user, t.at("home/文档")},
        {"missing files' folder first: home", FileKind::MediaFolders, {}, noAlbum, t.user, t.user.home},
        // Lyrics and scripts beside the songs.
        {"lyrics first: beside the album's last song", FileKind::Lyrics, songsOnly, album, t.user,
         t.at("home/本相册的歌")},
        {"scripts first: beside the album's last song", FileKind::KaraokeScripts, songsOnly, album, t.user,
         t.at("home/本相册的歌")},
        {"lyrics first, no songs in the album: the songs' folder", FileKind::Lyrics, songsOnly, noAlbum, t.user,
         t.at("home/歌")},
        {"scripts first, no songs anywhere: Music", FileKind::KaraokeScripts, {}, noAlbum, t.user,
         t.at("home/音乐")},
        // Remembered folders come first...
        {"photos remembered", FileKind::Photos, all, album, t.user, t.at("home/旅行相片")},
        {"songs remembered", FileKind::Songs, all, album, t.user, t.at("home/歌")},
        {"lyrics remembered over the last song's folder", FileKind::Lyrics, all, album, t.user, t.at("home/歌词")},
        {"scripts remembered", FileKind::KaraokeScripts, all, album, t.user, t.at("home/卡拉OK")},
        {"opening videos remembered", FileKind::OpeningVideos, all, album, t.user, t.at("home/片头")},
        {"projects remembered", FileKind::Projects, all, album, t.user, t.at("home/工程")},
        {"missing files' folder remembered", FileKind::MediaFolders, all, album, t.user, t.at("home/查找")},
        // ...except for albums: the album's own output folder wins.
        {"albums: the album's output folder over the remembered", FileKind::Albums, all, album, t.user,
         t.at("home/本相册成品")},
        {"albums without an output folder: remembered", FileKind::Albums, all, noAlbum, t.user, t.at("home/成品")},
        // Folders that are gone are passed over.
        {"photos: remembered folder gone", FileKind::Photos, allGone, albumGone, t.user, t.at("home/图片")},
        {"lyrics: everything gone but Music", FileKind::Lyrics, allGone, albumGone, t.user, t.at("home/音乐")},
        {"albums: output and remembered gone", FileKind::Albums, allGone, albumGone, t.user, t.at("home/视频")},
        {"photos: no Pictures folder named", FileKind::Photos, {}, noAlbum, noUserFolders, t.user.home},
        {"songs: the Music folder named does not exist", FileKind::Songs, {}, noAlbum, missingUserFolders,
         t.user.home},
        {"albums: no Videos folder", FileKind::Albums, allGone, albumGone, missingUserFolders, t.user.home},
        {"nothing exists at all", FileKind::Photos, allGone, albumGone, UserFolders{gone, gone, gone, gone, gone},
         QString()},
    };
    for (const Case &c : cases) {
        // All cases fail on the same source line, so the trace is what tells which one it was.
        SCOPED_TRACE(c.what);
        // For lyrics the order is: the remembered lyrics folder, the last song's folder, the
        // remembered songs folder, Music. With allGone and albumGone the first three are missing
        // on disk and home/音乐 is the answer. Albums try the album's output folder, then the
        // remembered one, then Videos, then home.
        EXPECT_EQ(StartFolder(c.kind, c.remembered, c.album, c.user), c.expected);
    }
}

TEST(RememberedFoldersTest, TheFolderOfTheChoiceIsRememberedUnlessItIsJustWhatWasOffered)
{
    FolderTree t;
    // The songs are only named and not written to disk; just their folders exist. The expected
    // folders follow from the paths.
    const QString sample = t.at("home/歌") + QStringLiteral("/甜蜜蜜.mp3");
    const QString other = t.at("home/音乐") + QStringLiteral("/月亮代表我的心.mp3");
    const QString second = t.at("home/音乐") + QStringLiteral("/小城故事.mp3");
    struct Case {
        const char *what;
        QStringList chosen;
        QStringList offered;
        // Empty means there is nothing to remember. FolderMemory::remember leaves its folders
        // alone when given an empty text, so the result can be passed straight on.
        QString expected;
    } const cases[] = {
        {"cancelled", {}, {sample}, QString()},
        {"one file, nothing offered", {other}, {}, t.at("home/音乐")},
        {"several files: the first one's folder", {other, sample}, {}, t.at("home/音乐")},
        {"the offered sample as it was offered", {sample}, {sample}, QString()},
        {"the offered sample written another way", {t.at("home/歌") + QStringLiteral("/./甜蜜蜜.mp3")}, {sample},
         QString()},
        {"the sample and another file", {sample, second}, {sample}, t.at("home/歌")},
        {"another file although the sample was offered", {second}, {sample}, t.at("home/音乐")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The whole choice is compared with the whole offer, after cleaning the paths:
        // "/./甜蜜蜜.mp3" still counts as the sample. With {sample, second} against {sample} the two
        // differ, so the first file's folder, home/歌, is remembered although that file was
        // offered.
        EXPECT_EQ(FolderOfChoice(c.chosen, c.offered), c.expected);
    }
}

TEST(RememberedFoldersTest, TheSettingsFileKeepsEachKindAcrossRunsAndLeavesTheOthersAlone)
{
    FolderTree t;
    const QString file = t.dir.at(QStringLiteral("config/Velquor/albumstudio.conf"));
    {
        // The inner block ends this memory's life before the next one opens the file, as one run
        // of the program ends before another starts.
        FolderMemory run(file);
        EXPECT_TRUE(run.folders().isEmpty());
        run.remember(FileKind::Photos, t.at("home/旅行相片"));
        run.remember(FileKind::Albums, t.at("home/成品"));
        // FolderOfChoice gives this empty text for a cancelled dialog. If it were stored, home/成品
        // would be lost and the comparison after the block would fail.
        run.remember(FileKind::Albums, QString());  // nothing chosen: nothing changes
    }
    FolderMemory next(file);
    EXPECT_EQ(next.folders(), (RememberedFolderMap{{FileKind::Photos, t.at("home/旅行相片")},
                                                   {FileKind::Albums, t.at("home/成品")}}));

    // Another running edition writes one kind; neither loses the other's.
    FolderMemory other(file);
    // The memory called next read the file before this entry was written and does not know of it.
    // Its own write below must therefore change Photos alone and leave Songs in the file.
    other.remember(FileKind::Songs, t.at("home/歌"));
    next.remember(FileKind::Photos, t.at("home/图片"));
    // A fresh memory is used so that the comparison sees what is in the file, not what next or
    // other hold in themselves. Albums still comes from the first run.
    EXPECT_EQ(FolderMemory(file).folders(), (RememberedFolderMap{{FileKind::Photos, t.at("home/图片")},
                                                                 {FileKind::Songs, t.at("home/歌")},
                                                                 {FileKind::Albums, t.at("home/成品")}}));
    // Stored under readable words.
    QSettings stored(file, QSettings::IniFormat);
    // These key names are part of the file format. After a change of word, folders stored under
    // the old one would no longer be found.
    EXPECT_EQ(stored.value(QStringLiteral("folders/songs")).toString(), t.at("home/歌"));
    EXPECT_EQ(stored.value(QStringLiteral("folders/albums")).toString(), t.at("home/成品"));

    // Without a file the folders live as long as the memory does.
    FolderMemory kept;
    kept.remember(FileKind::Lyrics, t.at("home/歌词"));
    EXPECT_EQ(kept.folder(FileKind::Lyrics), t.at("home/歌词"));
    // A second memory without a file starts empty, so the folder kept above belongs to that one
    // object and is not shared.
    EXPECT_TRUE(FolderMemory().folders().isEmpty());
}

TEST(RememberedFoldersTest, TheAlbumTellsItsOutputFolderAndTheFolderOfItsLastSong)
{
    ProgramFolderFixture dir;
    Project project(Edition::Professional, dir.path(), dir.path());
    // A new project gives two empty folders, the same state as noAlbum in the first test, which
    // StartFolder passes over.
    EXPECT_EQ(AlbumFoldersOf(project).output, QString());
    EXPECT_EQ(AlbumFoldersOf(project).lastSong, QString());

    // Nothing here creates these folders. AlbumFoldersOf reports them as the project has them, and
    // it is StartFolder that passes over the missing ones.
    project.settings.LastOutputFolder = QStringLiteral("/home/user/视频/相册");
    // The row needs its full number of cells before Location can be set by index. The other cells
    // stay empty.
    QStringList row(MusicCol::Count);
    row[MusicCol::Location] = QStringLiteral("/home/user/音乐/老歌/甜蜜蜜.mp3");
    project.MusicTable.appendRow(row);
    // The second song lies in another folder than the first, so the expected /home/user/下载 can
    // only come from the last row.
    row[MusicCol::Location] = QStringLiteral("/home/user/下载/月亮代表我的心.mp3");
    project.MusicTable.appendRow(row);
    const AlbumFolders album = AlbumFoldersOf(project);
    EXPECT_EQ(album.output, QStringLiteral("/home/user/视频/相册"));
    EXPECT_EQ(album.lastSong, QStringLiteral("/home/user/下载"));
}

// Sets environment variables while it lives.
class EnvironmentFor {
public:
    // Each old value is saved before it is overwritten. Give a name only once: values go back in
    // the order given, so a repeated name would end up with its first replacement instead of its
    // original value.
    EnvironmentFor(std::initializer_list<std::pair<const char *, QString>> values)
    {
        for (const auto &[name, value] : values) {
            m_before.push_back({name, qgetenv(name)});
            qputenv(name, value.toUtf8());
        }
    }
    ~EnvironmentFor()
    {
        for (const auto &[name, value] : m_before) {
            // A variable that was not set reads as a null array, one set to nothing as an empty
            // array that is not null. The first must be removed again, not left behind as an empty
            // variable.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    // The names are kept as bare pointers, so they must outlive the object; string literals do.
    std::vector<std::pair<const char *, QByteArray>> m_before;
};

TEST(RememberedFoldersTest, TheUsersFoldersAndTheSettingsFileComeFromTheXdgConfiguration)
{
    ProgramFolderFixture home;
    const QString root = QDir::cleanPath(home.path());
    // The folders have to exist for StartFolder to accept them. Documents is left out on purpose
    // for the check of the projects below.
    for (const char *folder : {"照片", "歌曲", "影片"})
        QDir().mkpath(root + QLatin1Char('/') + QString::fromUtf8(folder));
    // Documents is not named: Qt's own default below home.
    album::test::writeFile(home.at(QStringLiteral("config/user-dirs.dirs")),
                           "XDG_PICTURES_DIR=\"$HOME/照片\"\n"
                           "XDG_MUSIC_DIR=\"$HOME/歌曲\"\n"
                           "XDG_VIDEOS_DIR=\"$HOME/影片\"\n");
    // This must stand before SystemUserFolders is called and lasts to the end of the test. HOME is
    // replaced too because the entries in user-dirs.dirs are written relative to $HOME.
    const EnvironmentFor environment{{"HOME", root}, {"XDG_CONFIG_HOME", home.at(QStringLiteral("config"))}};
    const UserFolders user = SystemUserFolders();
    EXPECT_EQ(QDir::cleanPath(user.home), root);
    EXPECT_EQ(QDir::cleanPath(user.pictures), root + QStringLiteral("/照片"));
    EXPECT_EQ(QDir::cleanPath(user.music), root + QStringLiteral("/歌曲"));
    EXPECT_EQ(QDir::cleanPath(user.videos), root + QStringLiteral("/影片"));
    EXPECT_EQ(StartFolder(FileKind::Albums, {}, {}, user), root + QStringLiteral("/影片"));
    // Documents does not exist: projects start at home.
    EXPECT_EQ(StartFolder(FileKind::Projects, {}, {}, user), root);
    EXPECT_EQ(FolderMemory::userSettingsFile(), home.at(QStringLiteral("config/Velquor/albumstudio.conf")));
}

TEST(RememberedFoldersTest, EveryKindHasItsOwnStoredWord)
{
    QStringList keys;
    // The list is written by hand, so a new kind has to be added here to be checked.
    for (FileKind kind : {FileKind::Photos, FileKind::Songs, FileKind::Lyrics, FileKind::KaraokeScripts,
                          FileKind::Albums, FileKind::OpeningVideos, FileKind::Projects, FileKind::MediaFolders}) {
        const QString key = FileKindKey(kind);
        EXPECT_FALSE(key.isEmpty());
        // Two kinds with the same word would overwrite each other's folder in the settings file.
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.append(key);
    }
}

}  // namespace
