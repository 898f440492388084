/*
 * Checks how external companion programs are named in a settings file and turned into something
 * that can be launched. Some tests write or point at a settings file and load it, others set a
 * command line directly. In both cases resolve() splits the stored line and reports an outcome, a
 * program, its arguments and a message. A line without a program gives NotNamed, a program that
 * cannot be run gives NotFound, and otherwise the result is Ready with an empty message. The
 * Chinese messages are compared in full except for the start failure, so a change of wording
 * breaks these tests.
 */
#include "core/workspace/CompanionPrograms.h"

#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace album;
using album::test::ProgramFolderFixture;
using album::test::writeFile;

namespace {

// Takes raw bytes rather than a QString, so a test decides itself about the byte order mark and
// the line ends. The file name must be the one load() looks for in the folder.
void writeSettings(const ProgramFolderFixture &folder, const QByteArray &text)
{
    writeFile(folder.at(QStringLiteral("companion-software.ini")), text);
}

// Returns the path it was given, so a test can compare it directly with the resolved program.
QString makeExecutable(const QString &path)
{
    writeFile(path, "#!/bin/sh\nexit 0\n");
    // The file has to exist before its permissions can change. The execute bits are added to the
    // present ones, because setting them alone would take away the right to read the script.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return path;
}

TEST(CompanionProgramsTest, KeysAndCaptions)
{
    const struct {
        Companion companion;
        const char *key;
        const char *caption;
    } cases[] = {
        {Companion::LrcEditor, "lrc_editor", "LRC 歌词制作软件"},
        {Companion::VideoAudioConverter, "video_audio_converter", "视频音乐转换软件"},
        {Companion::PictureConverter, "picture_converter", "图片格式转换软件"},
        {Companion::VideoAudioJoiner, "video_audio_joiner", "视频音乐合并软件"},
    };
    // Stops the test here on a wrong count, since the loop below indexes companions() up to 3 and
    // would read past the end of a shorter list.
    ASSERT_EQ(companions().size(), 4);
    for (int i = 0; i < 4; ++i) {
        // The order counts too, not only the set: each position must hold the companion of the
        // same row.
        EXPECT_EQ(companions()[i], cases[i].companion);
        EXPECT_EQ(companionKey(cases[i].companion), QString::fromUtf8(cases[i].key));
        EXPECT_EQ(companionCaption(cases[i].companion), QString::fromUtf8(cases[i].caption));
    }
    EXPECT_EQ(companionWindowCaption(), QStringLiteral("歌词/图片/视频软件"));
    EXPECT_EQ(companionBackButtonText(), QStringLiteral("返         回"));
}

TEST(CompanionProgramsTest, MissingFileNamesNothing)
{
    ProgramFolderFixture folder;
    const CompanionPrograms programs = CompanionPrograms::load(folder.path());
    for (const Companion companion : companions()) {
        EXPECT_TRUE(programs.commandLine(companion).isEmpty());
        EXPECT_EQ(programs.resolve(companion).outcome, CompanionLaunch::Outcome::NotNamed);
    }
    // The message for an unnamed program carries the companion's caption and tells the user which
    // file to fill in.
    EXPECT_EQ(programs.resolve(Companion::LrcEditor).message,
              QStringLiteral("没有设置“LRC 歌词制作软件”的程序，请在程序文件夹的 companion-software.ini 中填写。"));
}

// Command lines reach the splitter as written: quotes, commas, backslashes and
// "=" in values survive; comments, other groups and unknown keys are passed over.
TEST(CompanionProgramsTest, ReadsTheCompanionsGroupAsWritten)
{
    ProgramFolderFixture folder;
    // The text opens with a UTF-8 byte order mark and ends its lines with CR LF. The # right after
    // \xBF is no hex digit, so the escape ends there. The wrong value in [other] and the commented
    // lrc_editor both stand before the real entries, which catches a reader that keeps the first
    // match.
    writeSettings(folder, "\xEF\xBB\xBF# 注释 comment\r\n"
                          "[other]\r\n"
                          "picture_converter = wrong\r\n"
                          "[companions]\r\n"
                          "; lrc_editor = commented\r\n"
                          "lrc_editor=\r\n"
                          "  video_audio_converter =  \"/opt/My Tools/conv\" --size=720,576 C:\\x  \r\n"
                          "picture_converter = gimp\r\n"
                          "unknown_key = x\r\n"
                          "not a setting\r\n");
    const CompanionPrograms programs = CompanionPrograms::load(folder.path());
    EXPECT_EQ(programs.commandLine(Companion::LrcEditor), QString());
    // Only the blanks around the value are trimmed. The line is split at its first "=", so the one
    // in --size=720,576 stays, as do the comma, the quotes and the single backslash of C:\x.
    EXPECT_EQ(programs.commandLine(Companion::VideoAudioConverter),
              QStringLiteral("\"/opt/My Tools/conv\" --size=720,576 C:\\x"));
    EXPECT_EQ(programs.commandLine(Companion::PictureConverter), QStringLiteral("gimp"));
    // A key that is absent reads the same as lrc_editor above, which is present with an empty
    // value.
    EXPECT_EQ(programs.commandLine(Companion::VideoAudioJoiner), QString());
}

TEST(CompanionProgramsTest, ResolvesPathsNamesAndArguments)
{
    ProgramFolderFixture folder;
    // Both the folder and the file name contain a blank, so this path only survives splitting when
    // it is quoted in the command line.
    const QString absolute = makeExecutable(folder.at(QStringLiteral("My Tools/lrc editor")));
    const QString relative = makeExecutable(folder.at(QStringLiteral("tools/join.sh")));
    CompanionPrograms programs(folder.path());
    // The quotes group words and are then dropped: the line yields the program path and the two
    // arguments --new and a b.
    programs.setCommandLine(Companion::LrcEditor, QStringLiteral("\"%1\" --new \"a b\"").arg(absolute));
    programs.setCommandLine(Companion::VideoAudioJoiner, QStringLiteral("tools/join.sh -x"));
    // This case needs a program called true in PATH, which Unix systems provide.
    programs.setCommandLine(Companion::PictureConverter, QStringLiteral("true --flag"));

    const CompanionLaunch lrc = programs.resolve(Companion::LrcEditor);
    EXPECT_EQ(lrc.outcome, CompanionLaunch::Outcome::Ready);
    EXPECT_EQ(lrc.program, absolute);
    EXPECT_EQ(lrc.arguments, QStringList({QStringLiteral("--new"), QStringLiteral("a b")}));
    EXPECT_TRUE(lrc.message.isEmpty());

    const CompanionLaunch join = programs.resolve(Companion::VideoAudioJoiner);
    EXPECT_EQ(join.outcome, CompanionLaunch::Outcome::Ready);
    // A relative path with a folder in it is taken from the program folder handed to the
    // constructor, not from the directory the test runs in.
    EXPECT_EQ(join.program, relative);
    EXPECT_EQ(join.arguments, QStringList{QStringLiteral("-x")});

    // A bare name is looked up in PATH.
    const CompanionLaunch picture = programs.resolve(Companion::PictureConverter);
    EXPECT_EQ(picture.outcome, CompanionLaunch::Outcome::Ready);
    // Where true lies differs between systems, so only an absolute path and the file name are
    // checked.
    EXPECT_TRUE(QFileInfo(picture.program).isAbsolute()) << picture.program.toStdString();
    EXPECT_EQ(QFileInfo(picture.program).fileName(), QStringLiteral("true"));
    EXPECT_EQ(picture.arguments, QStringList{QStringLiteral("--flag")});
}

TEST(CompanionProgramsTest, ProgramsThatCannotRunAreNotFound)
{
    ProgramFolderFixture folder;
    writeFile(folder.at(QStringLiteral("plain.txt")), "not a program");
    // The written column is the program part of the command line exactly as typed. It is expected
    // both in launch.program and in the message, so tools/none.sh stays relative and --x is left
    // out.
    const struct {
        const char *what;
        QString commandLine;
        QString written;
    } cases[] = {
        {"name not in PATH", QStringLiteral("velquor-no-such-program --x"), QStringLiteral("velquor-no-such-program")},
        {"absolute path missing", QStringLiteral("/nonexistent/gimp"), QStringLiteral("/nonexistent/gimp")},
        {"not executable", folder.at(QStringLiteral("plain.txt")), folder.at(QStringLiteral("plain.txt"))},
        {"a folder", QStringLiteral("/usr/bin"), QStringLiteral("/usr/bin")},
        {"relative path missing", QStringLiteral("tools/none.sh"), QStringLiteral("tools/none.sh")},
    };
    // The folder case matters because directories usually carry execute bits as well, so testing
    // the permission alone would accept /usr/bin as a program.
    for (const auto &c : cases) {
        CompanionPrograms programs(folder.path());
        programs.setCommandLine(Companion::PictureConverter, c.commandLine);
        const CompanionLaunch launch = programs.resolve(Companion::PictureConverter);
        EXPECT_EQ(launch.outcome, CompanionLaunch::Outcome::NotFound) << c.what;
        EXPECT_EQ(launch.program, c.written) << c.what;
        EXPECT_EQ(launch.message, QStringLiteral("没有找到“图片格式转换软件”的程序：%1，请先安装它。").arg(c.written))
            << c.what;
    }
}

TEST(CompanionProgramsTest, EmptyOrBlankNamesNothing)
{
    // The third line is not blank as text, but its pair of quotes holds an empty program name, so
    // it must count as not named rather than not found. No program folder is given, as none is
    // needed for this outcome.
    for (const QString &line : {QString(), QStringLiteral("   "), QStringLiteral("\"\"")}) {
        CompanionPrograms programs;
        programs.setCommandLine(Companion::VideoAudioJoiner, line);
        const CompanionLaunch launch = programs.resolve(Companion::VideoAudioJoiner);
        EXPECT_EQ(launch.outcome, CompanionLaunch::Outcome::NotNamed) << line.toStdString();
        EXPECT_EQ(launch.message,
                  QStringLiteral("没有设置“视频音乐合并软件”的程序，请在程序文件夹的 companion-software.ini 中填写。"));
    }
}

TEST(CompanionProgramsTest, StartFailureNamesTheButtonAndProgram)
{
    // The method is static and only builds text, so nothing is started here. Checking three
    // fragments leaves the rest of the sentence free to change.
    const QString message = CompanionPrograms::startFailedMessage(Companion::VideoAudioConverter, QStringLiteral("/usr/bin/ghb"));
    EXPECT_TRUE(message.contains(QStringLiteral("“视频音乐转换软件”")));
    EXPECT_TRUE(message.contains(QStringLiteral("/usr/bin/ghb")));
    EXPECT_TRUE(message.contains(QStringLiteral("无法启动")));
}

// The settings file the program ships names the Debian programs.
TEST(CompanionProgramsTest, ShippedSettingsFile)
{
    // The values are read from the source tree, while the last check looks into the built program
    // folder. Together they cover the content of the file and its being copied.
    const CompanionPrograms shipped =
        CompanionPrograms::load(album::test::sourceFolder() + QStringLiteral("content/companions/"));
    EXPECT_EQ(shipped.commandLine(Companion::LrcEditor), QString());
    EXPECT_EQ(shipped.commandLine(Companion::VideoAudioConverter), QStringLiteral("ghb"));
    EXPECT_EQ(shipped.commandLine(Companion::PictureConverter), QStringLiteral("gimp"));
    EXPECT_EQ(shipped.commandLine(Companion::VideoAudioJoiner), QStringLiteral("shotcut"));
    EXPECT_TRUE(QFileInfo::exists(album::test::builtProgramFolder() + companionSettingsFileName()))
        << "the build lays it into the program folder";
}

}  // namespace
