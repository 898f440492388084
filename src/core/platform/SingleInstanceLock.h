#pragma once

#include "core/platform/UniqueFd.h"

#include <QString>

namespace album {

// One running copy per name: a lock file held with flock for the life of the
// object. The lock file lives in the user's runtime folder ($XDG_RUNTIME_DIR,
// else the temporary folder) and is named after the program title.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString &title);

    // True when this object holds the lock; false when another process does
    // (or the lock file cannot be opened at all).
    bool acquired() const { return m_fd.valid(); }
    // True when the lock is held by another process.
    bool heldElsewhere() const { return m_heldElsewhere; }

    static QString lockFilePath(const QString &title);

private:
    UniqueFd m_fd;
    bool m_heldElsewhere = false;
};

}  // namespace album
