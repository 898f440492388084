/*
 * Checks a movie's JSON, lists the pictures it takes from files, and later produces the JSON with
 * picture data put in their place. Parsing keeps both the original bytes and the parsed tree,
 * because the later step reads an asset's members from the tree and its place from the text. The
 * data URIs run parallel to the list of pictures, and a picture's index leads to its asset. If no
 * box changes and no finer picture is used, only the picture assets are replaced inside the
 * original text; otherwise the whole movie is taken apart and written anew. An empty result means
 * failure.
 */
#include "core/render/player/MovieDocument.h"

#include "core/render/player/JsonSpans.h"
#include "core/render/player/OrderedJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace album {

namespace {

bool isEmbeddedData(const QString &file)
{
    // URI schemes ignore case, so "DATA:" counts as well.
    return file.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

QString variableText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        // Whole numbers read as integers ("42", not "42.0"); beyond 2^53 every
        // double is whole and most are beyond qint64, so they keep their own form.
        const double number = value.toDouble();
        if (std::abs(number) <= 9007199254740992.0 && number == std::trunc(number))
            return QString::number(static_cast<qint64>(number));
        // Qt writes six significant digits here: 0.5 gives "0.5", 3.14159265 gives "3.14159" and
        // 1e20 gives "1e+20".
        return QString::number(number);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, arrays and objects give an empty text; the variable is still listed under its name.
    default:
        return QString();
    }
}

}  // namespace

// Fills `document` only on success: the result is built aside and moved in at the end, so a failed
// parse leaves the caller's document as it was.
bool parseMovieDocument(const QByteArray &bytes, MovieDocument &document, QString &error)
{
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("not a Lottie movie (JSON error at byte %1: %2)")
                    .arg(parseError.offset)
                    .arg(parseError.errorString());
        return false;
    }
    if (!json.isObject()) {
        error = QStringLiteral("not a Lottie movie (the JSON is not an object)");
        return false;
    }
    const QJsonObject root = json.object();
    if (!root.value(QLatin1String("layers")).isArray()) {
        error = QStringLiteral("not a Lottie movie (no \"layers\")");
        return false;
    }
    // A missing member, or one that is not a number, reads as 0 and is refused by the same
    // comparison.
    if (root.value(QLatin1String("w")).toDouble() <= 0 || root.value(QLatin1String("h")).toDouble() <= 0) {
        error = QStringLiteral("not a Lottie movie (no width and height)");
        return false;
    }
    // A missing "ip" counts as 0. With "ip" 10 and "op" 10.5 the difference is 0.5, less than one
    // frame, and the movie is refused.
    if (root.value(QLatin1String("op")).toDouble() - root.value(QLatin1String("ip")).toDouble() < 1) {
        error = QStringLiteral("not a Lottie movie (no frames between \"ip\" and \"op\")");
        return false;
    }
    if (root.value(QLatin1String("fr")).toDouble() <= 0) {
        error = QStringLiteral("not a Lottie movie (no frame rate)");
        return false;
    }

    // Counted in the raw text, because the parsed tree keeps a single value for a repeated key and
    // no longer shows the repetition. The tree and the text could otherwise mean different lists.
    if (topLevelKeyCount(bytes, QStringLiteral("assets")) > 1) {
        error = QStringLiteral("the movie holds more than one \"assets\" list");
        return false;
    }

    MovieDocument result;
    result.text = bytes;
    result.root = root;
    const QJsonArray assets = root.value(QLatin1String("assets")).toArray();
    for (qsizetype i = 0; i < assets.size(); ++i) {
        const QJsonObject asset = assets.at(i).toObject();
        // Pre-compositions carry layers; image assets carry a file.
        if (!asset.contains(QLatin1String("p")))
            continue;
        const QString file = asset.value(QLatin1String("p")).toString();
        if (isEmbeddedData(file))
            continue;
        // Such an asset would be claimed both by the picture replacement and by the rewriting of
        // layers. The message counts assets from 1.
        if (asset.contains(QLatin1String("layers"))) {
            error = QStringLiteral("asset %1 is both a composition and a picture").arg(i + 1);
            return false;
        }
        MovieImageAsset picture;
        // The position in the whole "assets" list, with compositions and embedded pictures
        // counted: after one leading composition the first picture has index 1.
        picture.index = i;
        picture.id = asset.value(QLatin1String("id")).toString();
        picture.folder = asset.value(QLatin1String("u")).toString();
        picture.file = file;
        // toInt gives 0 for a missing member and for a number that is not whole, so a width of
        // 1920.5 leaves the box invalid, as a missing one does.
        const int w = asset.value(QLatin1String("w")).toInt();
        const int h = asset.value(QLatin1String("h")).toInt();
        picture.box = (w > 0 && h > 0) ? QSize(w, h) : QSize();
        picture.fit = pictureFitModeOf(asset.value(QLatin1String("fit")).toString());
        result.pictures.append(picture);
    }
    const QJsonObject vars = root.value(QLatin1String("vars")).toObject();
    for (auto it = vars.begin(); it != vars.end(); ++it)
        result.variables.insert(it.key(), variableText(it.value()));
    document = std::move(result);
    return true;
}

