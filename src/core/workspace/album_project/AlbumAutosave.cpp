/*
 * Names the program's own files and folders per edition in the state folder and keeps the autosave
 * there as an ordinary project file. `AlbumAutosave` fixes its path once, when constructed;
 * writing goes through `SaveAlbumProject`, and reading back takes the owning project file from the
 * document's "session" section.
 */
#include "core/workspace/album_project/AlbumAutosave.h"

#include "core/platform/FolderOps.h"
#include "core/project/album_file/ProjectFile.h"
#include "core/workspace/album_project/AlbumSaving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace album {

QString ProjectStateFolder(const WorkingPaths &paths) { return paths.working(QStringLiteral("xcgc/")); }

QString ProjectStateFile(const WorkingPaths &paths, const QString &stem, const QString &suffix)
{
    return ProjectStateFolder(paths) + stem + QLatin1Char('_') + editionWord(paths.edition()) + suffix;
}

QString RecentProjectsFile(const WorkingPaths &paths)
{
    return ProjectStateFile(paths, QStringLiteral("zuijin_gongcheng"), QStringLiteral(".txt"));
}

QString ProjectUnpackFolder(const WorkingPaths &paths)
{
    return ProjectStateFile(paths, QStringLiteral("zhankai"), QStringLiteral("/"));
}

void RemoveUnpackedMedia(const WorkingPaths &paths) { WipeFolder(ProjectUnpackFolder(paths)); }

AlbumAutosave::AlbumAutosave(const WorkingPaths &paths)
    : m_path(ProjectStateFile(paths, QStringLiteral("zidong_baocun"), ProjectFileExtension()))
{
}

bool AlbumAutosave::exists() const { return QFileInfo(m_path).isFile(); }

bool AlbumAutosave::write(const Project &project, const QString &projectFile, QString *message)
{
    // The state folder may not exist before the first write. The member cache is passed each time,
    // so it carries over from one write to the next as long as this object lives.
    QDir().mkpath(QFileInfo(m_path).path());
    return SaveAlbumProject(project, m_path, false, message, projectFile, &m_cache);
}

QString AlbumAutosave::projectFile() const
{
    QString message;
    const std::optional<OpenedProject> opened = OpenProjectFile(m_path, &message);
    return opened ? projectFileOf(opened->document) : QString();
}

QString AlbumAutosave::projectFileOf(const AlbumDocument &autosave)
{
    const QString file =
        autosave.sections.value(QLatin1String("session")).toObject().value(QLatin1String("projectFile")).toString();
    // A missing section or key comes out as an empty string, which is not absolute, so it ends as
    // "none" like a relative path does.
    return QDir::isAbsolutePath(file) ? file : QString();
}

void AlbumAutosave::remove() { QFile::remove(m_path); }

bool AutosaveDue(bool modified, bool commandFinished, qint64 msSinceLastWrite, qint64 intervalMs)
{
    // With the default interval and no finished command, 59999 ms is not yet due and 60000 ms is;
    // an unmodified album is never due.
    return modified && (commandFinished || msSinceLastWrite >= intervalMs);
}

}  // namespace album
