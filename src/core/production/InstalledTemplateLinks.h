#pragma once

#include <QString>

namespace album {

// Makes `workFolder` a program folder of its own that uses the templates
// installed in `programFolder`: the package folders "smxcwjj/wj_0_or_2/wjj_01",
// "smxcwjj/wj_0_or_2/wjj_02" and the closing package "smxcwjj/wj_0_or_1/wj_1.rar"
// become symbolic links to the installed ones, while the folders that hold
// them are real, so the scratch files of unwrapping stay in `workFolder` and a
// program running in `programFolder` is not disturbed. False with a message
// naming what is missing or cannot be linked.
bool LinkInstalledTemplates(const QString &programFolder, const QString &workFolder, QString *error);

// As LinkInstalledTemplates, and links the rest of the installed content the
// windows read as well, where it is installed: the player check movie "cj",
// the sample song "yinyuegeci", the decorations "zhuangshi", the help page
// "help", the companion programs' settings file and the converter.
bool LinkInstalledContent(const QString &programFolder, const QString &workFolder, QString *error);

}  // namespace album
