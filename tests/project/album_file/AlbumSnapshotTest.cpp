// What a project file records of an album: its media once each, the photos
// with their instances and templates, the bindings, styles and settings.

#include "core/project/Project.h"
#include "core/project/StoredWords.h"
#include "core/project/album_file/AlbumSnapshot.h"
#include "core/project/album_file/ProjectFile.h"
#include "core/project/album_file/SavedSettings.h"

#include "TestSupport.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace album::test {
namespace {

// Table refuses rows of another width, so each row starts with one empty cell per column.
QStringList emptyRow(int columns) { return QStringList(columns, QString()); }

// Builds a small album with real files: three photo rows over two picture files, two songs of
// which one is bound to lyrics, a karaoke file, a caption and an opening video. That makes seven
// different media files. The tests take a snapshot of this project and check its document, pack it
// into an archive and read it back, or remove a file first.
class AlbumSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each file holds its own relative path as text, so a file unpacked later shows which
        // original it came from.
        for (const char *name : {"photos/a.jpg", "photos/b.jpg", "music/s1.mp3", "music/s2.mp3", "music/s1.lrc",
                                 "music/s1.ksc", "video/opening.avi"})
            writeFile(dir.at(QString::fromUtf8(name)), QByteArray("contents of ") + name);
        // This template lies in the program's own package folder and is expected in the document
        // by its bare name, wj_3.rar. The third photo's template lies elsewhere and keeps its full
        // path.
        addPhoto("photos/a.jpg", 1, project.paths().animationPackages() + "/wj_3.rar");
        addPhoto("photos/b.jpg", 1, project.paths().animationPackages() + "/wj_3.rar");
        addPhoto("photos/a.jpg", 2, "/elsewhere/own.rar");  // the same photo again

        QStringList song = emptyRow(MusicCol::Count);
        song[MusicCol::Location] = dir.at("music/s1.mp3");
        // The same key "3" stands in the lyrics row below. The two rows belong together by this
        // key and not by their position, as both are the first row of their table.
        song[MusicCol::BoundLyricsKey] = "3";
        project.MusicTable.appendRow(song);
        song[MusicCol::Location] = dir.at("music/s2.mp3");
        // This song has no lyrics; the document is expected to say so with a null.
        song[MusicCol::BoundLyricsKey] = kStoredNone;
        project.MusicTable.appendRow(song);
        QStringList lyrics = emptyRow(LyricsCol::Count);
        lyrics[LyricsCol::Location] = dir.at("music/s1.lrc");
        lyrics[LyricsCol::BoundMusicKey] = "3";
        lyrics[LyricsCol::ColourName] = "红色";
        lyrics[LyricsCol::Size] = "36";
        project.LyricsTable.appendRow(lyrics);
        QStringList karaoke = emptyRow(KaraokeCol::Count);
        karaoke[KaraokeCol::Location] = dir.at("music/s1.ksc");
        karaoke[KaraokeCol::WipeColourName] = "蓝色";
        project.KaraokeStyleTable.appendRow(karaoke);
        QStringList caption = emptyRow(CaptionCol::Count);
        caption[CaptionCol::Text] = "生日快乐";
        caption[CaptionCol::StartTime] = "00:02";
        project.CaptionTable.appendRow(caption);
        project.settings.OpeningVideoPath = dir.at("video/opening.avi");
        // Differs from the default "DVD", so the saved type cannot come from an untouched setting.
        project.settings.Edit_VCDSVCDDVD_leixing = "MP4";
        // The albums folder lies beside the media folders, so media paths relative to the project
        // file begin with "../". Nothing creates it here; the test that writes the file has to.
        projectFile = dir.at("albums/party.vqalbum");
    }

    void addPhoto(const QString &file, int instance, const QString &templateLocation)
    {
        QStringList row = emptyRow(PhotoCol::Count);
        row[PhotoCol::Location] = dir.at(file);
        row[PhotoCol::InstanceFolder] = QString::number(instance);
        row[PhotoCol::TemplateLocation] = templateLocation;
        // The row count before appending gives picture_1, picture_2 and picture_3. The snapshot is
        // expected to keep just the number as the slot.
        row[PhotoCol::SlotPicture] = QStringLiteral("picture_%1").arg(project.PhotoTable.rowCount() + 1);
        row[PhotoCol::PlacementTag] = "picture_1h";
        project.PhotoTable.appendRow(row);
    }

    QStringList mediaPaths(const AlbumDocument &document) const
    {
        // Joins kind and path, so a single comparison covers the order, the kind and the path of
        // each entry.
        QStringList paths;
        for (const MediaReference &m : document.media)
            paths << MediaKindWord(m.kind) + ":" + m.path;
        return paths;
    }

    ProgramFolderFixture dir;
    // Must be declared after dir, because members are initialised in this order and the project
    // takes its path from dir.
    Project project{Edition::Lite, dir.path()};
    QString projectFile;
};

