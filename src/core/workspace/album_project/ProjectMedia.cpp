/*
 * Sorts a project's media into found and missing: a packed medium is unpacked first, and whatever
 * is not obtained that way is looked for on disk. `SearchMissingMedia` can then be called for
 * further folders and moves what it finds from one list to the other.
 */
#include "core/workspace/album_project/ProjectMedia.h"

#include <QDir>
#include <QFileInfo>

namespace album {

ProjectMedia FindProjectMedia(const OpenedProject &opened, const QString &projectFile, const QString &unpackFolder)
{
    ProjectMedia media;
    for (const MediaReference &reference : opened.document.media) {
        if (!reference.packed.isEmpty()) {
            // Under its own name, as the album shows it, in a folder of its own.
            const QString folder = QDir(unpackFolder).filePath(reference.id);
            QDir().mkpath(folder);
            QString name = reference.fileName();
            // These names would point at no file, the folder itself or its parent, so the id
            // serves as the file name.
            if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
                name = reference.id;
            const QString target = QDir(folder).filePath(name);
            QString reason;
            if (opened.archive->extract(ProjectArchive::kMediaFolder + reference.packed, target, &reason)) {
                media.found.insert(reference.id, target);
                continue;
            }
            // The reason is kept and the search on disk still follows, so a medium can be found
            // and have a problem listed.
            media.problems << reason;
        }
        const QString path = LocateMedia(reference, projectFile);
        if (path.isEmpty())
            media.missing.append(reference);
        else
            media.found.insert(reference.id, path);
    }
    return media;
}

int SearchMissingMedia(ProjectMedia &media, const QString &folder)
{
    int count = 0;
    // `i` moves on only when nothing was found, because `removeAt` shifts the next entry into its
    // place: once A is removed from A, B, B is at index 0.
    for (qsizetype i = 0; i < media.missing.size();) {
        const QString path = FindMediaInFolder(media.missing[i], folder);
        if (path.isEmpty()) {
            ++i;
            continue;
        }
        media.found.insert(media.missing[i].id, path);
        media.missing.removeAt(i);
        ++count;
    }
    return count;
}

QString SkippedMediaMessage(const QList<MediaReference> &skipped)
{
    QStringList names;
    for (const MediaReference &reference : skipped)
        names << reference.fileName();
    return QStringLiteral("以下文件没有找到，已跳过：") + names.join(QStringLiteral("、"));
}

}  // namespace album
