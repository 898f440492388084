#pragma once

#include "core/music_lyrics/ksc/KaraokeScript.h"
#include "core/music_lyrics/ksc/ChineseScriptConverter.h"

#include <QFont>
#include <QStringList>

namespace album {

// How the reader measures unit widths and which characters it shows.
struct KaraokeReading {
    QFont measuringFont;
    QString chineseScript;  // "jianti" or "fanti"
};

// Reads the karaoke script at `path` (text encoding as for every lyrics file,
// see LyricsTextFile.h). A file that cannot be read gives no lines and an
// error naming the file.
KaraokeScript readKaraokeScript(const QString &path, const KaraokeReading &reading);

// The script of the lines of a file. For every counted line: its keys and
// A/B row, its units with their frames, widths, running widths and wipe
// steps, and its shown text.
KaraokeScript karaokeScriptFromLines(const QStringList &lines, const KaraokeReading &reading);

// The same with a converter the caller keeps open: opening one reads OpenCC's
// dictionaries (about a tenth of a second), so a caller reading many scripts
// opens it once. `reading.chineseScript` is not looked at.
KaraokeScript karaokeScriptFromLines(const QStringList &lines, const KaraokeReading &reading,
                                     const ChineseScriptConverter &converter);

}  // namespace album
