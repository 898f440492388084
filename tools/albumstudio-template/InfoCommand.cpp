/*
 * Describes one template file in readable lines on the given stream. infoCommand lets
 * readTemplateSource take off the package layers and settle the kind, then hands the payload to
 * describeMovie for JSON or to describeParameters for INI text. Both describers report rather than
 * enforce: a foreign marker or uneven slot lists become output lines, not errors. Output is
 * written as it is gathered, so the leading path line is already in the stream when describeMovie
 * throws on broken JSON.
 */
#include "InfoCommand.h"

#include "TemplateSource.h"
#include "ToolFailure.h"
#include "core/templates/BarList.h"
#include "core/templates/IniText.h"
#include "core/templates/IniTextDecoding.h"
#include "core/templates/TemplateClassification.h"
#include "core/render/TemplateMarker.h"
#include "core/render/TemplateMovieLoad.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace album::tool {

namespace {

// Echoed raw from section "1" in this order, before anything is interpreted; szhz, xpkd, xpgd and
// xpjpgmc are read again below as parallel slot lists.
const char *const kParameterKeys[] = {"mblx", "mbfl", "xpsl", "xpkd", "xpgd", "szhz", "xpjpgmc", "mbdx"};

void describeParameters(const QByteArray &payload, QTextStream &out)
{
    const IniText ini = IniText::parse(DecodeIniBytes(payload));
    const QString section = QStringLiteral("1");
    out << "parameter text\n";
    for (const char *key : kParameterKeys)
        out << "  " << key << " = " << ini.value(section, QLatin1String(key)) << '\n';
    // The marker is compared but not required, unlike in the check before packing, so a text with
    // a foreign marker can still be inspected.
    const bool marked =
        ini.value(QLatin1String(kTemplateMarkerSection), QLatin1String(kTemplateMarkerKey)) == QLatin1String(kTemplateMarker);
    out << "  marker: " << (marked ? "ours" : "missing or foreign") << '\n';

    const QString theme = ini.value(section, QStringLiteral("mbzt"));
    out << "  theme (mbzt): " << (theme.isEmpty() ? QStringLiteral("(none)") : theme) << '\n';
    const QString orientations = ini.value(section, QStringLiteral("szhz"));
    const QString mark = TemplateMark(orientations);
    out << "  classification: " << (mark.isEmpty() ? QStringLiteral("(none)") : mark) << '\n';

    // The four lists run in parallel: entry k of each belongs to slot k. The orientation list
    // decides how many slot rows are printed.
    const QStringList kinds = SplitBarList(orientations);
    const QStringList widths = SplitBarList(ini.value(section, QStringLiteral("xpkd")));
    const QStringList heights = SplitBarList(ini.value(section, QStringLiteral("xpgd")));
    const QStringList names = SplitBarList(ini.value(section, QStringLiteral("xpjpgmc")));
    // An entry that is none of these three words still counts as a slot, so the three numbers can
    // add up to less than the total.
    const int heng = kinds.count(QStringLiteral("heng"));
    const int shu = kinds.count(QStringLiteral("shu"));
    const int either = kinds.count(QStringLiteral("shuheng"));
    out << "  slots: " << kinds.size() << " (heng " << heng << ", shu " << shu << ", shuheng " << either << ")\n";
    // The other lists may be shorter than kinds, so they are read with value(), which supplies a
    // default instead of running out of range. With kinds heng and shu but a single width and
    // height, slot 2 prints "? x ? shu" and no name.
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        out << "    slot " << k + 1 << ": " << widths.value(k, QStringLiteral("?")) << " x "
            << heights.value(k, QStringLiteral("?")) << ' ' << kinds[k] << ' ' << names.value(k) << '\n';
    }
    // toInt gives 0 for empty or non-numeric text, so the warning then shows xpsl = 0. Surplus
    // entries in a longer list have no row above and are noticed only through this comparison.
    const int photos = ini.value(section, QStringLiteral("xpsl")).toInt();
    if (photos != kinds.size() || photos != widths.size() || photos != heights.size() || photos != names.size())
        out << "  warning: the slot lists do not all have xpsl = " << photos << " elements\n";
}

void describeMovie(const QByteArray &payload, QTextStream &out)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    // The kind was chosen from the first non-blank character alone, so this is where JSON that
    // breaks after its opening brace is found out: fromJson then gives a null document.
    if (!document.isObject())
        throw ToolFailure{QStringLiteral("not a movie (%1)").arg(parseError.errorString())};
    const QJsonObject root = document.object();
    // The length is the distance from in point to out point, so ip 10 and op 85 give 75 frames.
    // Both are read as doubles because they may be fractional, and the difference is rounded.
    const double in = root.value(QStringLiteral("ip")).toDouble();
    const double end = root.value(QStringLiteral("op")).toDouble();
    out << "movie\n";
    out << "  frames: " << qRound(end - in) << '\n';
    out << "  frame rate: " << root.value(QStringLiteral("fr")).toDouble() << '\n';
    out << "  size: " << root.value(QStringLiteral("w")).toInt() << " x " << root.value(QStringLiteral("h")).toInt() << '\n';
    out << "  marker: " << (carriesTemplateMarker(root) ? "ours" : "missing or foreign") << '\n';
    out << "  layers: " << root.value(QStringLiteral("layers")).toArray().size() << '\n';
    const QString theme = root.value(QStringLiteral("meta")).toObject().value(QStringLiteral("k")).toString();
    if (!theme.isEmpty())
        out << "  theme: " << theme << '\n';
    const QJsonArray assets = root.value(QStringLiteral("assets")).toArray();
    out << "  pictures:\n";
    for (const QJsonValue &value : assets) {
        const QJsonObject asset = value.toObject();
        // Lottie keeps precompositions in the same array as pictures; those have layers instead of
        // a file name in "p" and are skipped.
        if (!asset.contains(QStringLiteral("p")))
            continue;
        out << "    " << asset.value(QStringLiteral("id")).toString() << ": " << asset.value(QStringLiteral("u")).toString()
            << asset.value(QStringLiteral("p")).toString() << " in " << asset.value(QStringLiteral("w")).toInt() << " x "
            << asset.value(QStringLiteral("h")).toInt();
        // A missing or different "fit" value adds no remark to the picture line.
        const QString fit = asset.value(QStringLiteral("fit")).toString();
        out << (fit == QLatin1String("cover")   ? " (cut to the box)"
                : fit == QLatin1String("frame") ? " (the box takes the picture's shape)"
                                                : "")
            << '\n';
    }
}

}  // namespace

void infoCommand(const QString &path, QTextStream &out)
{
    const TemplateSource source = readTemplateSource(path);
    out << path << (source.wasPackage ? " (package)" : " (plain file)") << ": ";
    try {
        if (source.kind == TemplateSource::Kind::Movie)
            describeMovie(source.payload, out);
        else
            describeParameters(source.payload, out);
    } catch (const ToolFailure &failure) {
        // The describers know only the payload, so the path is put in front here; the exit code is
        // passed on unchanged.
        throw ToolFailure{path + QStringLiteral(": ") + failure.message, failure.exitCode};
    }
}

}  // namespace album::tool
