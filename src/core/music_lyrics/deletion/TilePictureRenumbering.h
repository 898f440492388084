#pragma once

#include <QString>
#include <QStringList>

namespace album {

// Keeps tile pictures in step with their table when row `deleted` (0-based)
// is removed. The pictures are named prefix + n + extension in `folder`, n
// being a row's "序号". Picture deleted + 1 is deleted; every other picture
// is first moved out of the way to n + "_" + prefix + n + extension and then
// renamed to its row's new number. `oldNumbers` are the "序号" cells of the
// rows that remain, in their new order. Missing pictures are skipped.
void RenumberTilePictures(const QString &folder, const QString &prefix, const QString &extension, int rowCount,
                          int deleted, const QStringList &oldNumbers);

}  // namespace album
