#pragma once

#include <QString>

namespace album {

// Folder of the running executable, ending in "/".
QString ProgramFolder();

}  // namespace album