TEST_F(AlbumSnapshotTest, RecordsEveryFileOnceAndTheAlbumsDecisions)
{
    AlbumSnapshot snapshot;
    QString reason;
    // With false the media are only referred to, not packed, so the packed list must stay empty.
    ASSERT_TRUE(SnapshotAlbum(project, projectFile, false, &snapshot, &reason)) << reason.toStdString();
    const AlbumDocument &d = snapshot.document;
    EXPECT_EQ(d.edition, Edition::Lite);
    // Photos come first, then songs, lyrics, karaoke and the opening video. The ids follow this
    // order, m1 to m7, and a.jpg is listed once although two photo rows use it.
    EXPECT_EQ(mediaPaths(d), (QStringList{"photo:../photos/a.jpg", "photo:../photos/b.jpg", "song:../music/s1.mp3",
                                          "song:../music/s2.mp3", "lyrics:../music/s1.lrc", "karaoke:../music/s1.ksc",
                                          "openingVideo:../video/opening.avi"}));
    EXPECT_TRUE(snapshot.packed.isEmpty());

    const QJsonArray photos = d.sections.value("photos").toArray();
    ASSERT_EQ(photos.size(), 3);
    // Compares the whole object, so an additional or missing key fails too.
    EXPECT_EQ(photos[0].toObject(), (QJsonObject{{"media", "m1"}, {"instance", 1}, {"template", "wj_3.rar"},
                                                 {"slot", 1}, {"tag", "picture_1h"}}));
    EXPECT_EQ(photos[1].toObject().value("media"), "m2");
    EXPECT_EQ(photos[1].toObject().value("slot"), 2);
    // The third row uses a.jpg again and must point back to m1 while keeping its own instance and
    // template.
    EXPECT_EQ(photos[2].toObject().value("media"), "m1");
    EXPECT_EQ(photos[2].toObject().value("instance"), 2);
    EXPECT_EQ(photos[2].toObject().value("template"), "/elsewhere/own.rar");

    const QJsonArray songs = d.sections.value("songs").toArray();
    ASSERT_EQ(songs.size(), 2);
    // m5 is the fifth medium, music/s1.lrc: the shared key has become a reference to the file.
    EXPECT_EQ(songs[0].toObject().value("lyricsMedia"), "m5");
    // The key itself has to be present: a missing one would give an undefined value, for which
    // isNull is false.
    EXPECT_TRUE(songs[1].toObject().value("lyricsMedia").isNull());
    const QJsonObject lyricsStyle = d.sections.value("lyrics").toArray()[0].toObject().value("style").toObject();
    EXPECT_EQ(lyricsStyle.value("歌词颜色"), "红色");
    EXPECT_EQ(lyricsStyle.value("歌词大小"), "36");
    // The style leaves out the location, since the file is already recorded as a medium and a
    // second path could contradict it.
    EXPECT_FALSE(lyricsStyle.contains("位置"));
    const QJsonObject karaokeStyle = d.sections.value("karaoke").toArray()[0].toObject().value("style").toObject();
    EXPECT_EQ(karaokeStyle.value(project.KaraokeStyleTable.captions()[KaraokeCol::WipeColourName]), "蓝色");
    EXPECT_FALSE(karaokeStyle.contains(project.KaraokeStyleTable.captions()[KaraokeCol::Location]));
    const QJsonArray captions = d.sections.value("captions").toArray();
    ASSERT_EQ(captions.size(), 1);
    EXPECT_EQ(captions[0].toObject().value(project.CaptionTable.captions()[CaptionCol::Text]), "生日快乐");
    const QJsonObject settings = d.sections.value("settings").toObject();
    EXPECT_EQ(settings.value("Edit_VCDSVCDDVD_leixing"), "MP4");
    // The opening video is the seventh medium; the settings refer to it by id like the other
    // sections.
    EXPECT_EQ(settings.value("openingMedia"), "m7");
    // Before the first album is made, the last one has no size or folder.
    EXPECT_EQ(d.sections.value("output").toObject(),
              (QJsonObject{{"type", "MP4"}, {"size", ""}, {"folder", ""}}));
}

