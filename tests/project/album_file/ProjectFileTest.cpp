// Project files: the archive and album.json written and read back, and every
// kind of damaged or hostile file refused with the reason.

#include "core/project/album_file/ProjectFile.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <zip.h>

#include <utility>
#include <vector>

namespace album::test {
namespace {

// The photo is 17 + 3000 = 3017 bytes long and the song 15 + 5000 = 5015. Neither is decodable
// media: the tests here compare bytes, sizes and hashes, so the contents only have to differ.
const QByteArray kPhotoBytes = QByteArray("JPEG photo bytes ") + QByteArray(3000, 'p');
const QByteArray kSongBytes = QByteArray("MP3 song bytes ") + QByteArray(5000, 's');

// A ZIP archive of `entries` (name, contents) written by libzip as given,
// names and all, deflated unless `store`.
QByteArray zipOf(const std::vector<std::pair<QByteArray, QByteArray>> &entries, bool store = false)
{
    // The archive passes through a temporary file that is deleted with `dir` on return, so its
    // bytes are read back before the function ends.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("a.zip")));
    int error = 0;
    zip_t *archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    // EXPECT_NE lets the function run on, and ASSERT cannot be used in a function that returns a
    // value, so a null archive needs its own way out.
    if (!archive)
        return {};
    for (const auto &[name, bytes] : entries) {
        // The last argument, 0, leaves the buffer with the caller, and libzip reads it as late as
        // zip_close. The bytes in `entries` must therefore stay alive and unchanged until the
        // archive is closed.
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0) << name.constData();
        // A stored entry has a compression ratio of 1, so a size limit can be tested without the
        // ratio being the cause of the refusal.
        if (index >= 0 && store)
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // libzip writes the archive on close, so the file can be read only after this call has
    // succeeded.
    EXPECT_EQ(zip_close(archive), 0);
    return readBytes(QString::fromLocal8Bit(path));
}

// `mediaLine` replaces the whole media entry while the photos section goes on naming m1, so a
// replacement has to keep that id or the document also has a broken reference. The default entry
// has no packed name, which lets an archive holding only album.json open.
QByteArray documentText(int version = 1, const QString &mediaLine = QString())
{
    const QString media = mediaLine.isEmpty()
                              ? QStringLiteral(R"({"id":"m1","kind":"photo","path":"a.jpg","absolute":"/p/a.jpg",)"
                                               R"("size":3,"sha256":"%1"})")
                                    .arg(QString(64, QLatin1Char('a')))
                              : mediaLine;
    // The media text goes in last, so no later arg() call searches it for place markers.
    return QStringLiteral(R"({"format":"vqalbum","version":%1,"edition":"pro","media":[%2],)"
                          R"("photos":[{"media":"m1","instance":1}]})")
        .arg(version)
        .arg(media)
        .toUtf8();
}

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        photo = dir.at(QStringLiteral("photos/a.jpg"));
        song = dir.at(QStringLiteral("music/b.mp3"));
        writeFile(photo, kPhotoBytes);
        writeFile(song, kSongBytes);
        project = dir.at(QStringLiteral("albums/birthday.vqalbum"));
        // Only the folder is made, because writing a project into a missing folder is refused. The
        // project file itself does not exist until a test writes it.
        QDir().mkpath(QFileInfo(project).path());
    }

    // A document naming the photo (packed) and the song (referenced only).
    AlbumDocument sampleDocument()
    {
        AlbumDocument document;
        document.edition = Edition::Lite;
        MediaReference p;
        p.id = QStringLiteral("m1");
        MediaReference s;
        s.id = QStringLiteral("m2");
        s.kind = MediaKind::Song;
        QString reason;
        // The id and kind are set by hand, and DescribeMedia fills in what depends on the file,
        // such as its size and its path relative to the project. A file that cannot be described
        // fails the test here with the reason.
        EXPECT_TRUE(DescribeMedia(photo, project, &p, &reason)) << reason.toStdString();
        EXPECT_TRUE(DescribeMedia(song, project, &s, &reason)) << reason.toStdString();
        // Packed names are relative to media/ inside the archive, so this one becomes the entry
        // media/photos/1-a.jpg.
        p.packed = QStringLiteral("photos/1-a.jpg");
        document.media = {p, s};
        document.sections.insert(QStringLiteral("photos"),
                                 QJsonArray{QJsonObject{{"media", "m1"}, {"instance", 1}, {"template", "wj_3"}}});
        document.sections.insert(QStringLiteral("songs"), QJsonArray{QJsonObject{{"media", "m2"}}});
        document.sections.insert(QStringLiteral("settings"), QJsonObject{{"Edit_VCDSVCDDVD_leixing", "MP4"}});
        return document;
    }

