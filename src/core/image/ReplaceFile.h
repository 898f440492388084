#pragma once

#include <QByteArray>
#include <QString>

namespace album {

// Writes `bytes` as the whole of the file `path`: first under a temporary name
// in the same folder, then renamed over the target, so a failed write (folder
// missing or not writable, disk full) never leaves a half file behind and an
// existing file stays as it was. Throws PictureError naming the target.
void ReplaceFileContents(const QString &path, const QByteArray &bytes);

}  // namespace album