TEST(AlbumOutputSettingsTest, LastAlbumMadeIsKeptAndOnlySoundValuesComeBack)
{
    ProjectSettings made;
    made.Edit_VCDSVCDDVD_leixing = "AVI";
    made.LastOutputSize = "1280x720";
    made.LastOutputFolder = "/home/user/视频/相册";
    const QJsonObject saved = SavedOutput(made);
    EXPECT_EQ(saved, (QJsonObject{{"type", "AVI"}, {"size", "1280x720"}, {"folder", "/home/user/视频/相册"}}));
    ProjectSettings restored;
    RestoreOutput(restored, saved);
    EXPECT_EQ(restored.LastOutputSize, "1280x720");
    EXPECT_EQ(restored.LastOutputFolder, "/home/user/视频/相册");

    // Each row spoils both values in its own way. The sizes lack a height, have an eight-digit
    // width, are no text or carry a tail. The folders are relative, contain a line break, are no
    // text or run to 5001 characters.
    const struct {
        const char *what;
        QJsonObject output;
    } refused[] = {
        {"size without its height", {{"size", "1280x"}, {"folder", "relative/folder"}}},
        {"size of a huge number", {{"size", "99999999x720"}, {"folder", "/a\nb"}}},
        {"numbers instead of texts", {{"size", 1280}, {"folder", 7}}},
        {"size with a tail", {{"size", "1280x720; rm -rf"}, {"folder", QString(5000, 'a').prepend('/')}}},
    };
    for (const auto &c : refused) {
        // Fresh settings have an empty size and folder, so a refused value must leave them as they
        // were.
        ProjectSettings settings;
        RestoreOutput(settings, c.output);
        EXPECT_TRUE(settings.LastOutputSize.isEmpty()) << c.what;
        EXPECT_TRUE(settings.LastOutputFolder.isEmpty()) << c.what;
    }
}

TEST_F(AlbumSnapshotTest, PackedSnapshotWritesAProjectThatReadsBackTheSame)
{
    AlbumSnapshot snapshot;
    QString reason;
    ASSERT_TRUE(SnapshotAlbum(project, projectFile, true, &snapshot, &reason)) << reason.toStdString();
    // One packed entry per medium. An entry is made of a folder for the kind, the number of the
    // medium and the file name, as in photos/1-a.jpg; the number keeps files of the same name
    // apart.
    ASSERT_EQ(snapshot.packed.size(), 7);
    EXPECT_EQ(snapshot.packed[0].entry, "photos/1-a.jpg");
    EXPECT_EQ(snapshot.packed[6].entry, "video/7-opening.avi");
    // The albums folder does not exist yet, and the archive is written into it.
    QDir().mkpath(QFileInfo(projectFile).path());
    ASSERT_TRUE(WriteProjectArchive(projectFile, WriteAlbumDocument(snapshot.document), snapshot.packed, &reason))
        << reason.toStdString();

    QString message;
    std::optional<OpenedProject> opened = OpenProjectFile(projectFile, &message);
    ASSERT_TRUE(opened) << message.toStdString();
    // The packed document must survive writing and reading unchanged, media list and sections
    // included.
    EXPECT_EQ(opened->document, snapshot.document);
    const QString copy = dir.at("unpacked/s1.lrc");
    QDir().mkpath(QFileInfo(copy).path());
    // Inside the archive the entries lie below media/, which the packed names do not show:
    // lyrics/5-s1.lrc is found as media/lyrics/5-s1.lrc.
    ASSERT_TRUE(opened->archive->extract("media/lyrics/5-s1.lrc", copy, &reason)) << reason.toStdString();
    EXPECT_EQ(readBytes(copy), QByteArray("contents of music/s1.lrc"));
}

TEST_F(AlbumSnapshotTest, AnUnreadableFileIsNamed)
{
    // The song's row stays in the table while its file goes. Even a snapshot that packs nothing
    // must then fail, and the reason gives only the file name, not the whole path.
    QFile::remove(dir.at("music/s2.mp3"));
    AlbumSnapshot snapshot;
    QString reason;
    EXPECT_FALSE(SnapshotAlbum(project, projectFile, false, &snapshot, &reason));
    EXPECT_EQ(reason, "无法读取 s2.mp3");
}

}  // namespace
}  // namespace album::test
