#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace album {

class Project;

// The project file the open album belongs to, and whether the album changed
// since it was opened from it or last saved to it (or, for a new album,
// since it was started).
class ProjectSession {
public:
    // A new album that belongs to no file yet.
    void started(const Project &project);
    // The album was opened from `file` or saved as `file`.
    void savedAs(const Project &project, const QString &file);
    // The album belongs to `file` (empty: to none) but differs from it, as a
    // recovered album or one opened with files left out does, until saved.
    void changedFrom(const QString &file);

    const QString &file() const { return m_file; }
    bool modified(const Project &project) const;

    // The album's name for the title: the project file's name without its
    // extension, "未命名相册" before the album has a file.
    QString albumName() const;
    // "NAME - CAPTION", with "*" after the name while there are changes.
    QString windowTitle(const Project &project, const QString &caption) const;
    // The name with "*" when `modified`, for a caller that knows whether.
    QString titleName(bool modified) const;
    // "TITLENAME - CAPTION".
    static QString windowTitleOf(const QString &titleName, const QString &caption);

private:
    QString m_file;
    QByteArray m_savedState;
};

// The most recent project files, newest first, at most kRecentProjects,
// kept in one text file (a path a line).
class RecentProjects {
public:
    static constexpr int kRecentProjects = 8;

    explicit RecentProjects(QString listFile);
    QStringList files() const;
    // Puts `file` first (once); false when the list cannot be written.
    bool add(const QString &file);
    bool remove(const QString &file);

private:
    bool write(const QStringList &files) const;
    QString m_listFile;
};

}  // namespace album
