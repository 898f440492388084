#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace album {

// What saving an album learns about its files, kept for the next save: the
// SHA-256 of each file and yes/no facts derived from files, each valid while
// the files keep their size and modification time. An autosave then reads
// only the files that changed since the last save.
class FingerprintCache {
public:
    // The size and SHA-256 of `path`; false when it cannot be read.
    bool fingerprint(const QString &path, qint64 *size, QByteArray *sha256);

    // A fact named `key` derived from `files`, if known for their present state.
    std::optional<bool> fact(const QString &key, const QStringList &files) const;
    void setFact(const QString &key, const QStringList &files, bool value);

private:
    struct Digest {
        QByteArray stamp;
        qint64 size = 0;
        QByteArray sha256;
    };
    QHash<QString, Digest> m_digests;
    QHash<QString, std::pair<QByteArray, bool>> m_facts;
};

// The size and modification time of each of `files`, as one text.
QByteArray FileStamp(const QStringList &files);

}  // namespace album