    ProgramFolderFixture dir;
    QString photo, song, project;
};

TEST_F(ProjectFileTest, WrittenProjectReadsBackWithItsPackedMedia)
{
    const AlbumDocument document = sampleDocument();
    // The project lies in albums/ and the photo in photos/ beside it, so the relative path first
    // climbs one folder.
    EXPECT_EQ(document.media[0].path, QStringLiteral("../photos/a.jpg"));
    EXPECT_EQ(document.media[0].size, kPhotoBytes.size());
    QString reason;
    // Each pair gives a packed name and the file its bytes come from. The song has neither a pair
    // nor a packed name, and the project still has to open with it merely referenced.
    ASSERT_TRUE(WriteProjectArchive(project, WriteAlbumDocument(document), {{document.media[0].packed, photo}}, &reason))
        << reason.toStdString();

    QString message;
    std::optional<OpenedProject> opened = OpenProjectFile(project, &message);
    ASSERT_TRUE(opened) << message.toStdString();
    // The comparison covers the edition, both references and the free-form sections, so a value
    // lost in either direction of the JSON conversion shows here.
    EXPECT_EQ(opened->document, document);
    EXPECT_EQ(opened->archive->mediaEntries(), QStringList{"media/photos/1-a.jpg"});
    const QString copy = dir.at(QStringLiteral("out/a.jpg"));
    QDir().mkpath(QFileInfo(copy).path());
    // Extraction takes the full entry name with its media/ prefix, unlike the packed name in the
    // reference. The target folder is made beforehand.
    ASSERT_TRUE(opened->archive->extract(QStringLiteral("media/photos/1-a.jpg"), copy, &reason)) << reason.toStdString();
    EXPECT_EQ(readBytes(copy), kPhotoBytes);
    // The copy is the same file as far as the reference can tell.
    EXPECT_EQ(FindMediaInFolder(document.media[0], dir.at(QStringLiteral("out"))), copy);
}

TEST_F(ProjectFileTest, AFailedSaveLeavesTheEarlierProjectAsItWas)
{
    QString reason;
    ASSERT_TRUE(WriteProjectArchive(project, WriteAlbumDocument(sampleDocument()), {}, &reason));
    const QByteArray before = readBytes(project);
    // Hidden files are listed too, so a temporary file left behind by a failed save shows up as a
    // difference.
    const QStringList files = QDir(QFileInfo(project).path()).entryList(QDir::Files | QDir::Hidden);

    // The document "{}" differs from the saved one, so the byte comparison at the end would reveal
    // a failed save that had already replaced the project.
    EXPECT_FALSE(WriteProjectArchive(project, "{}", {{QStringLiteral("x.jpg"), dir.at(QStringLiteral("gone.jpg"))}},
                                     &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("gone.jpg"))) << reason.toStdString();
    // This photo exists, so the name alone is the cause of the refusal: media/../x.jpg would lie
    // outside media/.
    EXPECT_FALSE(WriteProjectArchive(project, "{}", {{QStringLiteral("../x.jpg"), photo}}, &reason));
    const QString unwritable = dir.at(QStringLiteral("missing-folder/x.vqalbum"));
    EXPECT_FALSE(WriteProjectArchive(unwritable, "{}", {}, &reason));
    EXPECT_EQ(reason, QStringLiteral("无法写入 x.vqalbum（文件夹不存在）"));

    EXPECT_EQ(readBytes(project), before);
    EXPECT_EQ(QDir(QFileInfo(project).path()).entryList(QDir::Files | QDir::Hidden), files);
}

