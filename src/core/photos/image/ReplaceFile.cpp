/*
 * Replaces a file's contents through a temporary file that takes the target's place only at
 * commit, so a failed write leaves the old contents.
 */
#include "photos/image/ReplaceFile.h"

#include "photos/image/PictureError.h"

#include <QSaveFile>

namespace album {

void ReplaceFileContents(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Where no temporary file can be created, open fails instead of overwriting the target
    // directly.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw PictureError(path, QStringLiteral("cannot create the file (%1)").arg(file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        // Read before cancelWriting, which sets an error of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw PictureError(path, QStringLiteral("cannot write the file (%1)").arg(reason));
    }
    if (!file.commit())
        throw PictureError(path, QStringLiteral("cannot write the file (%1)").arg(file.errorString()));
}

}  // namespace album
