#pragma once

#include <QString>

namespace album {

class Project;

// The name a song or lyrics file shows in the album: the file name without its
// folder and without its last four characters (the extension with its dot),
// counted in characters, so Chinese names are cut correctly.
QString DisplayNameOfFile(const QString &path);

// The file's extension with its dot, in the letter case the name has it
// (".mp3", ".MP3"); empty when the name has no dot.
QString ExtensionOfFile(const QString &path);

// Tile picture n (1-based) of the music and lyrics tile folders:
// "tp_slt_2_" + n + ".bmp" and "tp_slt_3_" + n + ".bmp".
QString MusicTilePicturePath(const Project &project, int number);
QString LyricsTilePicturePath(const Project &project, int number);

}  // namespace album
