#pragma once

#include "core/project/album_file/ProjectFile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace album {

// Where the files of an opened project are: id -> path of every medium
// found, the media found nowhere (for the window that looks for them or
// leaves them out), and why packed ones could not be unpacked.
struct ProjectMedia {
    QHash<QString, QString> found;
    QList<MediaReference> missing;
    QStringList problems;
};

// Finds the media of `opened`, saved as `projectFile`: a packed medium is
// unpacked into `unpackFolder` (as "<id>/<its name>"), any other is looked for
// beside the project file, then where it was when saved.
ProjectMedia FindProjectMedia(const OpenedProject &opened, const QString &projectFile, const QString &unpackFolder);

// Looks for the still missing media of `media` in `folder` and its
// sub-folders (by size and hash, the same name first); moves each one found
// from missing to found and returns how many were.
int SearchMissingMedia(ProjectMedia &media, const QString &folder);

// "以下文件没有找到，已跳过：a.jpg、b.mp3", for the media left out.
QString SkippedMediaMessage(const QList<MediaReference> &skipped);

}  // namespace album
