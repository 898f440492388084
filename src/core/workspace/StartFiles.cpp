#include "core/workspace/StartFiles.h"

#include "core/image/PhotoFormats.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace album {

namespace {

// The local file an argument names; empty for an address that is not a file.
QString localFile(const QString &argument, const QString &currentFolder)
{
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(argument).toLocalFile();
    const QUrl url(argument);
    // "http://..." and the like; a path never holds "://".
    if (argument.contains(QLatin1String("://")) && url.isValid() && !url.scheme().isEmpty())
        return {};
    return QDir::cleanPath(QDir(currentFolder).absoluteFilePath(argument));
}

}  // namespace

StartFiles sortStartFiles(const QStringList &arguments, const QString &currentFolder)
{
    StartFiles sorted;
    for (const QString &argument : arguments) {
        const QString file = localFile(argument, currentFolder);
        const QFileInfo info(file);
        const QString suffix = info.suffix().toLower();
        if (file.isEmpty() || !info.isFile())
            sorted.others.append(argument);
        else if (photoFileSuffixes().contains(suffix))
            sorted.photos.append(info.absoluteFilePath());
        else if (suffix == QLatin1String("mp3"))
            sorted.songs.append(info.absoluteFilePath());
        else if (suffix == QLatin1String("vqalbum"))
            sorted.projects.append(info.absoluteFilePath());
        else
            sorted.others.append(argument);
    }
    return sorted;
}

QString startFilesRefusedMessage(const QStringList &others)
{
    QStringList names;
    for (const QString &argument : others) {
        // A file by its name, as the other import notices name files; a
        // web address as given.
        const QString file = localFile(argument, QString());
        const QString name = QFileInfo(file).fileName();
        names.append(file.isEmpty() || name.isEmpty() ? argument : name);
    }
    return QStringLiteral("以下文件未能添加（只能添加JPG相片和MP3音乐）：") + names.join(QStringLiteral("、"));
}

}  // namespace album
