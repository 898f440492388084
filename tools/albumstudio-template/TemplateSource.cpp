#include "TemplateSource.h"

#include "ToolFailure.h"
#include "core/platform/WriteWhole.h"
#include "core/templates/LayeredPackage.h"
#include "core/templates/PackageError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace album::tool {

bool looksLikeMovie(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '{';
    }
    return false;
}

namespace {

// A plain parameter text starts with a section line or a comment, after an
// optional byte-order mark and blank lines; a package starts with a length.
bool looksLikeParameterText(const QByteArray &bytes)
{
    QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '[' || c == ';' || c == '#';
    }
    return false;
}

}  // namespace

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        throw ToolFailure{QStringLiteral("%1: no such file").arg(path)};
    if (!file.open(QIODevice::ReadOnly))
        throw ToolFailure{QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString())};
    return file.readAll();
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    if (!writeWhole(path, bytes, error))
        throw ToolFailure{QStringLiteral("%1: cannot be written (%2)").arg(path, error)};
}

TemplateSource readTemplateSource(const QString &path)
{
    TemplateSource source;
    const QByteArray bytes = readWholeFile(path);
    // A package is tried first: its leading length may be any byte at all,
    // also one that starts a movie or a parameter text.
    try {
        source.payload = LayeredPackage::UnwrapAll(bytes, path);
        source.wasPackage = true;
        source.kind = looksLikeMovie(source.payload) ? TemplateSource::Kind::Movie : TemplateSource::Kind::Parameters;
        return source;
    } catch (const PackageError &error) {
        if (looksLikeMovie(bytes) || looksLikeParameterText(bytes)) {
            source.payload = bytes;
            source.kind = looksLikeMovie(bytes) ? TemplateSource::Kind::Movie : TemplateSource::Kind::Parameters;
            return source;
        }
        throw ToolFailure{QString::fromUtf8(error.what())};
    }
}

}  // namespace album::tool
