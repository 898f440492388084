/*
 * Feeds damaged or unsuitable files to the song, lyrics and karaoke imports and checks that each
 * is refused with its name and a reason. All refusals of one run go into a single message: a
 * heading and then one line for each file. A refused import must leave no trace, so the tests take
 * a snapshot of the tables and of the files below the project folder and compare it afterwards.
 * Each of those tests first imports a good file, so that there is something a bad one could spoil.
 */
#include "Mp3Writer.h"
#include "MusicFixture.h"

#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/music_lyrics/lrc/LyricsFileCheck.h"
#include "core/music_lyrics/lrc/LyricsTextFile.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QFileInfo>

namespace album {
namespace {

using namespace album::test;

// Contents of every file below `root`, by path.
QMap<QString, QByteArray> filesBelow(const QString &root)
{
    // The map is ordered by path, so two snapshots compare equal whatever order the directory is
    // read in. Hidden files are included, as a leftover working file might be one.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is recorded as "?" and so differs from an empty one.
        files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

class DamagedSongsAndLyricsTest : public MusicFixture {
protected:
    // Tables and working files as they are now, to compare after a refused import.
    struct AlbumState {
        QVector<QStringList> music, lyrics, karaoke;
        QMap<QString, QByteArray> files;
        // The defaulted comparison goes through all members, so a field added here is compared
        // without further work.
        bool operator==(const AlbumState &) const = default;
    };
    AlbumState state() const
    {
        // The values have to follow the order of the members; the three tables have the same type,
        // so the compiler would not notice a swap.
        return {project.MusicTable.rows(), project.LyricsTable.rows(), project.KaraokeStyleTable.rows(),
                filesBelow(project.paths().root())};
    }
};

// The bad files all carry the extension .mp3, so only their contents can give them away.
TEST_F(DamagedSongsAndLyricsTest, FilesThatAreNoSongsAreRefusedByName)
{
    const QString good = dir.at(QStringLiteral("good.mp3"));
    WriteMp3(good, {1.5, 22050, 32000, false, true});
    MusicImportJob first(project, notifier);
    ASSERT_EQ(first.run({good}), 1);
    // The notifier must be silent up to here, because the message count after the second run
    // includes this one.
    ASSERT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();
    const AlbumState before = state();

    struct Case {
        const char *name;
        QByteArray bytes;
    };
    QByteArray picture;
    {
        // A real picture encoded in memory, which gives valid binary data that is still no song.
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // The length of 10 in the last case is needed because the data holds zero bytes, at which a
    // plain C string would end.
    const Case cases[] = {
        {"empty.mp3", QByteArray()},
        {"notes.mp3", QByteArray("these are not the sounds you are looking for\n").repeated(40)},
        {"picture.mp3", picture},
        {"tagonly.mp3", QByteArray("ID3\x04\x00\x00\x00\x00\x00\x00", 10)},  // a tag and no sound
    };
    QStringList files;
    for (const Case &c : cases) {
        files << dir.at(QString::fromUtf8(c.name));
        writeFile(files.last(), c.bytes);
    }
    MusicImportJob job(project, notifier);
    EXPECT_EQ(job.run(files), 0);

    ASSERT_EQ(notifier.messages.size(), 1);
    const QStringList lines = notifier.messages[0].split('\n');
    // One heading and one line for each file. This has to be an ASSERT, since the loop below reads
    // lines[i + 1].
    ASSERT_EQ(lines.size(), 1 + qsizetype(std::size(cases))) << notifier.messages[0].toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("以下音乐文件无法读取，未能添加："));
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Only the start is compared, as a more exact reason may follow. The lines come in the
        // order in which the files were passed.
        EXPECT_TRUE(lines[i + 1].startsWith(QString::fromUtf8(cases[i].name) + QStringLiteral("：不是有效的音乐文件")))
            << lines[i + 1].toStdString();
    }
    EXPECT_TRUE(state() == before) << "a refused song changed the album";
}

// The third argument takes the place of measuring the length and reports 0 for any path. The file
// itself is never written here, so the refusal rests on that 0 alone.
TEST_F(DamagedSongsAndLyricsTest, ZeroLengthSongIsRefused)
{
    addSong(QStringLiteral("old"));
    MusicImportJob job(project, notifier, [](const QString &) -> qint64 { return 0; });
    EXPECT_EQ(job.run({dir.at(QStringLiteral("silent.mp3"))}), 0);
    EXPECT_EQ(notifier.messages,
              QStringList{QStringLiteral("以下音乐文件无法读取，未能添加：\nsilent.mp3：不是有效的音乐文件（长度为零）")});
    EXPECT_EQ(project.MusicTable.rowCount(), 1);
}

// LyricsTextProblem returns an empty text for an acceptable file. The cases come in pairs on
// either side of a limit.
TEST_F(DamagedSongsAndLyricsTest, LyricsTextLimits)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        QString problem;
    };
    // The time tag has 10 characters, so the line is one longer than allowed; cutting it to the
    // limit below gives the longest line still accepted.
    const QByteArray longLine = "[00:01.00]" + QByteArray(kMaxLyricsLineLength - 10 + 1, 'a');
    // Starts with the UTF-16 byte order mark, which makes the zero bytes legitimate. The literal
    // is split because \0 directly followed by the digit 0 would be read as one octal escape.
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2) + QByteArray("[\0" "0\0" "]\0" "a\0\n\0", 10);
    // Zero bytes without such a mark mean binary data. Control characters are a matter of amount:
    // one is accepted, 64 before three letters are not. Line numbers in a reason count from 1, and
    // the oversized file consists of empty lines so that only its size can be at fault.
    const Case cases[] = {
        {"plain lines", "[00:01.00]one\r\n[00:02.00]two\n", {}},
        {"a UTF-16 file holds zero bytes", utf16, {}},
        {"a stray control character is a damaged text", "[00:01.00]a\x01 b\n", {}},
        {"a line of exactly 4096 characters", "x\n" + longLine.left(kMaxLyricsLineLength) + "\n", {}},
        {"binary with zero bytes", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), QStringLiteral("不是文本文件")},
        {"binary without zero bytes", QByteArray(64, '\x01') + "abc", QStringLiteral("不是文本文件")},
        {"a line too long", "x\ny\n" + longLine + "\n", QStringLiteral("第3行超过4096个字符")},
        {"over 1 MB", QByteArray(kMaxLyricsFileBytes + 1, '\n'), QStringLiteral("文件超过1 MB")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LyricsTextProblem(c.bytes), c.problem);
    }
}

