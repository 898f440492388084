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

FileDrop planFileDrop(const QStringList &arguments, const QString &currentFolder, DropTarget target)
{
    FileDrop drop;
    drop.files = sortStartFiles(arguments, currentFolder);
    if (target == DropTarget::KaraokeWindow) {
        // Each refused file keeps its place among the others.
        for (const QString &argument : arguments) {
            const StartFiles one = sortStartFiles({argument}, currentFolder);
            if (one.lyrics.isEmpty() && one.karaokeScripts.isEmpty())
                drop.refused.append(argument);
        }
        StartFiles &files = drop.files;
        files.photos.clear();
        files.songs.clear();
        files.projects.clear();
        files.others.clear();
        return drop;
    }
    drop.refused = drop.files.others;
    drop.files.others.clear();
    const std::optional<ContentArea> dropped = areaOf(target);
    if (dropped && !filesOfArea(drop.files, *dropped).isEmpty()) {
        drop.shownArea = dropped;
        return drop;
    }
    for (ContentArea area : {ContentArea::Photos, ContentArea::Music, ContentArea::Lyrics}) {
        if (!filesOfArea(drop.files, area).isEmpty()) {
            drop.shownArea = area;
            break;
        }
    }
    return drop;
}

QStringList droppedArguments(const QList<QUrl> &urls)
{
    QStringList arguments;
    for (const QUrl &url : urls)
        arguments.append(url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded));
    return arguments;
}

QString fileDropRefusedMessage(const QStringList &refused, DropTarget target)
{
    if (target != DropTarget::KaraokeWindow)
        return startFilesRefusedMessage(refused);
    return QStringLiteral("以下文件未能添加（这里只能添加LRC歌词和KSC卡拉OK歌词）：")
           + startFileNames(refused).join(QStringLiteral("、"));
}

QString karaokeScriptsAddedMessage(const QStringList &paths)
{
    return QStringLiteral("已添加卡拉OK歌词（在“卡拉OK设置”中查看）：") + startFileNames(paths).join(QStringLiteral("、"));
}

}  // namespace album
