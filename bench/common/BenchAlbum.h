#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace album::bench {

// A photo-like picture: smooth gradients, hard edges and a little noise, so
// its JPEG has a realistic size and entropy.
QImage PhotoLike(int width, int height, quint32 seed);

// Copies the shipped templates of the built program folder into the
// program folder `program` (ending in "/"); false when there are none.
bool CopyShippedTemplates(const QString &program);

// Writes `count` 4000 x 3000 photos (every fourth one portrait, each marked
// differently) into `folder` and returns their paths; adds their bytes to
// `bytes`. Empty when a file cannot be written.
QStringList WritePhotoLikeFiles(const QString &folder, int count, qint64 *bytes);

}  // namespace album::bench
