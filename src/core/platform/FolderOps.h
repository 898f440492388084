#pragma once

#include <QString>

#include <functional>

namespace album {

// Removes a folder tree and the folder itself. Symbolic links are removed as
// links and never followed, so nothing outside the tree is touched. Regular
// files, links and folders are removed whatever their permission bits; other
// kinds of entries (sockets, pipes, devices) stay, and so does their folder.
// Failures are ignored.
void WipeFolder(const QString &path);

// Result of EnsureFolder.
struct EnsureResult {
    bool ok = false;
    int attempts = 0;
};

// Creates a folder with all missing parents. A folder that does not appear at
// once is tried again, up to `attempts` times, with `pump` run between tries
// (the window layer pumps its event queue there) and a pause of `pauseMs`.
EnsureResult EnsureFolder(const QString &path, const std::function<void()> &pump = {},
                          int attempts = 50, int pauseMs = 60);

// Whether `path` lies below `folder` (both made absolute and clean first);
// false for an empty folder.
bool IsInFolder(const QString &path, const QString &folder);

// Deletes a file if it exists; failures are ignored.
void DeleteFileIfExists(const QString &path);

}  // namespace album