namespace {

// The movie taken apart and written anew, for boxes that changed.
QByteArray rewrittenMovieJson(const MovieDocument &document, const QList<QByteArray> &dataUris,
                              const QList<SlotBoxChange> &boxChanges, const QList<FinePicture> &fine)
{
    std::optional<OrderedJson> movie = OrderedJson::parse(document.text);
    if (!movie || !adaptSlotBoxes(*movie, boxChanges))
        return {};
    OrderedJson *assets = movie->member(QStringLiteral("assets"));
    // The indexes come from the parsed tree, so both views must hold equally many assets before an
    // index is used on this one.
    if (!assets || assets->items().size() != document.root.value(QLatin1String("assets")).toArray().size())
        return {};
    for (qsizetype i = 0; i < document.pictures.size(); ++i) {
        OrderedJson &asset = assets->items()[document.pictures.at(i).index];
        // In Lottie, "e" set to 1 marks an embedded picture: "p" then holds the data itself and no
        // folder is needed in "u".
        asset.setMember(QStringLiteral("u"), OrderedJson::string(QString()));
        asset.setMember(QStringLiteral("p"), OrderedJson::string(QString::fromLatin1(dataUris.at(i))));
        asset.setMember(QStringLiteral("e"), OrderedJson::number(1));
    }
    // Last: it adds assets after those of the movie.
    if (!drawFinePictures(*movie, fine))
        return {};
    return movie->toJson();
}

}  // namespace

QByteArray renderableMovieJson(const MovieDocument &document, const QList<QByteArray> &dataUris,
                               const QList<SlotBoxChange> &boxChanges, const QList<FinePicture> &fine)
{
    // Without pictures from files the text goes back untouched, whatever the other arguments hold.
    if (document.pictures.isEmpty())
        return document.text;
    // URIs and pictures are paired by position alone, so lists of different lengths cannot be
    // matched.
    if (dataUris.size() != document.pictures.size())
        return {};
    if (!boxChanges.isEmpty() || !fine.isEmpty())
        return rewrittenMovieJson(document, dataUris, boxChanges, fine);
    // The spans say where each asset sits in the text, while the tree supplies its members; equal
    // counts are required because one index serves both.
    const std::optional<QList<JsonSpan>> spans = topLevelArrayElements(document.text, QStringLiteral("assets"));
    const QJsonArray assets = document.root.value(QLatin1String("assets")).toArray();
    if (!spans || spans->size() != assets.size() || dataUris.size() != document.pictures.size())
        return {};

    QByteArray json;
    // A rough first size that only saves reallocations; the text grows past it when the picture
    // data is larger.
    json.reserve(document.text.size() + dataUris.size() * 1024);
    // Where the part of the original not yet carried over begins. The pictures were listed in
    // asset order, so the spans move forward only. With one picture at [20, 50) in 100 bytes,
    // bytes 0 to 19 are copied, then the new asset, then bytes 50 to 99.
    qsizetype copied = 0;
    for (qsizetype i = 0; i < document.pictures.size(); ++i) {
        const MovieImageAsset &picture = document.pictures.at(i);
        const JsonSpan span = spans->at(picture.index);
        // A changed copy of the asset that keeps its other members. Qt writes object keys sorted,
        // so the order inside this one object may change, while the text around it keeps its own.
        QJsonObject asset = assets.at(picture.index).toObject();
        asset.insert(QLatin1String("u"), QString());
        asset.insert(QLatin1String("p"), QString::fromLatin1(dataUris.at(i)));
        asset.insert(QLatin1String("e"), 1);
        json.append(document.text.mid(copied, span.begin - copied));
        json.append(QJsonDocument(asset).toJson(QJsonDocument::Compact));
        copied = span.end;
    }
    // The rest after the last picture's asset, including the end of the "assets" list and whatever
    // follows it.
    json.append(document.text.mid(copied));
    return json;
}

}  // namespace album
