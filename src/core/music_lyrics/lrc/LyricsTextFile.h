#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace album {

// The text of a lyrics file (LRC or KSC). A byte-order mark decides the
// encoding (UTF-8, UTF-16 LE or BE); without one, bytes that are valid UTF-8
// are read as UTF-8 and anything else as GBK, the code page lyrics files were
// written in.
QString decodeLyricsText(const QByteArray &bytes);

// Splits text into lines at CR LF, LF or CR. A final line break does not
// start another line.
QStringList splitLyricsLines(const QString &text);

// The lines of a lyrics file, or an error naming the file when it cannot be
// read or is no lyrics text (binary, too large, a line too long; see
// LyricsFileCheck.h); the lines are then empty.
struct LyricsTextFile {
    QStringList lines;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
LyricsTextFile readLyricsTextFile(const QString &path);
// The message for a lyrics file that cannot be read.
QString unreadableLyricsMessage(const QString &path);

}  // namespace album