TEST_F(ProjectFileTest, MediaAreFoundBesideTheProjectThenWhereTheyWereThenByHashInAFolder)
{
    const AlbumDocument document = sampleDocument();
    const MediaReference &p = document.media[0];
    EXPECT_EQ(LocateMedia(p, project), QDir::cleanPath(photo));

    // The album folder moved with its photos: found by the relative path.
    ProgramFolderFixture elsewhere;
    // No project file is written here or for the lonely project below: LocateMedia needs only the
    // path, to resolve the relative one against its folder.
    const QString movedProject = elsewhere.at(QStringLiteral("albums/birthday.vqalbum"));
    writeFile(elsewhere.at(QStringLiteral("photos/a.jpg")), kPhotoBytes);
    // The original photo still exists at its absolute path, so this result also proves that the
    // relative path is tried first.
    EXPECT_EQ(LocateMedia(p, movedProject), QDir::cleanPath(elsewhere.at(QStringLiteral("photos/a.jpg"))));

    // Only the project moved: the absolute path still holds the photo.
    const QString lonelyProject = elsewhere.at(QStringLiteral("other/deeper/birthday.vqalbum"));
    // From other/deeper/ the relative path leads to other/photos/a.jpg, which does not exist, so
    // the search falls back to the absolute path.
    EXPECT_EQ(LocateMedia(p, lonelyProject), QDir::cleanPath(photo));

    // A changed file is not the photo.
    writeFile(photo, kPhotoBytes + "edited");
    // The edit makes the file 3023 bytes instead of 3017, and no other candidate is left, so the
    // answer is empty rather than the wrong photo.
    EXPECT_TRUE(LocateMedia(p, lonelyProject).isEmpty());

    // "查找…": a renamed copy in a sub-folder, and one of the same name preferred.
    writeFile(elsewhere.at(QStringLiteral("search/x/renamed.jpg")), kPhotoBytes);
    // This decoy has the photo's exact size of 3017 bytes, so only its hash can rule it out.
    writeFile(elsewhere.at(QStringLiteral("search/y/other.jpg")), QByteArray(kPhotoBytes.size(), 'z'));
    EXPECT_EQ(FindMediaInFolder(p, elsewhere.at(QStringLiteral("search"))),
              elsewhere.at(QStringLiteral("search/x/renamed.jpg")));
    // Both x/renamed.jpg and z/a.jpg now hold the right bytes. The second sorts later but carries
    // the name in the reference, and that decides.
    writeFile(elsewhere.at(QStringLiteral("search/z/a.jpg")), kPhotoBytes);
    EXPECT_EQ(FindMediaInFolder(p, elsewhere.at(QStringLiteral("search"))),
              elsewhere.at(QStringLiteral("search/z/a.jpg")));
    EXPECT_TRUE(FindMediaInFolder(p, elsewhere.at(QStringLiteral("search/y"))).isEmpty());
}

TEST_F(ProjectFileTest, FingerprintsAreReadAgainOnlyWhenSizeOrTimeChanged)
{
    FingerprintCache cache;
    qint64 size = 0;
    QByteArray first, again;
    ASSERT_TRUE(cache.fingerprint(photo, &size, &first));
    const QDateTime time = QFileInfo(photo).lastModified();
    // Other bytes of the same size under the same time: taken for the same file.
    QByteArray other = kPhotoBytes;
    // One changed byte keeps the size at 3017 but gives another hash, so a second reading could
    // not go unnoticed.
    other[0] = 'X';
    writeFile(photo, other);
    QFile file(photo);
    // Writing the file gave it a new time, so the remembered one is put back. Qt can set a file
    // time only while the file is open.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(cache.fingerprint(photo, &size, &again));
    EXPECT_EQ(again, first);
    // A new time: read again.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(time.addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(cache.fingerprint(photo, &size, &again));
    // The bytes are the same as in the previous call and only the time moved, by five seconds, so
    // the new hash comes from reading the file again.
    EXPECT_NE(again, first);

    // A fact is kept under its key together with the state of the files it was worked out from.
    // One changed file is enough to drop it: below, the song grows while the photo stays as it is.
    cache.setFact("k", {photo, song}, true);
    EXPECT_EQ(cache.fact("k", {photo, song}), true);
    writeFile(song, kSongBytes + "longer");
    EXPECT_FALSE(cache.fact("k", {photo, song}));
    EXPECT_FALSE(cache.fact("other", {photo}));
}

