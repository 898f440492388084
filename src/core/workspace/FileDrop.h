#pragma once

#include "core/workspace/MainCommands.h"
#include "core/workspace/StartFiles.h"

#include <QList>
#include <QUrl>

#include <optional>

namespace album {

// Where files from the file manager are dropped: on the main window outside
// its areas, on one of its three areas, or into the karaoke settings window.
// Files a second start hands over go where a drop on the window goes.
enum class DropTarget { Window, PhotoArea, MusicArea, LyricsArea, KaraokeWindow };

// The drop target of one of the main window's areas.
DropTarget areaDropTarget(ContentArea area);

// What a drop does. On the main window every kind goes to its own import,
// whichever area it lands on (a song dropped on the photo area is added to
// the music as anywhere else): a project opens first, then photos, songs,
// lyrics and karaoke scripts are imported in that order. The karaoke window
// takes lyrics and karaoke scripts only; the Lite edition, which has no
// karaoke, takes no karaoke scripts.
struct FileDrop {
    StartFiles files;     // what is opened and imported, by kind (`others` stays empty)
    QStringList refused;  // as given: named in one notice, nothing else happens to them
    // The area shown once the imports are done: the area dropped on when it
    // got files of its kind, else the first of photos, music and lyrics that
    // got any; none for the karaoke window and for a drop that adds to no area.
    std::optional<ContentArea> shownArea;

    // The drop has something to import or open: a drag is accepted.
    bool usable() const { return files.usable(); }
};

// The dropped arguments (paths, file:// addresses, anything else) sorted for
// `target` of `edition`; relative paths are read against `currentFolder`.
FileDrop planFileDrop(const QStringList &arguments, const QString &currentFolder, DropTarget target,
                      Edition edition);

// The arguments of dropped addresses, in their order.
QStringList droppedArguments(const QList<QUrl> &urls);

// The one notice naming the refused files of a drop on `target` of `edition`.
QString fileDropRefusedMessage(const QStringList &refused, DropTarget target, Edition edition);

// The notice after karaoke scripts were added outside the karaoke settings
// window, naming the files of `paths`.
QString karaokeScriptsAddedMessage(const QStringList &paths);

}  // namespace album
