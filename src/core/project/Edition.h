#pragma once

#include <QString>

namespace album {

// The two editions are built from one source; a program fixes its edition at
// build time, the core library serves both.
enum class Edition { Lite, Professional };

// Program title: names the single-instance lock and the task bar entry.
QString programTitle(Edition edition);
// Caption of the main window (the same in both editions).
QString mainWindowCaption();
// Text of the edition label on the main window.
QString editionLabelText(Edition edition);
// The Lite edition writes "2_" in front of four working folder names.
QString editionFolderPrefix(Edition edition);
// "lite" / "pro", as written on command lines.
QString editionWord(Edition edition);
bool parseEditionWord(const QString &word, Edition *edition);

}  // namespace album
