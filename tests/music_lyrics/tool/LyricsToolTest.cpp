/*
 * Runs the built albumstudio-lyrics program on small lyric files and checks its output, error text
 * and exit code. The LRC and karaoke tests write a file into the fixture's folder, run the tool on
 * it, then read the same file in-process and build the expected lines from the result. Literal
 * checks follow, so a mistake shared by the tool and the in-process reader still shows up. The
 * last test covers the failing exits and the help text.
 */
#include "core/music_lyrics/ksc/KaraokeLayout.h"
#include "core/music_lyrics/ksc/KaraokeScriptReader.h"
#include "core/music_lyrics/lrc/LrcReader.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStringEncoder>

namespace album {
namespace {

test::ProgramRun runLyricsTool(const QStringList &arguments)
{
    return test::runBuiltProgram(QStringLiteral("albumstudio-lyrics"), arguments, 60000);
}

class LyricsToolTest : public ::testing::Test {
protected:
    test::ProgramFolderFixture folder;
};

TEST_F(LyricsToolTest, ListsTheLrcTimelineAsTheProgramReadsIt)
{
    const QString path = folder.at(QStringLiteral("歌词.lrc"));
    QStringEncoder gbk("GB18030");
    // The bytes are GB18030, not UTF-8, so the Chinese text comes out right only if the encoding
    // is handled on reading.
    test::writeFile(path, gbk.encode(QStringLiteral("[ti:标题]\r\n[00:05.00][00:20.00]副歌\r\n[00:10.00]a[00:12.00]b\r\n")));

    const test::ProgramRun run = runLyricsTool({path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList expected;
    for (const TimedLine &entry : readLrcFile(path).entries)
        expected.append(entry.time + QLatin1Char('\t') + entry.text);
    // SkipEmptyParts drops the empty piece that a final newline would leave, which has no
    // counterpart in the expected list.
    EXPECT_EQ(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    // The file has four time stamps and one ID tag, yet the list holds six entries. They are not
    // in file order: the latest time stands at index 1 and the ti record comes last.
    EXPECT_EQ(expected.size(), 6);
    EXPECT_EQ(expected[1], QStringLiteral("00:20.00\t副歌"));
    EXPECT_EQ(expected.last(), QStringLiteral("ti\t标题"));
}

TEST_F(LyricsToolTest, ListsKaraokeLinesWithKeysAndUnits)
{
    const QString path = folder.at(QStringLiteral("卡拉.ksc"));
    test::writeFile(path, QStringLiteral("karaoke.add('01:02.500', '01:05.000', '[ab]c', '500,180');\n"
                                         "karaoke.add('01:03.000', '01:04.000', 'x');\n"
                                         "karaoke.add('01:06.000', '01:07.000', '愛', '660');\n")
                              .toUtf8());

    const test::ProgramRun run = runLyricsTool({path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Unit widths depend on the measuring font, so the expected values need the same style, screen
    // size and font as the tool uses.
    const KaraokeLayout layout = karaokeLayout(KaraokeStyle{}, QSize(1920, 1080));
    const KaraokeScript script = readKaraokeScript(path, {layout.measuringFont, QStringLiteral("jianti")});
    ASSERT_EQ(script.lines.size(), 2);
    QStringList expected;
    for (const KaraokeLine &line : script.lines) {
        expected.append(QStringList{line.appearKey, line.rollKey, line.hideKey, line.aOrB(), line.shownText}.join('\t'));
        for (const KaraokeUnit &unit : line.units)
            expected.append(QStringLiteral("\t%1\t%2\t%3\t%4").arg(unit.text).arg(unit.frames).arg(unit.width).arg(unit.step));
    }
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(lines.size(), 5);
    // The line runs from 01:02.500 to 01:05.000: it appears a second before its start second and
    // hides a second after its end. The brackets of [ab] group one unit and are gone from the
    // shown text.
    EXPECT_EQ(lines[0], QStringLiteral("01:01\t01:02\t01:06\tA\tabc"));
    // Only text and frame count are fixed here, as the width and step that follow vary with the
    // font.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\tab\t12\t")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\tc\t5\t")));
    // The skipped second line takes no turn, so this one is B. The shown text is converted to 爱,
    // while the unit below keeps the script's 愛.
    EXPECT_EQ(lines[3], QStringLiteral("01:05\t01:06\t01:08\tB\t爱"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("\t愛\t17\t")));
    EXPECT_TRUE(run.err.contains(QStringLiteral(":2:"))) << run.err.toStdString();  // the skipped line
}

TEST_F(LyricsToolTest, UnreadableFilesAndBadCommandLines)
{
    const QString missing = folder.at(QStringLiteral("没有.lrc"));
    for (const QString &path : {missing, folder.at(QStringLiteral("没有.ksc"))}) {
        const test::ProgramRun run = runLyricsTool({path});
        EXPECT_EQ(run.exitCode, 1) << path.toStdString();
        EXPECT_TRUE(run.err.contains(QFileInfo(path).fileName())) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }

    const test::ProgramRun help = runLyricsTool({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("albumstudio-lyrics FILE")));

    // Exit code 2 stands for a bad command line and 1 for a file that cannot be read. Two missing
    // files give 2, so the argument count is judged first; song.txt gives 2 although it was never
    // created.
    EXPECT_EQ(runLyricsTool({}).exitCode, 2);
    EXPECT_EQ(runLyricsTool({missing, missing}).exitCode, 2);
    const test::ProgramRun other = runLyricsTool({folder.at(QStringLiteral("song.txt"))});
    EXPECT_EQ(other.exitCode, 2);
    EXPECT_TRUE(other.err.contains(QStringLiteral("song.txt")));
}

}  // namespace
}  // namespace album
