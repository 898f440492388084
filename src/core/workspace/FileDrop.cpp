/*
 * Decides what a drop of files does before anything is imported. droppedArguments() turns the
 * dropped addresses into strings, planFileDrop() sorts these by kind and sets aside what the
 * target or edition does not take, and the message functions word the notices for the user. The
 * plan only describes the work; the caller carries it out.
 */
#include "core/workspace/FileDrop.h"

namespace album {

namespace {

std::optional<ContentArea> areaOf(DropTarget target)
{
    switch (target) {
    case DropTarget::PhotoArea:
        return ContentArea::Photos;
    case DropTarget::MusicArea:
        return ContentArea::Music;
    case DropTarget::LyricsArea:
        return ContentArea::Lyrics;
    case DropTarget::Window:
    case DropTarget::KaraokeWindow:
        break;
    }
    return std::nullopt;
}

// Returns a reference into `files`, so the result must not outlive that object.
const QStringList &filesOfArea(const StartFiles &files, ContentArea area)
{
    switch (area) {
    case ContentArea::Photos:
        return files.photos;
    case ContentArea::Music:
        return files.songs;
    case ContentArea::Lyrics:
        break;
    }
    return files.lyrics;
}

}  // namespace

DropTarget areaDropTarget(ContentArea area)
{
    switch (area) {
    case ContentArea::Photos:
        return DropTarget::PhotoArea;
    case ContentArea::Music:
        return DropTarget::MusicArea;
    case ContentArea::Lyrics:
        break;
    }
    return DropTarget::LyricsArea;
}

FileDrop planFileDrop(const QStringList &arguments, const QString &currentFolder, DropTarget target,
                      Edition edition)
{
    const bool main = target != DropTarget::KaraokeWindow;
    const bool karaoke = edition == Edition::Professional;
    FileDrop drop;
    StartFiles &files = drop.files;
    for (const QString &argument : arguments) {
        // Each argument is sorted on its own, so that a refusal can be traced back to the exact
        // text that was given.
        const StartFiles one = sortStartFiles({argument}, currentFolder);
        bool taken = false;
        // Finding a file is not enough to take it. A song dropped on the karaoke window fills
        // one.songs, but `main` is false there, so `taken` stays false and the argument is
        // refused. The same happens to a karaoke script in the Lite edition on any target.
        const auto take = [&taken](const QStringList &found, QStringList &into, bool wanted) {
            if (wanted && !found.isEmpty()) {
                into.append(found);
                taken = true;
            }
        };
        take(one.photos, files.photos, main);
        take(one.songs, files.songs, main);
        take(one.lyrics, files.lyrics, true);
        take(one.karaokeScripts, files.karaokeScripts, karaoke);
        take(one.projects, files.projects, main);
        if (!taken)
            drop.refused.append(argument);
    }
    if (!main)
        return drop;
    const std::optional<ContentArea> dropped = areaOf(target);
    // A song dropped on the photo area leaves files.photos empty, so the photo area is passed over
    // and the loop below picks Music.
    if (dropped && !filesOfArea(files, *dropped).isEmpty()) {
        drop.shownArea = dropped;
        return drop;
    }
    // When only projects or karaoke scripts were taken, no area matches and shownArea stays unset.
    for (ContentArea area : {ContentArea::Photos, ContentArea::Music, ContentArea::Lyrics}) {
        if (!filesOfArea(files, area).isEmpty()) {
            drop.shownArea = area;
            break;
        }
    }
    return drop;
}

QStringList droppedArguments(const QList<QUrl> &urls)
{
    QStringList arguments;
    // Addresses that are not local files are kept as text rather than dropped, so planFileDrop()
    // sees them too and the list keeps one entry per address.
    for (const QUrl &url : urls)
        arguments.append(url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded));
    return arguments;
}

QString fileDropRefusedMessage(const QStringList &refused, DropTarget target, Edition edition)
{
    if (target != DropTarget::KaraokeWindow)
        return startFilesRefusedMessage(refused, edition);
    return QStringLiteral("以下文件未能添加（这里只能添加LRC歌词和KSC卡拉OK歌词）：")
           + startFileNames(refused).join(QStringLiteral("、"));
}

QString karaokeScriptsAddedMessage(const QStringList &paths)
{
    return QStringLiteral("已添加卡拉OK歌词（在“卡拉OK设置”中查看）：") + startFileNames(paths).join(QStringLiteral("、"));
}

}  // namespace album
