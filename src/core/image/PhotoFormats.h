#pragma once

#include <QStringList>

namespace album {

// The extensions of the photo files the program imports, in lower case and
// without the dot; a file name's extension matches in any case.
QStringList photoFileSuffixes();

}  // namespace album
