/*
 * Opens album project files and ties the media they refer to to files on disk. Opening from a path
 * or from memory ends in one routine that reads the document, parses it and checks its packed
 * entries, turning a failure into one message for the user. A media file is described by its size,
 * hash, relative path and absolute path. That description later finds it again, at its recorded
 * places or by searching a folder, with size and hash deciding what counts as the same file.
 */
#include "core/project/album_file/ProjectFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace album {

namespace {

std::optional<OpenedProject> refuse(const QString &name, const QString &reason, QString *message)
{
    if (message)
        *message = InvalidProjectMessage(name, reason);
    return std::nullopt;
}

// Accepts the null archive of a failed opening together with its `reason`, so both ways of opening
// share one path for errors.
std::optional<OpenedProject> readContents(std::unique_ptr<ProjectArchive> archive, const QString &name,
                                          const QString &reason, QString *message)
{
    if (!archive)
        return refuse(name, reason, message);
    QString why;
    const QByteArray text = archive->readDocument(&why);
    // An empty `why` means that the entry was read without error but holds nothing.
    if (text.isEmpty())
        return refuse(name, why.isEmpty() ? QStringLiteral("album.json 为空") : why, message);
    std::optional<AlbumDocument> document = ReadAlbumDocument(text, &why);
    if (!document)
        return refuse(name, why, message);
    // An empty `packed` marks media that stay outside the archive; they are not looked for here.
    for (const MediaReference &media : document->media) {
        if (!media.packed.isEmpty() && !archive->hasEntry(ProjectArchive::kMediaFolder + media.packed))
            return refuse(name, QStringLiteral("缺少打包的文件：%1").arg(media.packed), message);
    }
    return OpenedProject{std::move(*document), std::move(archive)};
}

// Compares the size from the file system first, so that only a file of the right size is read in
// full for its hash.
bool matches(const QString &path, const MediaReference &reference)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != reference.size)
        return false;
    qint64 size = 0;
    QByteArray sha256;
    return FingerprintFile(path, &size, &sha256) && size == reference.size && sha256 == reference.sha256;
}

}  // namespace

QString ProjectFileExtension() { return QStringLiteral(".vqalbum"); }

// Shows only the last part of `path`. A bare name passes through unchanged, which is why
// OpenProjectBytes() can hand in its `name`.
QString InvalidProjectMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("不是有效的相册工程文件：%1（%2）").arg(QFileInfo(path).fileName(), reason);
}

std::optional<OpenedProject> OpenProjectFile(const QString &path, QString *message)
{
    QString reason;
    std::unique_ptr<ProjectArchive> archive = ProjectArchive::open(path, &reason);
    return readContents(std::move(archive), path, reason, message);
}

std::optional<OpenedProject> OpenProjectBytes(const QByteArray &bytes, const QString &name, QString *message)
{
    QString reason;
    std::unique_ptr<ProjectArchive> archive = ProjectArchive::openBytes(bytes, &reason);
    return readContents(std::move(archive), name, reason, message);
}

bool FingerprintFile(const QString &path, qint64 *size, QByteArray *sha256, FingerprintCache *cache)
{
    if (cache)
        return cache->fingerprint(path, size, sha256);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The digest is kept as 64 lowercase hex characters, not as 32 raw bytes. matches() compares
    // it as it stands, so recorded hashes must have the same form.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    *size = file.size();
    *sha256 = hash.result().toHex();
    return true;
}

bool DescribeMedia(const QString &file, const QString &projectFile, MediaReference *reference, QString *reason,
                   FingerprintCache *cache)
{
    const QFileInfo info(file);
    if (!FingerprintFile(file, &reference->size, &reference->sha256, cache)) {
        if (reason)
            *reason = QStringLiteral("无法读取 %1").arg(info.fileName());
        return false;
    }
    reference->absolutePath = info.absoluteFilePath();
    // For a project "/a/p/x.vqalbum" and a file "/a/m/1.jpg" this gives "../m/1.jpg".
    reference->path = QFileInfo(projectFile).absoluteDir().relativeFilePath(reference->absolutePath);
    return true;
}

QString LocateMedia(const MediaReference &reference, const QString &projectFile)
{
    // The relative place comes first, so a project moved or copied together with its media finds
    // the files beside it before those at the old place.
    if (!reference.path.isEmpty() && QDir::isRelativePath(reference.path)) {
        const QString beside = QDir::cleanPath(QFileInfo(projectFile).absoluteDir().filePath(reference.path));
        if (matches(beside, reference))
            return beside;
    }
    if (!reference.absolutePath.isEmpty() && QDir::isAbsolutePath(reference.absolutePath)
        && matches(reference.absolutePath, reference))
        return QDir::cleanPath(reference.absolutePath);
    return QString();
}

QString FindMediaInFolder(const MediaReference &reference, const QString &folder)
{
    const QString name = reference.fileName();
    QStringList sameSize;
    // Hidden files are included and symbolic links to files are left out.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().size() != reference.size)
            continue;
        // Only sizes are compared during the walk. Putting files of the same name in front means
        // the likeliest candidates are hashed first, and the loop below stops at the first match.
        if (it.fileName() == name)
            sameSize.prepend(path);  // the same name first
        else
            sameSize.append(path);
    }
    for (const QString &path : sameSize) {
        if (matches(path, reference))
            return path;
    }
    return QString();
}

}  // namespace album
