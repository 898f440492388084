#pragma once

#include <QByteArray>

namespace album {

class Project;

// A digest of everything the user decided about the album (the tables, the
// settings a project file keeps, the slot pictures' sizes and times, which
// a crop by hand changes): two equal states are the same album. Cheap enough
// to take after every command.
QByteArray AlbumState(const Project &project);

}  // namespace album
