// The tools print only their own lines: FFmpeg's log and Qt's notices stay
// off the terminal, even for damaged songs and without a runtime folder.

#include "ProductionAlbum.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace album::test {
namespace {

// Lines that come from the libraries, not from us.
QStringList libraryLines(const QString &err)
{
    // FFmpeg starts a log line with its component and an address, like "[mp3 @ 0x", and ^ ties
    // that form to the line start. The other two texts count anywhere in the line.
    static const QRegularExpression foreign(QStringLiteral(R"(^\[\w+ @ 0x|XDG_RUNTIME_DIR|QStandardPaths)"));
    QStringList lines;
    for (const QString &line : err.split(QLatin1Char('\n'))) {
        if (foreign.match(line).hasMatch())
            lines << line;
    }
    return lines;
}

TEST(QuietToolsTest, DamagedSongsGiveOurMessageAndNoLibraryLines)
{
    // Qt complains when this variable is missing, so it is removed before the programs start and
    // inherit the environment. It stays unset for the rest of this test process.
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || qunsetenv("XDG_RUNTIME_DIR"));
    ProgramFolderFixture dir;
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QString jpg = dir.at(QStringLiteral("photos/a.jpg"));
    // QImage::save creates no folders, so the file is first put in place empty and then
    // overwritten.
    writeFile(jpg, QByteArray());
    ASSERT_TRUE(photo.save(jpg, "JPEG"));
    const QString zero = dir.at(QStringLiteral("zero.mp3"));
    writeFile(zero, QByteArray());
    const QString notes = dir.at(QStringLiteral("notes.mp3"));
    // 1800 bytes of text, a case apart from the empty file: there is data, but no audio in it.
    writeFile(notes, QByteArray("not a song at all\n").repeated(100));

    const ProgramRun make = runBuiltProgram(QStringLiteral("albumstudio-make"),
                                            {"--plan", "--seed", "1", "--music", zero, "--music", notes, jpg});
    // Damaged songs are reported but do not make the run fail.
    ASSERT_EQ(make.exitCode, 0) << make.err.toStdString();
    EXPECT_TRUE(make.err.contains(QStringLiteral("zero.mp3：不是有效的音乐文件"))) << make.err.toStdString();
    EXPECT_TRUE(make.err.contains(QStringLiteral("notes.mp3：不是有效的音乐文件"))) << make.err.toStdString();
    EXPECT_EQ(libraryLines(make.err), QStringList()) << make.err.toStdString();

    // Exit codes are not checked for these two programs. Both streams are searched, as a library
    // may write to either.
    const ProgramRun lyrics = runBuiltProgram(QStringLiteral("albumstudio-lyrics"), {zero});
    EXPECT_EQ(libraryLines(lyrics.err + lyrics.out), QStringList()) << lyrics.err.toStdString();
    const ProgramRun templates = runBuiltProgram(QStringLiteral("albumstudio-template"), {"info", zero});
    EXPECT_EQ(libraryLines(templates.err + templates.out), QStringList()) << templates.err.toStdString();
}

}  // namespace
}  // namespace album::test
