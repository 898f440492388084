/*
 * Remembers file hashes and yes-or-no facts with a stamp of the files they came from, and returns
 * them only while a fresh stamp, made of sizes and modification times, is the same.
 */
#include "core/project/album_file/FingerprintCache.h"

#include "core/project/album_file/ProjectFile.h"

#include <QDateTime>
#include <QFileInfo>

namespace album {

QByteArray FileStamp(const QStringList &files)
{
    QByteArray stamp;
    for (const QString &file : files) {
        const QFileInfo info(file);
        stamp += QByteArray::number(info.exists() ? info.size() : -1) + ':'
                 + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ';';
    }
    return stamp;
}

bool FingerprintCache::fingerprint(const QString &path, qint64 *size, QByteArray *sha256)
{
    // Taken before the file is read: a change during the reading leaves an old stamp, and the next
    // call reads again.
    const QByteArray stamp = FileStamp({path});
    const auto it = m_digests.constFind(path);
    if (it != m_digests.constEnd() && it->stamp == stamp) {
        *size = it->size;
        *sha256 = it->sha256;
        return true;
    }
    if (!FingerprintFile(path, size, sha256))
        return false;
    m_digests.insert(path, {stamp, *size, *sha256});
    return true;
}

// Nothing means not known, unlike a stored false; `files` must come in the order given to
// setFact().
std::optional<bool> FingerprintCache::fact(const QString &key, const QStringList &files) const
{
    const auto it = m_facts.constFind(key);
    if (it == m_facts.constEnd() || it->first != FileStamp(files))
        return std::nullopt;
    return it->second;
}

void FingerprintCache::setFact(const QString &key, const QStringList &files, bool value)
{
    m_facts.insert(key, {FileStamp(files), value});
}

}  // namespace album
