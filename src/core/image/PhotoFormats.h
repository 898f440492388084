#pragma once

#include <QStringList>

namespace album {

// The file name suffixes of the photos the album takes, in lower case and
// without the dot, in the order the file dialogs offer them.
QStringList photoFileSuffixes();

}  // namespace album
