/*
 * Turns movie or parameter files into template packages and back. packCommand runs
 * checkPackableSource before anything is written, so a rejected source leaves an existing package
 * as it was. unpackCommand does not check the content, so it also gives back payloads that pack
 * would refuse. Both turn a PackageError into a ToolFailure, which main reports with its exit
 * code.
 */
#include "PackageCommands.h"

#include "TemplateSource.h"
#include "ToolFailure.h"
#include "core/templates/IniText.h"
#include "core/templates/IniTextDecoding.h"
#include "core/templates/LayeredPackage.h"
#include "core/templates/PackageError.h"
#include "core/render/TemplateMarker.h"
#include "core/render/TemplateMovieLoad.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace album::tool {

namespace {

void checkMovie(const QByteArray &payload, const QString &file)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    if (!document.isObject())
        throw ToolFailure{QStringLiteral("%1: not a movie (%2)").arg(file, parseError.errorString())};
    // Being a JSON object is not enough: the layers array must be there too, and only then is the
    // marker looked at.
    const QJsonObject root = document.object();
    if (!root.value(QStringLiteral("layers")).isArray())
        throw ToolFailure{QStringLiteral("%1: not a movie (no layers)").arg(file)};
    if (!carriesTemplateMarker(root))
        throw ToolFailure{QStringLiteral("%1: the movie does not carry the template marker in vars.l_x_z_f_c").arg(file)};
}

void checkParameters(const QByteArray &payload, const QString &file)
{
    const IniText ini = IniText::parse(DecodeIniBytes(payload));
    if (ini.value(QLatin1String(kTemplateMarkerSection), QLatin1String(kTemplateMarkerKey)) != QLatin1String(kTemplateMarker))
        throw ToolFailure{QStringLiteral("%1: the parameter text does not carry the template marker").arg(file)};
    // Only the flag matters and the number itself is dropped: "75" passes, as does "0", while
    // empty text or "75 frames" is refused.
    bool numeric = false;
    ini.value(QStringLiteral("1"), QStringLiteral("mbdx")).toInt(&numeric);
    if (!numeric)
        throw ToolFailure{QStringLiteral("%1: the parameter text has no frame count (mbdx)").arg(file)};
}

}  // namespace

void checkPackableSource(const QByteArray &payload, const QString &file)
{
    // The first non-blank character decides. Anything not starting with "{", an empty file
    // included, goes through the parameter check.
    if (looksLikeMovie(payload))
        checkMovie(payload, file);
    else
        checkParameters(payload, file);
}

void packCommand(const QString &source, const QString &package, QTextStream &out)
{
    const QByteArray payload = readWholeFile(source);
    checkPackableSource(payload, source);
    try {
        LayeredPackage::WritePackage(payload, package);
    } catch (const PackageError &) {
        throw ToolFailure{QStringLiteral("%1: cannot be written").arg(package)};
    }
    out << "packed " << source << " -> " << package << '\n';
}

void unpackCommand(const QString &package, const QString &target, QTextStream &out)
{
    QByteArray payload;
    try {
        // Unwrapping finishes before the target is opened, so a damaged package does not overwrite
        // an existing output file.
        payload = LayeredPackage::UnwrapAll(readWholeFile(package), package);
    } catch (const PackageError &error) {
        throw ToolFailure{QString::fromStdString(error.what())};
    }
    writeWholeFile(target, payload);
    out << "unpacked " << package << " -> " << target << " (" << payload.size() << " bytes)\n";
}

}  // namespace album::tool
