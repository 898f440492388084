#pragma once

#include <QString>
#include <QTextStream>

namespace album::tool {

// Checks a movie or parameter text before it is packed: a movie must be a
// Lottie animation carrying the marker in "vars", a parameter text must carry
// the marker and a frame count. Throws ToolFailure naming `file`.
void checkPackableSource(const QByteArray &payload, const QString &file);

// "pack SOURCE PACKAGE": wraps the checked source into a package.
void packCommand(const QString &source, const QString &package, QTextStream &out);
// "unpack PACKAGE OUT": writes the payload of a package.
void unpackCommand(const QString &package, const QString &target, QTextStream &out);

}  // namespace album::tool
