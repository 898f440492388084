#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace album {

// Writes `size` bytes at the start of the open file `fd`, going on after
// interrupted and partial writes. Returns 0, or the errno value of the failure
// (ENOSPC when the system takes no more bytes without saying why).
int writeWhole(int fd, const char *data, qint64 size);

// Replaces the file at `path` with `bytes` in one step, so a partly written
// file never takes its place. The folder must exist. False, with `error` set
// to the system's reason, when the file cannot be written.
bool writeWhole(const QString &path, const QByteArray &bytes, QString &error);

}  // namespace album
