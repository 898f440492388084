/*
 * Lists running programs by walking the process folders under a /proc-like folder, and tests a
 * name against that list. The list is read afresh on each call, so an answer is only a snapshot.
 */
#include "core/platform/ProcessList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace album {

QStringList runningExecutables(const QString &procFolder)
{
    QStringList executables;
    const QDir proc(procFolder);
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        // Process folders are named by their pid; entries such as "sys" or "self" fail the
        // conversion and are skipped.
        entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QString exe = QFileInfo(proc.filePath(entry + QStringLiteral("/exe"))).symLinkTarget();
        if (!exe.isEmpty()) {
            // A program replaced while it runs reads "/path (deleted)".
            executables.append(exe.endsWith(QLatin1String(" (deleted)")) ? exe.chopped(10) : exe);
            continue;
        }
        QFile comm(proc.filePath(entry + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            executables.append(QString::fromLocal8Bit(comm.readAll()).trimmed());
    }
    return executables;
}

bool IsProcessRunning(const QString &name, const QString &procFolder)
{
    for (const QString &executable : runningExecutables(procFolder)) {
        // The second test also covers the short names from comm, which hold no slash and pass
        // through fileName() unchanged.
        if (executable.compare(name, Qt::CaseInsensitive) == 0
            || QFileInfo(executable).fileName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace album
