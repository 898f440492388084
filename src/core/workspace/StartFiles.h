#pragma once

#include "core/project/Edition.h"

#include <QString>
#include <QStringList>

namespace album {

// The files a program is started with (its command line, or what the
// desktop passes on "open with"), or that are dropped on it or handed over
// by a second start, sorted by what the program does with them.
struct StartFiles {
    QStringList photos;  // photos (a suffix of photoFileSuffixes()), absolute paths, in the given order
    QStringList songs;   // MP3 songs (.mp3), absolute paths, in the given order
    QStringList lyrics;  // LRC lyrics (.lrc), absolute paths, in the given order
    QStringList karaokeScripts;  // KSC karaoke scripts (.ksc), absolute paths, in the given order
    QStringList projects;  // album project files (.vqalbum), absolute paths, in the given order
    QStringList others;  // everything else, as given: other kinds, missing files, folders, web addresses

    // Something to import or open.
    bool usable() const;
};

// Each argument is a path (absolute, or relative to `currentFolder`) or a
// file:// address. The kind follows the name's extension, in any case.
StartFiles sortStartFiles(const QStringList &arguments, const QString &currentFolder);

// The arguments as another process reads them: paths and file:// addresses
// as absolute paths (relative ones against `currentFolder`), anything else
// (a web address) as given.
QStringList absoluteStartArguments(const QStringList &arguments, const QString &currentFolder);

// The arguments as a notice names them: files by their names, anything else
// as given.
QStringList startFileNames(const QStringList &arguments);

// The one message naming the arguments that were not imported, with the
// kinds `edition` takes (the Lite edition has no karaoke scripts).
QString startFilesRefusedMessage(const QStringList &others, Edition edition = Edition::Professional);

}  // namespace album