TEST(ProjectFileRefusalTest, DamagedForeignAndHostileFilesAreRefusedWithTheReason)
{
    const QByteArray good = zipOf({{"album.json", documentText()}});
    // 64 MiB of zeros deflate to roughly 65 KB, about a thousand to one, which is far beyond what
    // real media reach.
    const QByteArray zeros(64 << 20, '\0');
    // `reason` is a UTF-8 fragment that the message must contain. Most cases break one thing in an
    // otherwise good archive; the truncated one loses its second half, and with it the ZIP
    // directory, which stands at the end.
    const struct {
        const char *what;
        QByteArray bytes;
        const char *reason;
    } cases[] = {
        {"not an archive", QByteArray("just some text, not a ZIP archive at all"), "文件已损坏或不是工程文件"},
        {"empty file", QByteArray(), "文件已损坏或不是工程文件"},
        {"truncated", good.left(good.size() / 2), "文件已损坏或不是工程文件"},
        {"no album.json", zipOf({{"media/a.jpg", "x"}}), "缺少 album.json"},
        {"climbs out", zipOf({{"album.json", documentText()}, {"media/../../evil.sh", "x"}}), "含有不安全的路径"},
        {"absolute", zipOf({{"album.json", documentText()}, {"/etc/evil", "x"}}), "含有不安全的路径"},
        {"backslash", zipOf({{"album.json", documentText()}, {"media\\..\\evil", "x"}}), "含有不安全的路径"},
        {"outside media/", zipOf({{"album.json", documentText()}, {"run.sh", "x"}}), "含有不安全的路径"},
        {"zip bomb", zipOf({{"album.json", documentText()}, {"media/zeros.bin", zeros}}), "压缩比异常：media/zeros.bin"},
        {"not JSON", zipOf({{"album.json", "{ nope"}}), "album.json 不是有效的 JSON"},
        {"foreign JSON", zipOf({{"album.json", R"({"format":"other","version":1})"}}), "不是本软件的相册工程"},
        {"future version", zipOf({{"album.json", documentText(7)}}), "由更新版本的软件保存（版本 7）"},
        {"bad media", zipOf({{"album.json", documentText(1, R"({"id":"m1","kind":"photo"})")}}), "album.json 的 media 有误"},
        {"unknown media",
         zipOf({{"album.json", QByteArray(R"({"format":"vqalbum","version":1,"edition":"pro","media":[],)"
                                          R"("photos":[{"media":"m9"}]})")}}),
         "引用了不存在的文件"},
        {"missing packed file",
         zipOf({{"album.json", documentText(1, QStringLiteral(R"({"id":"m1","kind":"photo","path":"a.jpg","absolute":"",)"
                                                              R"("size":1,"sha256":"%1","packed":"a.jpg"})")
                                                   .arg(QString(64, QLatin1Char('b'))))}}),
         "缺少打包的文件：a.jpg"},
        {"packed outside", zipOf({{"album.json", documentText(1, QStringLiteral(R"({"id":"m1","kind":"photo","path":"a","absolute":"",)"
                                                                               R"("size":1,"sha256":"%1","packed":"../../a"})")
                                                                    .arg(QString(64, QLatin1Char('b'))))}}),
         "含有不安全的路径"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString message;
        // The bytes are passed in directly, so the name needs no file behind it and serves the
        // message, which has to begin with it.
        EXPECT_FALSE(OpenProjectBytes(c.bytes, QStringLiteral("坏的.vqalbum"), &message));
        EXPECT_TRUE(message.startsWith(QStringLiteral("不是有效的相册工程文件：坏的.vqalbum（"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
    }
    QString message;
    // The plain document opens, so the cases that only add an entry to it are refused because of
    // that entry.
    EXPECT_TRUE(OpenProjectBytes(good, QStringLiteral("好的.vqalbum"), &message)) << message.toStdString();
}

TEST(ProjectFileRefusalTest, EntriesBeyondTheLimitsAreRefusedEvenWhenStored)
{
    const QByteArray archive = zipOf({{"album.json", documentText()}, {"media/big.jpg", QByteArray(4096, 'x')}}, true);
    ProjectArchiveLimits limits;
    // The entry is 4096 bytes long, one more than this limit allows.
    limits.entryBytes = 4095;
    QString reason;
    EXPECT_FALSE(ProjectArchive::openBytes(archive, &reason, limits));
    EXPECT_EQ(reason, QStringLiteral("条目过大：media/big.jpg"));
    // Going back to the defaults before each change leaves one lowered limit at a time, so each
    // reason can be traced to it.
    limits = {};
    limits.documentBytes = 10;
    EXPECT_FALSE(ProjectArchive::openBytes(archive, &reason, limits));
    EXPECT_EQ(reason, QStringLiteral("条目过大：album.json"));
    limits = {};
    // The archive holds two entries, album.json and the photo, so a limit of one is exceeded.
    limits.entries = 1;
    EXPECT_FALSE(ProjectArchive::openBytes(archive, &reason, limits));
    EXPECT_EQ(reason, QStringLiteral("条目过多"));
    // The same bytes open under the default limits, so the refusals above came from the lowered
    // ones.
    EXPECT_TRUE(ProjectArchive::openBytes(archive, &reason));
}

TEST(ProjectFileRefusalTest, EntryNames)
{
    // A folder entry below media/ is accepted, while the bare "media/" in the next list is not.
    for (const char *name : {"album.json", "media/a.jpg", "media/photos/1-照片.jpg", "media/photos/"})
        EXPECT_TRUE(IsSafeEntryName(QString::fromUtf8(name))) << name;
    // These names cover empty, "." and ".." parts, a leading slash, a backslash, a colon, a line
    // break and a file outside media/. "Album.json" shows that the document's name is
    // case-sensitive.
    for (const char *name : {"", "media/", "media", "a.jpg", "/media/a.jpg", "media/../a", "media/./a", "media//a",
                             "media/a\\b", "media/c:x", "media/a\nb", "Album.json"})
        EXPECT_FALSE(IsSafeEntryName(QString::fromUtf8(name))) << name;
}

}  // namespace
}  // namespace album::test
