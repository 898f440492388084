/*
 * Reads and writes the ZIP container of an album project. Both ways of opening hand a libzip
 * archive to one shared check, which walks the whole directory and builds the index of entries
 * before the caller gets an object. Reading an entry streams it in chunks to a callback that
 * either collects the document in memory or writes a media file to disk. Writing checks its inputs
 * first, then registers the sources with libzip, which does the real work when the archive is
 * closed. A failure puts its text into the caller's optional reason.
 */
#include "core/project/album_file/ProjectArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <functional>

namespace album {

const QString ProjectArchive::kDocumentEntry = QStringLiteral("album.json");
const QString ProjectArchive::kMediaFolder = QStringLiteral("media/");

namespace {

// This is 65536 bytes: an entry of 150000 bytes reaches the sink in at least three pieces, and the
// read buffer stays this small whatever the entry's size.
constexpr qint64 kReadChunk = 1 << 16;

// Returns false so that a caller can report and leave in one statement. A null `reason` only drops
// the text.
bool fail(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

}  // namespace

// Applied both to names read from an archive and to names about to be packed. "media/a/b.jpg"
// passes, "media/../x" fails on its part "..", and "/media/x" fails on the prefix.
bool IsSafeEntryName(const QString &name)
{
    if (name == ProjectArchive::kDocumentEntry)
        return true;
    if (!name.startsWith(ProjectArchive::kMediaFolder) || name.size() > 1024)
        return false;
    // A backslash is a separator and a colon marks a drive on Windows, so a name that is one plain
    // part elsewhere could turn into a path there.
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == QChar(0x7f) || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return false;
    }
    // "media/trip/" splits into "media", "trip" and an empty last part. Dropping that one lets
    // folder entries through, while "media//x" is still refused for its empty part in the middle.
    QStringList parts = name.split(QLatin1Char('/'));
    if (parts.last().isEmpty())  // a folder entry
        parts.removeLast();
    // "media/" alone leaves a single part and is refused: a name needs something below the folder.
    if (parts.size() < 2)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

std::unique_ptr<ProjectArchive> ProjectArchive::open(const QString &path, QString *reason, const Limits &limits)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        fail(reason, QStringLiteral("文件不存在"));
        return nullptr;
    }
    // libzip takes an empty file for an empty archive.
    if (info.size() == 0) {
        fail(reason, QStringLiteral("文件已损坏或不是工程文件"));
        return nullptr;
    }
    int error = 0;
    // ZIP_CHECKCONS makes an inconsistent archive fail here, at opening, instead of later in the
    // middle of a read.
    zip::ArchivePtr archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        // Only failures to open or read the file are reported as unreadable; other error codes are
        // put down to the content.
        fail(reason, error == ZIP_ER_OPEN || error == ZIP_ER_READ ? QStringLiteral("无法读取文件")
                                                                   : QStringLiteral("文件已损坏或不是工程文件"));
        return nullptr;
    }
    return adopt(std::move(archive), QByteArray(), limits, reason);
}

