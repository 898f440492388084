#pragma once

#include "core/photos/deletion/PhotoRefill.h"

namespace album {

class Project;
class Notifier;

// What asking to delete one photo came to.
enum class DeleteResult {
    Removed,      // the photo, its thumbnail and (when unshared) its instance are gone
    NeedsRefill,  // the photo shares its instance: its slot must be refilled first
    NotDeleted,   // no such row, or a row without a template photo count
};

// Deletes the photo of photo-table row `row` (from 0). A photo alone in its
// instance (template photo count 1, or the last photo left of a multi-photo
// instance) is removed with its instance folder and its grid thumbnail; the
// following thumbnails and instances are renumbered and the photo list is
// rebuilt. A photo that shares its instance is left alone (NeedsRefill).
DeleteResult DeletePhoto(Project &project, int row);

// Deletes a photo that shares its instance: `replacement` is rendered into its
// slot (RefillPhoto), its row and thumbnail go, the following thumbnails are
// renamed down, a new photo (NewFile mode) gets its thumbnail, and the photo
// list is rebuilt. Returns false, with a notice, when the refill failed; the
// album is then unchanged.
bool DeleteSharedPhoto(Project &project, int row, RefillMode mode, const QString &replacement, Notifier &notifier);

// Deletes every photo: counter "0", start switch "kai", the photo table, the
// photo list, the import work list and the candidate lists emptied, and the
// thumbnail and instance folders wiped and created again.
void DeleteAllPhotos(Project &project);

}  // namespace album
