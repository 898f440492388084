#pragma once

#include <QString>

namespace album {

// The file dialog filter of the photo dialogs, built from photoFileSuffixes():
// "相片文件(*.jpg;*.jpeg;*.heic;…)" with every suffix in both letter cases.
QString photoFileDialogFilter();

}  // namespace album