std::unique_ptr<ProjectArchive> ProjectArchive::openBytes(const QByteArray &bytes, QString *reason,
                                                          const Limits &limits)
{
    if (bytes.isEmpty()) {
        fail(reason, QStringLiteral("文件已损坏或不是工程文件"));
        return nullptr;
    }
    // The archive reads these bytes for as long as it is open.
    QByteArray keep(bytes.constData(), bytes.size());
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer in our hands: libzip reads from it and does not free it. Moving
    // `keep` into the object later hands over the same heap block, so the pointer given here stays
    // valid.
    zip::SourcePtr source(zip_source_buffer_create(keep.constData(), zip_uint64_t(keep.size()), 0, &error));
    zip_error_fini(&error);
    if (!source) {
        fail(reason, QStringLiteral("内存不足"));
        return nullptr;
    }
    zip_error_init(&error);
    // libzip takes over the source only when this succeeds, so `source` has to keep it until then.
    zip::ArchivePtr archive(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    zip_error_fini(&error);
    if (!archive) {
        fail(reason, QStringLiteral("文件已损坏或不是工程文件"));
        return nullptr;
    }
    source.release();  // the archive owns it now
    return adopt(std::move(archive), std::move(keep), limits, reason);
}

// Checks every entry and fills the index. One refused entry refuses the archive, and the handle
// moves into the result only after the last check.
std::unique_ptr<ProjectArchive> ProjectArchive::adopt(zip::ArchivePtr archive, QByteArray keep, const Limits &limits,
                                                      QString *reason)
{
    auto result = std::make_unique<ProjectArchive>(Key{});
    result->m_bytes = std::move(keep);
    result->m_limits = limits;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > limits.entries) {
        fail(reason, QStringLiteral("条目过多"));
        return nullptr;
    }
    QSet<QString> names;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // libzip flags which fields it filled in. Without a name and both sizes, the checks below
        // would judge values the archive never gave.
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE)) {
            fail(reason, QStringLiteral("文件已损坏"));
            return nullptr;
        }
        const QString name = QString::fromUtf8(stat.name);
        if (!IsSafeEntryName(name)) {
            fail(reason, QStringLiteral("含有不安全的路径：%1").arg(name.left(80)));
            return nullptr;
        }
        // m_mediaIndexes holds one place per name, so a second entry of the same name would hide
        // the first. Names are compared with case: "media/A.jpg" and "media/a.jpg" may stand side
        // by side.
        if (names.contains(name)) {
            fail(reason, QStringLiteral("条目重复：%1").arg(name));
            return nullptr;
        }
        names.insert(name);
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            fail(reason, QStringLiteral("条目已加密：%1").arg(name));
            return nullptr;
        }
        // The sizes are unsigned 64-bit numbers. Capping them at 2^62 before the cast keeps a huge
        // one from turning negative and slipping under the limits.
        const qint64 size = qint64(qMin<zip_uint64_t>(stat.size, zip_uint64_t(1) << 62));
        const qint64 packed = qint64(qMin<zip_uint64_t>(stat.comp_size, zip_uint64_t(1) << 62));
        const bool isDocument = name == kDocumentEntry;
        if (size > (isDocument ? limits.documentBytes : limits.entryBytes)) {
            fail(reason, QStringLiteral("条目过大：%1").arg(name));
            return nullptr;
        }
        // With the default limits, 300 MiB packed into 1 MiB gives 300 and is refused, while the
        // same packed into 2 MiB gives 150 and passes. qMax avoids a division by zero when the
        // packed size is 0.
        if (size > limits.ratioCheckedFrom && size / qMax<qint64>(packed, 1) > limits.ratio) {
            fail(reason, QStringLiteral("压缩比异常：%1").arg(name));
            return nullptr;
        }
        total += size;
        if (total > limits.totalBytes) {
            fail(reason, QStringLiteral("内容过大"));
            return nullptr;
        }
        // An empty folder entry passes without being recorded, so neither mediaEntries() nor
        // hasEntry() knows it. A folder entry that claims content is refused.
        if (isDocument) {
            result->m_documentIndex = i;
        } else if (!name.endsWith(QLatin1Char('/'))) {
            result->m_media.append(name);
            result->m_mediaIndexes.insert(name, i);
        } else if (size != 0) {
            fail(reason, QStringLiteral("文件已损坏"));
            return nullptr;
        }
    }
    // The index starts at -1 and only the document entry sets it, so readDocument() can use it
    // without a check of its own.
    if (result->m_documentIndex < 0) {
        fail(reason, QStringLiteral("缺少 %1").arg(kDocumentEntry));
        return nullptr;
    }
    result->m_archive = std::move(archive);
    return result;
}

// Passes the inflated entry to `sink` piece by piece. A sink that returns false ends the read and
// must have set `reason` itself, as nothing is added here.
bool ProjectArchive::readEntry(qint64 index, qint64 limit, const std::function<bool(const char *, qint64)> &sink,
                               QString *reason) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive.get(), zip_uint64_t(index), 0, &stat) != 0)
        return fail(reason, QStringLiteral("文件已损坏"));
    const QString name = QString::fromUtf8(stat.name);
    zip::FilePtr file(zip_fopen_index(m_archive.get(), zip_uint64_t(index), 0));
    if (!file)
        return fail(reason, QStringLiteral("无法读取条目：%1").arg(name));
    // The archive's own sizes may lie: count what actually comes out.
    const qint64 declared = qint64(stat.size);
    QByteArray chunk(kReadChunk, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // A checksum mismatch shows as a negative result only once the data has been read, after
        // earlier chunks have gone to the sink. Callers must therefore discard what they received
        // when this method fails.
        const zip_int64_t got = zip_fread(file.get(), chunk.data(), zip_uint64_t(chunk.size()));
        if (got < 0)
            return fail(reason, QStringLiteral("条目已损坏：%1").arg(name));
        if (got == 0)
            break;
        total += got;
        // Tested before the sink is called: if an entry declared as 100 bytes yields 120, the
        // chunk that crosses 100 is not passed on.
        if (total > limit || total > declared)
            return fail(reason, QStringLiteral("条目过大：%1").arg(name));
        if (!sink(chunk.constData(), got))
            return false;
    }
    // Too few bytes count as damage as well, for example 90 where 100 were declared.
    if (total != declared)
        return fail(reason, QStringLiteral("条目已损坏：%1").arg(name));
    return true;
}