// The lyrics and the karaoke import have to give the same reasons for the same files and differ
// only in their headings.
TEST_F(DamagedSongsAndLyricsTest, DamagedLyricsAndKaraokeFilesAreRefusedByNameAndReason)
{
    addSongs(1);
    const QString good = dir.at(QStringLiteral("good.lrc"));
    writeFile(good, "[00:01.00]line\n");
    LyricsImportJob first(project, notifier);
    ASSERT_EQ(first.run({good}), 1);
    ASSERT_EQ(ImportKaraokeScripts(project, {good}, notifier), 1);
    ASSERT_TRUE(notifier.messages.isEmpty());
    const AlbumState before = state();

    const QString binary = dir.at(QStringLiteral("song.lrc"));
    writeFile(binary, QByteArray("ID3\x04\x00\x00\x00\x00\x00\x00\xFF\xFB", 12).repeated(20));
    const QString large = dir.at(QStringLiteral("large.ksc"));
    // Each line is valid and 52 bytes long with its line end; 30000 of them make 1,560,000 bytes,
    // so only the size is wrong.
    writeFile(large, QByteArray("karaoke.add('00:01.000', '00:02.000', 'a', '1000');\n").repeated(30000));
    const QString wide = dir.at(QStringLiteral("wide.lrc"));
    // 10 + 5000 characters on the first line, beyond the 4096 allowed.
    writeFile(wide, "[00:01.00]" + QByteArray(5000, 'a') + "\n");
    const QStringList files{binary, large, wide};
    const QString reasons = QStringLiteral("song.lrc：不是文本文件\nlarge.ksc：文件超过1 MB\nwide.lrc：第1行超过4096个字符");

    LyricsImportJob job(project, notifier);
    EXPECT_EQ(job.run(files), 0);
    EXPECT_EQ(ImportKaraokeScripts(project, files, notifier), 0);
    // Two runs, two messages, with the files listed in the order given.
    EXPECT_EQ(notifier.messages, (QStringList{QStringLiteral("以下歌词文件无法读取，未能添加：\n") + reasons,
                                              QStringLiteral("以下卡拉OK歌词文件无法读取，未能添加：\n") + reasons}));
    EXPECT_TRUE(state() == before) << "a refused lyrics file changed the album";

    // Production and the previews read through the same check: a file that
    // turned bad after its import gives an error naming it, and no lines.
    const LyricsTextFile read = readLyricsTextFile(wide);
    EXPECT_TRUE(read.lines.isEmpty());
    // The reader names the file and adds the reason in brackets, so a later failure tells as much
    // as a refused import.
    EXPECT_EQ(read.error, unreadableLyricsMessage(wide) + QStringLiteral("（第1行超过4096个字符）"));
}

}  // namespace
}  // namespace album
