/*
 * Writes a whole block either through an open descriptor, in a loop, or to a path through
 * QSaveFile, which puts the new file in place only at commit().
 */
#include "core/platform/WriteWhole.h"

#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace album {

int writeWhole(int fd, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        // The offset is passed explicitly: after 4096 of 10000 bytes, the next round asks for 5904
        // at offset 4096.
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        done += n;
    }
    return 0;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    error = file.errorString();
    return false;
}

}  // namespace album