// An empty result means a failure or a stored document of zero bytes; only a failure sets
// `reason`.
QByteArray ProjectArchive::readDocument(QString *reason) const
{
    QByteArray document;
    const bool ok = readEntry(m_documentIndex, m_limits.documentBytes,
                              [&document](const char *data, qint64 size) {
                                  document.append(data, qsizetype(size));
                                  return true;
                              },
                              reason);
    return ok ? document : QByteArray();
}

// The document needs no lookup, since an archive without it is refused at opening.
bool ProjectArchive::hasEntry(const QString &name) const
{
    return name == kDocumentEntry || m_mediaIndexes.contains(name);
}

bool ProjectArchive::extract(const QString &name, const QString &target, QString *reason) const
{
    // By its place, as the names were read: a name the archive stores in
    // another encoding is still found.
    const qint64 index = m_mediaIndexes.value(name, -1);
    if (index < 0)
        return fail(reason, QStringLiteral("缺少条目：%1").arg(name));
    // QSaveFile collects the data in a temporary file and replaces `target` only in commit(), so a
    // failed extraction leaves an earlier file of that name as it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return fail(reason, QStringLiteral("无法写入 %1").arg(QFileInfo(target).fileName()));
    const bool ok = readEntry(index, m_limits.entryBytes,
                              [&file, &target, reason](const char *data, qint64 size) {
                                  if (file.write(data, size) == size)
                                      return true;
                                  return fail(reason, QStringLiteral("无法写入 %1").arg(QFileInfo(target).fileName()));
                              },
                              reason);
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return fail(reason, QStringLiteral("无法写入 %1").arg(QFileInfo(target).fileName()));
    return true;
}

bool WriteProjectArchive(const QString &path, const QByteArray &document, const QList<PackedFile> &packed,
                         QString *reason)
{
    const QString fileName = QFileInfo(path).fileName();
    // Checking all sources before libzip is involved lets the message name the file at fault and
    // leaves an existing project file alone.
    for (const PackedFile &file : packed) {
        if (!IsSafeEntryName(ProjectArchive::kMediaFolder + file.entry))
            return fail(reason, QStringLiteral("不能打包 %1").arg(file.entry));
        if (!QFileInfo(file.source).isFile() || !QFileInfo(file.source).isReadable())
            return fail(reason, QStringLiteral("无法读取 %1").arg(file.source));
    }
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return fail(reason, QStringLiteral("无法写入 %1（文件夹不存在）").arg(fileName));
    int error = 0;
    // libzip writes the archive under a temporary name beside `path` when it
    // is closed and renames it over `path` only once it is complete.
    zip::ArchivePtr archive(zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive)
        return fail(reason, QStringLiteral("无法写入 %1（%2）").arg(fileName, zip::ErrorText(error)));
    // Adds one entry and reports success. `store` keeps the bytes uncompressed; without it
    // libzip's default compression applies, which suits the JSON text.
    const auto add = [&](const QString &entry, zip::SourcePtr source, bool store) {
        if (!source)
            return false;
        // The source changes owner only when this succeeds, hence the release() after the test.
        // The UTF-8 flag matches how names are decoded on opening, and with ZIP_FL_OVERWRITE a
        // later file of the same entry name replaces the earlier one.
        const zip_int64_t index = zip_file_add(archive.get(), entry.toUtf8().constData(), source.get(),
                                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0)
            return false;
        source.release();  // the archive owns it now
        return !store || zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
    };
    // libzip keeps a pointer into `document` and reads it in zip_close(), so the bytes must stay
    // unchanged until then.
    bool ok = add(ProjectArchive::kDocumentEntry,
                  zip::SourcePtr(zip_source_buffer(archive.get(), document.constData(), zip_uint64_t(document.size()), 0)),
                  false);
    for (const PackedFile &file : packed) {
        if (!ok)
            break;
        ok = add(ProjectArchive::kMediaFolder + file.entry,
                 zip::SourcePtr(zip_source_file(archive.get(), QFile::encodeName(file.source).constData(), 0, -1)),
                 true);
    }
    if (!ok)
        return fail(reason, QStringLiteral("无法写入 %1（%2）").arg(fileName, zip::ArchiveErrorText(archive.get())));
    // The sources are read here, so a media file that vanished after the check above fails only
    // now. On failure the archive remains open and still holds its error text; on success libzip
    // has freed it, and the pointer must be dropped to avoid a second free.
    if (zip_close(archive.get()) != 0)
        return fail(reason, QStringLiteral("无法写入 %1（%2）").arg(fileName, zip::ArchiveErrorText(archive.get())));
    archive.release();  // closed: written and freed
    return true;
}

}  // namespace album
