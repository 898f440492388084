#pragma once

#include <QStringList>

namespace album {

class TForm1;

// The photo commands of the main window and of the photo area.
void AddPhotos(TForm1 &window);                    // "添加相片"
// The import of "添加相片" for files chosen elsewhere (the program's command line).
void ImportPhotoFiles(TForm1 &window, const QStringList &files);
void DeleteSelectedPhoto(TForm1 &window, int row);  // "删除", "删除相片"
void DeleteEveryPhoto(TForm1 &window);             // "全删", "全部删除"

}  // namespace album
