#pragma once

#include <QString>

namespace album {

// The failures of writing a file a user can do something about (full disk,
// file size limit, no permission, read-only disk), in the user's words; empty
// for any other errno value.
QString userWriteErrorText(int errnoValue);

// userWriteErrorText, else the system's own text for `errnoValue`.
QString systemErrorText(int errnoValue);

}  // namespace album
