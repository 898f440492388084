#pragma once

#include <QString>
#include <QStringList>

namespace album {

// The executables of the running processes, read from /proc: the full path
// of each process's program, or its short name where the path cannot be
// read (processes of other users).
QStringList runningExecutables(const QString &procFolder = QStringLiteral("/proc"));

// Whether a running process's program file name equals `name`, or its full
// path does, letters compared without regard to case.
bool IsProcessRunning(const QString &name, const QString &procFolder = QStringLiteral("/proc"));

}  // namespace album
