#pragma once

#include <QList>

#include <functional>

namespace album {

class Project;

// The rows "删除" takes from the photo list view: each selected row once,
// from the last to the first; rows outside the photo table are dropped.
QList<int> PhotoRowsLastFirst(QList<int> selectedRows, int rowCount);

// Fills the slot of the shared photo of photo-table row `row` (the refill
// windows); true when a replacement took the slot and the photo is gone.
using PhotoRefillStep = std::function<bool(int row)>;

// What deleting several photos came to.
struct PhotoRowsDeletion {
    int removed = 0;  // photos taken out, with or without a refill
    int kept = 0;     // photos whose refill was cancelled or failed, and rows without a template photo count
};

// Deletes the photos of `selectedRows` one at a time from the last row to the
// first, each by the rules of DeletePhoto(): a photo alone in its instance
// goes at once with its instance folder and thumbnail; a photo that shares a
// multi-photo instance goes only when `refill` fills its slot. A cancelled
// refill keeps that photo and the deletion goes on with the rows before it.
// Going from the last row keeps the rows still to be taken where they were:
// only rows after them have gone, and the new photo a refill adds joins at the
// end of the album.
PhotoRowsDeletion DeletePhotoRows(Project &project, const QList<int> &selectedRows, const PhotoRefillStep &refill);

}  // namespace album
