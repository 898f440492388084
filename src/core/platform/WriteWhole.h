#pragma once

#include <QtGlobal>

namespace album {

// Writes `size` bytes at the start of the open file `fd`, going on after
// interrupted and partial writes. Returns 0, or the errno value of the failure
// (ENOSPC when the system takes no more bytes without saying why).
int writeWhole(int fd, const char *data, qint64 size);

}  // namespace album
