/*
 * Takes a non-blocking exclusive flock on a file named after the title and keeps the descriptor
 * only on success, so a valid m_fd means the lock is held. The kernel drops the lock with the
 * descriptor, even after a crash, so a leftover file blocks nobody.
 */
#include "core/platform/SingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace album {

QString SingleInstanceLock::lockFilePath(const QString &title)
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = QDir::tempPath();
    // The title may hold any text; keep it to one path component.
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return dir + QLatin1Char('/') + name + QStringLiteral(".lock");
}

SingleInstanceLock::SingleInstanceLock(const QString &title)
{
    const QByteArray path = QFile::encodeName(lockFilePath(title));
    // O_CLOEXEC keeps started programs from inheriting the descriptor and holding the lock on.
    UniqueFd fd(::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.valid())
        return;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        m_heldElsewhere = (errno == EWOULDBLOCK);
        return;
    }
    m_fd = std::move(fd);
}

}  // namespace album
