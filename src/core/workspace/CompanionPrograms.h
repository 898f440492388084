#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace album {

// The four companion programs the window "歌词/图片/视频软件" starts. Which
// program each one is comes from companion-software.ini in the program folder
// (UTF-8, group [companions], one key per companion; "#" and ";" start comment
// lines). A value is a program name looked up in PATH, an absolute path, or a
// path relative to the program folder, followed by optional arguments, split
// like a shell command line (QProcess::splitCommand: double quotes group words).
enum class Companion { LrcEditor, VideoAudioConverter, PictureConverter, VideoAudioJoiner };

QVector<Companion> companions();
// The key in the settings file ("lrc_editor", ...).
QString companionKey(Companion companion);
// The caption of the companion's button ("LRC 歌词制作软件", ...).
QString companionCaption(Companion companion);
// The window's caption "歌词/图片/视频软件" and its closing button "返         回".
QString companionWindowCaption();
QString companionBackButtonText();
// "关闭": closes the window like "返         回".
QString companionCloseButtonText();
// "companion-software.ini".
QString companionSettingsFileName();

// What starting a companion comes to.
struct CompanionLaunch {
    enum class Outcome { Ready, NotNamed, NotFound };
    Outcome outcome = Outcome::NotNamed;
    QString program;        // Ready: the resolved executable; NotFound: the program as written
    QStringList arguments;  // Ready: the arguments from the settings file
    QString message;        // NotNamed / NotFound: the notice for the user
};

class CompanionPrograms {
public:
    // Nothing named; `programFolder` resolves relative paths.
    explicit CompanionPrograms(QString programFolder = {});

    // Reads `programFolder` + companion-software.ini; a missing or unreadable
    // file names nothing.
    static CompanionPrograms load(const QString &programFolder);

    // The command line of a companion as written (trimmed), empty when none.
    QString commandLine(Companion companion) const;
    void setCommandLine(Companion companion, const QString &commandLine);

    CompanionLaunch resolve(Companion companion) const;

    // The notice when the resolved program did not start.
    static QString startFailedMessage(Companion companion, const QString &program);

private:
    QString m_programFolder;
    QHash<int, QString> m_commandLines;
};

}  // namespace album
