#pragma once

#include <QByteArray>
#include <QString>

namespace album::tool {

// What a template file holds once any package layers are taken off.
struct TemplateSource {
    enum class Kind { Movie, Parameters };
    Kind kind = Kind::Parameters;
    QByteArray payload;  // the movie JSON or the parameter text
    bool wasPackage = false;
};

// Whether `bytes` look like a movie (a JSON object) rather than a parameter text.
bool looksLikeMovie(const QByteArray &bytes);

// Reads `path`: a template package (unwrapped here) or a plain movie or
// parameter text. Throws ToolFailure naming the file when it cannot be read
// or its layers are damaged.
TemplateSource readTemplateSource(const QString &path);

// Reads a whole file; throws ToolFailure naming it.
QByteArray readWholeFile(const QString &path);
// Writes a whole file, creating its folder; throws ToolFailure naming it.
void writeWholeFile(const QString &path, const QByteArray &bytes);

}  // namespace album::tool
