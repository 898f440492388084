/*
 * Creates and removes folders and files without throwing: the std::filesystem calls that touch the
 * disk mostly report through error codes, which are then dropped or turned into a plain result.
 * Removal looks at each entry itself and not at what a link points to, which keeps it inside the
 * given tree.
 */
#include "core/platform/FolderOps.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <filesystem>
#include <system_error>

namespace album {

namespace fs = std::filesystem;

namespace {

fs::path toPath(const QString &path)
{
    return fs::path(path.toStdString());
}

// Returns true when everything below `dir` was removed.
bool wipeContents(const fs::path &dir)
{
    std::error_code ec;
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    if (ec)
        return false;
    bool emptied = true;
    for (const fs::directory_entry &entry : it) {
        std::error_code sec;
        // symlink_status describes the link itself; status() would report a linked folder as a
        // folder and the walk would descend into it.
        const fs::file_status status = entry.symlink_status(sec);
        if (sec) {
            emptied = false;
            continue;
        }
        bool removed = false;
        switch (status.type()) {
        case fs::file_type::symlink:
        case fs::file_type::regular:
            removed = fs::remove(entry.path(), sec) && !sec;
            break;
        case fs::file_type::directory:
            // The result can be ignored: if something inside stayed, removing the folder fails as
            // not empty, and that marks this level as not emptied too.
            wipeContents(entry.path());
            removed = fs::remove(entry.path(), sec) && !sec;
            break;
        default:
            removed = false;  // sockets, pipes and devices are not ours to remove
            break;
        }
        emptied = emptied && removed;
    }
    return emptied;
}

}  // namespace

void WipeFolder(const QString &path)
{
    if (path.isEmpty())
        return;
    // With a slash at the end, the system would resolve a link to its target folder, and the link
    // check below would miss it. A lone "/" is kept.
    QString cleaned = path;
    while (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    const fs::path dir = toPath(cleaned);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(dir, ec);
    if (ec)
        return;
    if (status.type() == fs::file_type::symlink) {
        // A link given as the folder is removed, not followed.
        fs::remove(dir, ec);
        return;
    }
    if (status.type() != fs::file_type::directory)
        return;
    wipeContents(dir);
    fs::remove(dir, ec);
}

EnsureResult EnsureFolder(const QString &path, const std::function<void()> &pump, int attempts,
                          int pauseMs)
{
    EnsureResult result;
    const int tries = attempts < 1 ? 1 : attempts;
    for (int i = 0; i < tries; ++i) {
        ++result.attempts;
        QDir().mkpath(path);
        // Success is judged by the folder being there, not by what mkpath returns, so one created
        // meanwhile by someone else counts as well.
        if (QFileInfo(path).isDir()) {
            result.ok = true;
            return result;
        }
        // No pause follows the last try: the default 50 tries of 60 ms wait at most 49 times,
        // about 2.9 seconds plus the pump's time.
        if (i + 1 < tries) {
            if (pump)
                pump();
            QThread::msleep(static_cast<unsigned long>(pauseMs));
        }
    }
    return result;
}

void DeleteFileIfExists(const QString &path)
{
    std::error_code ec;
    const fs::path p = toPath(path);
    const fs::file_status status = fs::symlink_status(p, ec);
    if (ec || status.type() == fs::file_type::directory || status.type() == fs::file_type::not_found)
        return;
    fs::remove(p, ec);
}

bool IsInFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const auto clean = [](const QString &p) { return QDir::cleanPath(QFileInfo(p).absoluteFilePath()); };
    // The added slash keeps "/a/bc" from counting as inside "/a/b"; the folder itself does not
    // count either.
    return clean(path).startsWith(clean(folder) + QLatin1Char('/'));
}

}  // namespace album
