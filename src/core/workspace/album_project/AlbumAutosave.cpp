#include "core/workspace/album_project/AlbumAutosave.h"

#include "core/platform/FolderOps.h"
#include "core/project/album_file/ProjectFile.h"
#include "core/workspace/album_project/AlbumSaving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace album {

QString ProjectStateFolder(const WorkingPaths &paths) { return paths.working(QStringLiteral("xcgc/")); }

QString ProjectUnpackFolder(const WorkingPaths &paths)
{
    return ProjectStateFolder(paths) + QStringLiteral("zhankai_") + editionWord(paths.edition()) + QLatin1Char('/');
}

void RemoveUnpackedMedia(const WorkingPaths &paths) { WipeFolder(ProjectUnpackFolder(paths)); }

AlbumAutosave::AlbumAutosave(const WorkingPaths &paths)
    : m_path(ProjectStateFolder(paths) + QStringLiteral("zidong_baocun_") + editionWord(paths.edition())
             + ProjectFileExtension())
{
}

bool AlbumAutosave::exists() const { return QFileInfo(m_path).isFile(); }

bool AlbumAutosave::write(const Project &project, const QString &projectFile, QString *message)
{
    QDir().mkpath(QFileInfo(m_path).path());
    return SaveAlbumProject(project, m_path, false, message, projectFile, &m_cache);
}

QString AlbumAutosave::projectFile() const
{
    QString message;
    const std::optional<OpenedProject> opened = OpenProjectFile(m_path, &message);
    if (!opened)
        return QString();
    const QString file =
        opened->document.sections.value(QLatin1String("session")).toObject().value(QLatin1String("projectFile")).toString();
    return QDir::isAbsolutePath(file) ? file : QString();
}

void AlbumAutosave::remove() { QFile::remove(m_path); }

bool AutosaveDue(bool modified, bool commandFinished, qint64 msSinceLastWrite, qint64 intervalMs)
{
    return modified && (commandFinished || msSinceLastWrite >= intervalMs);
}

}  // namespace album
