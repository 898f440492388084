/*
 * Sorts the arguments a program is started with by kind of file, and words the notice about those
 * it could not take. Sorting, making absolute and naming all pass each argument through
 * localFile(), so they agree on what counts as a file; an empty result from it marks an argument
 * that is not a local file.
 */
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
    // An absolute argument ignores currentFolder. With "/home/u" as the folder, "../p/a.jpg" gives
    // "/home/p/a.jpg".
    return QDir::cleanPath(QDir(currentFolder).absoluteFilePath(argument));
}

}  // namespace

// Entries in others do not count, so a start with nothing but refused arguments is not usable.
bool StartFiles::usable() const
{
    return !photos.isEmpty() || !songs.isEmpty() || !lyrics.isEmpty() || !karaokeScripts.isEmpty()
           || !projects.isEmpty();
}

StartFiles sortStartFiles(const QStringList &arguments, const QString &currentFolder)
{
    const QStringList photoSuffixes = photoFileSuffixes();
    StartFiles sorted;
    for (const QString &argument : arguments) {
        const QString file = localFile(argument, currentFolder);
        const QFileInfo info(file);
        // Only the part after the last dot counts, in lower case: "Song.live.MP3" gives "mp3". A
        // folder named "x.mp3" still lands in others, because isFile() is tested before the
        // suffix.
        const QString suffix = info.suffix().toLower();
        if (file.isEmpty() || !info.isFile())
            sorted.others.append(argument);
        else if (photoSuffixes.contains(suffix))
            sorted.photos.append(info.absoluteFilePath());
        else if (suffix == QLatin1String("mp3"))
            sorted.songs.append(info.absoluteFilePath());
        else if (suffix == QLatin1String("lrc"))
            sorted.lyrics.append(info.absoluteFilePath());
        else if (suffix == QLatin1String("ksc"))
            sorted.karaokeScripts.append(info.absoluteFilePath());
        else if (suffix == QLatin1String("vqalbum"))
            sorted.projects.append(info.absoluteFilePath());
        else
            sorted.others.append(argument);
    }
    return sorted;
}

// Keeps the order and number of arguments and does not check that the files exist;
// sortStartFiles() does that.
QStringList absoluteStartArguments(const QStringList &arguments, const QString &currentFolder)
{
    QStringList absolute;
    for (const QString &argument : arguments) {
        const QString file = localFile(argument, currentFolder);
        absolute.append(file.isEmpty() ? argument : file);
    }
    return absolute;
}

QStringList startFileNames(const QStringList &arguments)
{
    QStringList names;
    for (const QString &argument : arguments) {
        // A file by its name, as the other import notices name files; a
        // web address as given.
        const QString file = localFile(argument, QString());
        const QString name = QFileInfo(file).fileName();
        // The name is empty for a path such as "/", which is then shown as given.
        names.append(file.isEmpty() || name.isEmpty() ? argument : name);
    }
    return names;
}

// The edition changes only the wording. sortStartFiles() puts .ksc files in karaokeScripts
// whatever the edition, so they are named here only if the caller includes them in others.
QString startFilesRefusedMessage(const QStringList &others, Edition edition)
{
    const QString kinds = edition == Edition::Lite
                              ? QStringLiteral("只能添加相片、MP3音乐、LRC歌词和相册工程")
                              : QStringLiteral("只能添加相片、MP3音乐、LRC歌词、KSC卡拉OK歌词和相册工程");
    return QStringLiteral("以下文件未能添加（") + kinds + QStringLiteral("）：")
           + startFileNames(others).join(QStringLiteral("、"));
}

}  // namespace album
