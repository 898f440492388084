#pragma once

#include <QString>
#include <QTextStream>

namespace album::tool {

// Lists the timeline of an LRC file: one entry a line, time text TAB text.
// Returns an error naming the file, or an empty text.
QString listLrcFile(const QString &path, QTextStream &out);

// Lists a karaoke script as production reads it on a 1920 x 1080 frame with
// the style a freshly imported script has: per line its appear, roll and hide
// keys, A or B and its shown text; then one line per unit with its text,
// frames, width and wipe step, each after a TAB. Skipped lines are named on
// `err`. Returns an error naming the file, or an empty text.
QString listKscFile(const QString &path, QTextStream &out, QTextStream &err);

}  // namespace album::tool
