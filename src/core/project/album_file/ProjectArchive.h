#pragma once

#include "core/platform/ZipHandles.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace album {

// What a project archive may hold at most.
struct ProjectArchiveLimits {
    qint64 documentBytes = 16LL << 20;    // album.json
    qint64 entryBytes = 8LL << 30;         // one packed media file
    qint64 totalBytes = 64LL << 30;        // everything inflated
    int entries = 20000;
    // An entry larger than this may inflate at most `ratio` times its
    // compressed size: real photos, songs and texts stay far below.
    qint64 ratioCheckedFrom = 1LL << 20;
    int ratio = 200;
};

// The container of an album project file (".vqalbum"): a ZIP archive with the
// album's description "album.json" and, when the album was packed, copies of
// its media below "media/". Project files come from anywhere, so the reader
// trusts nothing: entry names must be plain relative paths below those two
// places, sizes and compression ratios stay within limits (checked against
// the bytes actually inflated, not only the sizes the archive claims), and a
// damaged archive is refused as a whole.
class ProjectArchive {
public:
    static const QString kDocumentEntry;  // "album.json"
    static const QString kMediaFolder;    // "media/"

    using Limits = ProjectArchiveLimits;


    // Opens the project file at `path` (or held in `bytes`); null with the
    // reason, in the user's words, when it is not a sound project archive.
    static std::unique_ptr<ProjectArchive> open(const QString &path, QString *reason, const Limits &limits = {});
    static std::unique_ptr<ProjectArchive> openBytes(const QByteArray &bytes, QString *reason,
                                                     const Limits &limits = {});

    // album.json as it is stored; empty with the reason when it cannot be
    // read within the limits.
    QByteArray readDocument(QString *reason) const;
    // The packed media entries, in archive order ("media/...").
    const QStringList &mediaEntries() const { return m_media; }
    bool hasEntry(const QString &name) const;
    // Inflates entry `name` into the new file `target` (replaced if there);
    // false with the reason when the entry breaks a limit, fails its check
    // sum or the file cannot be written, and then no target is left behind.
    bool extract(const QString &name, const QString &target, QString *reason) const;

private:
    // Only open() and openBytes() make one.
    struct Key {
        explicit Key() = default;
    };

public:
    explicit ProjectArchive(Key) {}

private:
    static std::unique_ptr<ProjectArchive> adopt(zip::ArchivePtr archive, QByteArray keep, const Limits &limits,
                                                 QString *reason);
    bool readEntry(qint64 index, qint64 limit, const std::function<bool(const char *, qint64)> &sink,
                   QString *reason) const;

    QByteArray m_bytes;  // what an archive opened from memory reads
    zip::ArchivePtr m_archive;
    Limits m_limits;
    QStringList m_media;
    QHash<QString, qint64> m_mediaIndexes;  // of each packed entry, its place in the archive
    qint64 m_documentIndex = -1;
};

// A file to pack: the entry name below "media/" and the file it copies.
struct PackedFile {
    QString entry;
    QString source;
};

// Writes a project archive holding `document` as album.json and the `packed`
// files, each stored as is (photos and songs are compressed already). The
// file appears whole or not at all: it is written under a temporary name
// beside `path` and renamed over it. False with the reason (in the user's
// words, naming the file) when it cannot be written.
bool WriteProjectArchive(const QString &path, const QByteArray &document, const QList<PackedFile> &packed,
                         QString *reason);

// Whether `name` may be an entry of a project archive: "album.json" or a
// relative path below "media/" without empty, "." or ".." parts,
// backslashes, drive letters or control characters.
bool IsSafeEntryName(const QString &name);

}  // namespace album
