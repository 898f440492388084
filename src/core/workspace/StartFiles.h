#pragma once

#include <QString>
#include <QStringList>

namespace album {

// The files a program is started with (its command line, or what the
// desktop passes on "open with"), sorted by what the program does with them.
struct StartFiles {
    QStringList photos;  // photos (a suffix of photoFileSuffixes()), absolute paths, in the given order
    QStringList songs;   // MP3 songs (.mp3), absolute paths, in the given order
    QStringList projects;  // album project files (.vqalbum), absolute paths, in the given order
    QStringList others;  // everything else, as given: other kinds, missing files, folders, web addresses
};

// Each argument is a path (absolute, or relative to `currentFolder`) or a
// file:// address. The kind follows the name's extension, in any case.
StartFiles sortStartFiles(const QStringList &arguments, const QString &currentFolder);

// The one message naming the arguments that were not imported: files by
// their names, anything else as given.
QString startFilesRefusedMessage(const QStringList &others);

}  // namespace album
