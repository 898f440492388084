#pragma once

#include <QList>
#include <QStringList>

namespace album {

class AppContext;

// The photo commands of the main window and of the photo area.
void AddPhotos(AppContext &context);                    // "添加相片"
// The import of "添加相片" for files chosen elsewhere (the program's command line).
void ImportPhotoFiles(AppContext &context, const QStringList &files);
void DeleteSelectedPhoto(AppContext &context, int row);  // "删除", "删除相片"
// "删除" of the list view: every selected row, from the last to the first.
void DeleteSelectedPhotos(AppContext &context, const QList<int> &rows);
void DeleteEveryPhoto(AppContext &context);             // "全删", "全部删除"

}  // namespace album
