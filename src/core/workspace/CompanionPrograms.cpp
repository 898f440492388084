/*
 * Turns each companion into something a caller can start: a settings key, a caption, a command
 * line read from an ini file, and from that a program with its arguments or a notice for the user.
 * load() fills the table through setCommandLine(), and resolve() reads it back through
 * commandLine(), splits it and looks for the executable. The program folder is given at
 * construction, because both the settings file and relative program paths hang on it. Nothing here
 * starts a process; the caller does that and asks startFailedMessage() for the text if it fails.
 */
#include "core/workspace/CompanionPrograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace album {

namespace {

// Compared case-sensitively in load(), so "[Companions]" is another group and its keys are
// skipped.
constexpr const char *kGroup = "companions";

bool isExecutableFile(const QString &path)
{
    // Directories often carry the executable bit on Unix, so that bit alone would let a folder
    // pass as a program.
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

}  // namespace

QVector<Companion> companions()
{
    // load() walks this list to match keys, so a companion left out here could not be named in the
    // settings file.
    return {Companion::LrcEditor, Companion::VideoAudioConverter, Companion::PictureConverter,
            Companion::VideoAudioJoiner};
}

QString companionKey(Companion companion)
{
    switch (companion) {
    case Companion::LrcEditor:
        return QStringLiteral("lrc_editor");
    case Companion::VideoAudioConverter:
        return QStringLiteral("video_audio_converter");
    case Companion::PictureConverter:
        return QStringLiteral("picture_converter");
    case Companion::VideoAudioJoiner:
        return QStringLiteral("video_audio_joiner");
    }
    return {};
}

QString companionCaption(Companion companion)
{
    switch (companion) {
    case Companion::LrcEditor:
        return QStringLiteral("LRC 歌词制作软件");
    case Companion::VideoAudioConverter:
        return QStringLiteral("视频音乐转换软件");
    case Companion::PictureConverter:
        return QStringLiteral("图片格式转换软件");
    case Companion::VideoAudioJoiner:
        return QStringLiteral("视频音乐合并软件");
    }
    return {};
}

QString companionWindowCaption() { return QStringLiteral("歌词/图片/视频软件"); }

QString companionBackButtonText() { return QStringLiteral("返         回"); }

QString companionCloseButtonText() { return QStringLiteral("关闭"); }

QString companionSettingsFileName() { return QStringLiteral("companion-software.ini"); }

CompanionPrograms::CompanionPrograms(QString programFolder) : m_programFolder(std::move(programFolder)) {}

CompanionPrograms CompanionPrograms::load(const QString &programFolder)
{
    // Built before the file is opened, so a failed open still returns an object that knows its
    // folder.
    CompanionPrograms programs(programFolder);
    QFile file(QDir(programFolder).filePath(companionSettingsFileName()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return programs;

    // A plain reader, so that quotes, commas and backslashes of a command
    // line reach the splitter exactly as written.
    QString group;
    QString text = QString::fromUtf8(file.readAll());
    // trimmed() does not strip a byte order mark, so one left here would hide a "[companions]" on
    // the first line and all its keys would be skipped.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        // Also drops the "\r" of Windows line ends, which would otherwise stop a header from
        // ending in "]".
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || group != QLatin1String(kGroup))
            continue;
        const QString key = line.left(equals).trimmed();
        // Only the first "=" separates: "lrc_editor = edit --mode=a" gives the key "lrc_editor"
        // and the value "edit --mode=a". A repeated key overwrites the earlier one, and an unknown
        // key matches no companion and is dropped.
        for (const Companion companion : companions()) {
            if (key == companionKey(companion))
                programs.setCommandLine(companion, line.mid(equals + 1));
        }
    }
    return programs;
}

QString CompanionPrograms::commandLine(Companion companion) const
{
    return m_commandLines.value(static_cast<int>(companion));
}

void CompanionPrograms::setCommandLine(Companion companion, const QString &commandLine)
{
    m_commandLines.insert(static_cast<int>(companion), commandLine.trimmed());
}

CompanionLaunch CompanionPrograms::resolve(Companion companion) const
{
    CompanionLaunch launch;
    // A companion with no entry and one whose value is blank both give an empty command line here,
    // hence no words and the same NotNamed result.
    QStringList words = QProcess::splitCommand(commandLine(companion));
    if (words.isEmpty() || words.first().isEmpty()) {
        launch.outcome = CompanionLaunch::Outcome::NotNamed;
        launch.message = QStringLiteral("没有设置“%1”的程序，请在程序文件夹的 %2 中填写。")
                             .arg(companionCaption(companion), companionSettingsFileName());
        return launch;
    }

    const QString written = words.takeFirst();
    QString program;
    // The absolute test comes first because an absolute path also contains "/". A relative
    // "tools/edit" with the folder "/opt/album" becomes "/opt/album/tools/edit".
    if (QDir::isAbsolutePath(written)) {
        if (isExecutableFile(written))
            program = written;
    } else if (written.contains(QLatin1Char('/'))) {
        const QString inFolder = QDir::cleanPath(QDir(m_programFolder).filePath(written));
        // An empty folder would make QDir resolve against the current working directory, so it
        // counts as not found.
        if (!m_programFolder.isEmpty() && isExecutableFile(inFolder))
            program = inFolder;
    } else {
        // A bare name is not tried against the program folder; a program lying there is written
        // "./name".
        program = QStandardPaths::findExecutable(written);
    }

    if (program.isEmpty()) {
        launch.outcome = CompanionLaunch::Outcome::NotFound;
        launch.program = written;
        launch.message =
            QStringLiteral("没有找到“%1”的程序：%2，请先安装它。").arg(companionCaption(companion), written);
        return launch;
    }
    launch.outcome = CompanionLaunch::Outcome::Ready;
    launch.program = program;
    // takeFirst() has already removed the program, so only its arguments are left.
    launch.arguments = words;
    return launch;
}

QString CompanionPrograms::startFailedMessage(Companion companion, const QString &program)
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside a program path stays
    // as it is.
    return QStringLiteral("无法启动“%1”的程序：%2，请检查它能否正常运行。").arg(companionCaption(companion), program);
}

}  // namespace album
