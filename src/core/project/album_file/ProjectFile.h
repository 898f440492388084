#pragma once

#include "core/project/album_file/AlbumDocument.h"
#include "core/project/album_file/FingerprintCache.h"
#include "core/project/album_file/ProjectArchive.h"

#include <QString>

#include <memory>
#include <optional>

namespace album {

// The extension of album project files, with its dot: ".vqalbum".
QString ProjectFileExtension();

// "不是有效的相册工程文件：NAME（REASON）", naming the file by its name.
QString InvalidProjectMessage(const QString &path, const QString &reason);

// A project file that passed every check: its description and its archive,
// from which packed media are taken.
struct OpenedProject {
    AlbumDocument document;
    std::unique_ptr<ProjectArchive> archive;
};

// Reads the project file at `path` (or held in `bytes`, shown as `name`).
// Nothing, with the whole message for the user, when the archive or its
// album.json is refused or a packed entry the description names is missing.
std::optional<OpenedProject> OpenProjectFile(const QString &path, QString *message);
std::optional<OpenedProject> OpenProjectBytes(const QByteArray &bytes, const QString &name, QString *message);

// The size and SHA-256 of a file; false when it cannot be read. With
// `cache`, a file unchanged since the cache last read it is not read again.
bool FingerprintFile(const QString &path, qint64 *size, QByteArray *sha256, FingerprintCache *cache = nullptr);

// The reference a project file at `projectFile` keeps of `file`: its path
// relative to the project file's folder and its absolute path, size and
// hash. False with the reason when the file cannot be read.
// With `cache`, a file unchanged since the cache last read it is not read again.
bool DescribeMedia(const QString &file, const QString &projectFile, MediaReference *reference, QString *reason,
                   FingerprintCache *cache = nullptr);

// Where the file of `reference` is now: its relative place beside
// `projectFile`, else its absolute place, whichever holds a file of the
// recorded size and hash; empty when neither does.
QString LocateMedia(const MediaReference &reference, const QString &projectFile);

// Searches `folder` and its sub-folders for the file of `reference`: a file
// of the same size and hash, preferring one of the same name. Empty when
// none is found.
QString FindMediaInFolder(const MediaReference &reference, const QString &folder);

}  // namespace album
