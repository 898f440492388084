#pragma once

#include <QList>

namespace album {

class Project;

// Takes photo-table rows out of the album and keeps the working files in
// step: the folders of instances that no remaining photo uses are wiped, the
// removed photos' grid thumbnails are deleted and the following thumbnails
// renamed down so that thumbnail n still belongs to row n, the instances are
// numbered 1..K again (the counter becomes K) and the photo list is rebuilt.
// Rows out of range are ignored. Missing files are skipped.
void RemovePhotoRows(Project &project, QList<int> rows);

// Renames the grid thumbnails of rows that stay so that they follow the
// rows' new positions, after the thumbnails of `removed` rows were deleted.
// `oldCount` is the number of rows before the removal.
void CloseThumbnailGaps(const Project &project, const QList<int> &removed, int oldCount);

}  // namespace album
