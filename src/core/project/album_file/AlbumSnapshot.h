#pragma once

#include "core/project/album_file/AlbumDocument.h"
#include "core/project/album_file/FingerprintCache.h"
#include "core/project/album_file/ProjectArchive.h"

#include <QList>
#include <QString>

namespace album {

class Project;

// What saving `project` as a project file writes: its description and, when
// packed, the media files to copy into it.
struct AlbumSnapshot {
    AlbumDocument document;
    QList<PackedFile> packed;
};

// Describes the album of `project` for the project file `projectFile`:
//  - "media": every photo, song, lyrics text, karaoke script and the opening
//    video once (in that order, each kind in album order), with its size and
//    hash (and, with `pack`, the entry it is copied to);
//  - "photos": the photos in album order, each with its template instance
//    and the template it shows (its movie package, relative to the installed
//    ones);
//  - "songs" with the lyrics bound to each, "lyrics" and "karaoke" with their
//    styles, "captions" and "pictureEffects" as their rows, each cell under
//    its column's caption;
//  - "settings": the album's choices, under their setting names.
// False with the reason, naming the file, when a media file cannot be read.
// With `cache`, only files changed since its last use are read. Files below
// the folder `packBelow` (when given) are copied in even without `pack`:
// those are the program's own copies, which do not outlive it.
bool SnapshotAlbum(const Project &project, const QString &projectFile, bool pack, AlbumSnapshot *snapshot,
                   QString *reason, FingerprintCache *cache = nullptr, const QString &packBelow = QString());

}  // namespace album
