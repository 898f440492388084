#pragma once

#include "core/project/album_file/FingerprintCache.h"

#include <QString>

namespace album {

class Project;

// "无法保存相册工程：NAME（REASON）".
QString SaveFailedMessage(const QString &projectFile, const QString &reason);

// Saves the album of `project` as the project file `projectFile`: its
// description with the media referenced by place, size and hash, or with
// `pack` copied into the file as well; a slot picture that is not the one
// the import makes of its photo (a crop chosen by hand) always goes in. The
// file is replaced only once the new one is complete. False with the whole
// message for the user when a file cannot be read or the project cannot be
// written.
// `belongsTo` names the project file an autosave of the album belongs to.
// With `cache` (kept from save to save), only the files that changed since
// the last save are read again.
bool SaveAlbumProject(const Project &project, const QString &projectFile, bool pack, QString *message,
                      const QString &belongsTo = QString(), FingerprintCache *cache = nullptr);

}  // namespace album
