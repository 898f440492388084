/*
 * Decides whether the open album has unsaved changes and keeps the list of recent project files.
 * started() and savedAs() keep the AlbumState of the project as it then was, and modified() works
 * out a new one to compare with it, so no edit has to be reported here. RecentProjects holds no
 * list in memory: add() and remove() read the file through files(), change that list and write it
 * back whole.
 */
#include "core/workspace/album_project/ProjectSession.h"

#include "core/image/PictureError.h"
#include "core/image/ReplaceFile.h"
#include "core/workspace/album_project/AlbumState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace album {

void ProjectSession::started(const Project &project)
{
    m_file.clear();
    m_savedState = AlbumState(project);
}

void ProjectSession::savedAs(const Project &project, const QString &file)
{
    m_file = QFileInfo(file).absoluteFilePath();
    m_savedState = AlbumState(project);
}

void ProjectSession::changedFrom(const QString &file)
{
    m_file = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    // No digest equals an empty one.
    m_savedState.clear();
}

// Works out the state again on each call; a caller that already knows the answer can give it to
// titleName() instead.
bool ProjectSession::modified(const Project &project) const { return AlbumState(project) != m_savedState; }

QString ProjectSession::albumName() const
{
    return m_file.isEmpty() ? QStringLiteral("未命名相册") : QFileInfo(m_file).completeBaseName();
}

QString ProjectSession::windowTitle(const Project &project, const QString &caption) const
{
    return windowTitleOf(titleName(modified(project)), caption);
}

QString ProjectSession::titleName(bool modified) const
{
    return albumName() + (modified ? QStringLiteral("*") : QString());
}

QString ProjectSession::windowTitleOf(const QString &titleName, const QString &caption)
{
    return titleName + QStringLiteral(" - ") + caption;
}

RecentProjects::RecentProjects(QString listFile) : m_listFile(std::move(listFile)) {}

QStringList RecentProjects::files() const
{
    QFile file(m_listFile);
    // A list file that cannot be opened, as before the first add(), counts as an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    // Only what a list of ours holds: absolute paths, each once.
    for (const QByteArray &line : file.read(64 * 1024).split('\n')) {
        const QString path = QString::fromUtf8(line).trimmed();
        if (QDir::isAbsolutePath(path) && !files.contains(path) && files.size() < kRecentProjects)
            files << path;
    }
    return files;
}

bool RecentProjects::add(const QString &file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    QStringList files = this->files();
    // Taken out before it goes in front, so that a project already listed moves up instead of
    // standing there twice.
    files.removeAll(path);
    files.prepend(path);
    return write(files.mid(0, kRecentProjects));
}

bool RecentProjects::remove(const QString &file)
{
    QStringList files = this->files();
    // add() stores absolute paths, so the name is made absolute before it is looked for.
    files.removeAll(QFileInfo(file).absoluteFilePath());
    return write(files);
}

bool RecentProjects::write(const QStringList &files) const
{
    try {
        QDir().mkpath(QFileInfo(m_listFile).path());
        ReplaceFileContents(m_listFile, files.join(QLatin1Char('\n')).toUtf8() + '\n');
        return true;
    } catch (const PictureError &) {
        return false;
    }
}

}  // namespace album
