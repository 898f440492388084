#pragma once

#include <QStringList>

namespace album {

class Project;

// Columns of the visible photo list (the list form of the album).
namespace PhotoListCol {
enum : int { Number, FileName, Type, Width, Height, Orientation, Binding, Location, Count };
}
QStringList photoListCaptions();

// The photo list row of one photo table row: the row number, the name, the
// extension in lower case, the size, "横照片"/"竖照片", "已绑定" and the file
// location in lower case.
QStringList PhotoListRow(int number, const QStringList &photoRow);

// Renumbers the photo table 1..n and builds the photo list again from it.
void RebuildPhotoList(Project &project);

}  // namespace album
