#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace album {

// The formats a DVD album can be converted to after production (Lite); "DVD"
// means no conversion.
QStringList TranscodingTargets();
inline constexpr char kConverterName[] = "convert090990";

// The converted file: the album's folder and name without its extension,
// "_", the target and "." + the target ("a.mpg", "MP4" -> "a_MP4.MP4").
QString TranscodedOutputPath(const QString &album, const QString &target);

// The one line of the batch file that runs the converter:
//   "<program folder>convert090990"  -i "<album>" -s W*H "<output>" -y
// Characters the shell would read inside double quotes ($ ` \ ") are
// escaped, so any file name reaches the converter as it is.
QString TranscodingBatchLine(const QString &programFolder, const QString &album, QSize frameSize,
                             const QString &output);

// Writes `line` and a line end into the batch file, replacing an old one;
// false with `error` set when it cannot be written.
bool WriteTranscodingBatch(const QString &path, const QString &line, QString *error);

// The maximum of the waiting window's running bar: a third of the
// production window's overall maximum, at least 1.
long long TranscodingBarMaximum(long long overallMaximum);

}  // namespace album
