/*
 * Builds small Lottie movies as JSON, along with pictures to put in them and a colour check for
 * the result. The asset and layer helpers return JSON objects that a caller collects in a
 * MovieSpec; movieJson wraps them in the movie's root object, movieText turns that into text with
 * a fixed key order, and writeMovie saves it.
 */
#include "PlayerTestMovies.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QPainter>
#include <QStringList>

#include <cstdlib>

namespace album::test {

namespace {

// In Lottie, "a" set to 0 marks a property that isn't animated, with its value directly in "k".
QJsonObject still(const QJsonValue &value)
{
    return QJsonObject{{"a", 0}, {"k", value}};
}

// Lottie colours run from 0 to 1, so opaque red becomes [1, 0, 0, 1].
QJsonArray colourValue(QColor colour)
{
    return QJsonArray{colour.redF(), colour.greenF(), colour.blueF(), 1.0};
}

// Full opacity, no rotation and 100 percent scale. With the anchor at the origin, x and y say
// where the layer's own top-left corner goes.
QJsonObject transform(int x, int y)
{
    return QJsonObject{{"o", still(100)},
                       {"r", still(0)},
                       {"p", still(QJsonArray{x, y, 0})},
                       {"a", still(QJsonArray{0, 0, 0})},
                       {"s", still(QJsonArray{100, 100, 100})}};
}

}  // namespace

QJsonObject movieJson(const MovieSpec &spec)
{
    // "op" is the first frame no longer shown: 50 frames starting at 10 give "ip" 10 and "op" 60,
    // so the last one is 59.
    QJsonObject root{{"v", "5.7.4"},
                     {"fr", 25},
                     {"ip", spec.firstFrame},
                     {"op", spec.firstFrame + spec.frames},
                     {"w", spec.width},
                     {"h", spec.height},
                     {"ddd", 0},
                     {"assets", spec.assets},
                     {"layers", spec.layers}};
    // A movie without variables has no "vars" key at all, rather than an empty one.
    if (!spec.vars.isEmpty())
        root.insert("vars", spec.vars);
    return root;
}

namespace {

// Writes JSON as Bodymovin does in the one respect the renderer cares about:
// an object's "ty" comes first.
QByteArray bodymovinJson(const QJsonValue &value)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // QJsonObject hands out its keys sorted, which would put "ty" behind "ks" or "shapes".
        // QJsonDocument would write that order, so objects and arrays are put together by hand
        // here.
        QStringList keys = object.keys();
        if (keys.removeOne("ty"))
            keys.prepend("ty");
        QByteArray text = "{";
        for (const QString &key : keys) {
            // A size of 1 means only the opening bracket is there, so the first entry gets no
            // comma.
            if (text.size() > 1)
                text += ',';
            // The key goes through the lone-value branch below, which quotes and escapes it.
            text += bodymovinJson(QJsonValue(key)) + ':' + bodymovinJson(object.value(key));
        }
        return text + '}';
    }
    if (value.isArray()) {
        QByteArray text = "[";
        for (const QJsonValue &element : value.toArray()) {
            if (text.size() > 1)
                text += ',';
            text += bodymovinJson(element);
        }
        return text + ']';
    }
    // A lone value: let the JSON writer quote it.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // The value was wrapped in an array because a JSON document needs an array or object at the
    // top; this cuts the two brackets off again.
    return wrapped.mid(1, wrapped.size() - 2);
}

}  // namespace

QByteArray movieText(const MovieSpec &spec)
{
    return bodymovinJson(movieJson(spec));
}

void writeMovie(const QString &path, const MovieSpec &spec)
{
    writeFile(path, movieText(spec));
}

QJsonObject imageAsset(const QString &id, const QString &folder, const QString &file, int w, int h)
{
    // "u" and "p" are the folder and file name of the picture, and "e" set to 0 says that it isn't
    // embedded in the JSON.
    return QJsonObject{{"id", id}, {"w", w}, {"h", h}, {"u", folder}, {"p", file}, {"e", 0}};
}

QJsonObject imageLayer(int index, const QString &refId, int x, int y, int frames)
{
    // Type 2 is an image layer, and "refId" must equal the "id" of an asset in the same movie. The
    // layer's range runs up to frame 10000, independent of the movie's length.
    return QJsonObject{{"ddd", 0}, {"ind", index}, {"ty", 2},      {"refId", refId}, {"ks", transform(x, y)},
                       {"ip", 0},  {"op", 10000},  {"st", 0},      {"bm", 0}};
}

// The colour starts as `from` on firstFrame and reaches `to` on the last of `frames` frames: 25
// frames from 0 put the keyframes at 0 and 24. At least two frames are needed to keep the
// keyframes apart.
QJsonObject rectangleLayer(int index, QRect rect, QColor from, QColor to, int frames, int firstFrame)
{
    // Handles at (0, 0) and (1, 1) lie on the diagonal, so the colour changes evenly: halfway
    // between the keyframes it is an equal mix.
    const QJsonObject easing{{"x", QJsonArray{1}}, {"y", QJsonArray{1}}};
    const QJsonObject easingOut{{"x", QJsonArray{0}}, {"y", QJsonArray{0}}};
    const QJsonObject colour{
        {"a", 1},
        {"k", QJsonArray{QJsonObject{{"t", firstFrame}, {"s", colourValue(from)}, {"i", easing}, {"o", easingOut}},
                         QJsonObject{{"t", firstFrame + frames - 1}, {"s", colourValue(to)}}}}};
    // A Lottie rectangle is placed by its centre. Half its size puts its corner at the layer's
    // origin, which the transform then moves to the rectangle's position. The fill comes after the
    // shape it paints.
    const QJsonArray shapes{
        QJsonObject{{"ty", "rc"},
                    {"d", 1},
                    {"s", still(QJsonArray{rect.width(), rect.height()})},
                    {"p", still(QJsonArray{rect.width() / 2.0, rect.height() / 2.0})},
                    {"r", still(0)}},
        QJsonObject{{"ty", "fl"}, {"c", colour}, {"o", still(100)}, {"r", 1}}};
    return QJsonObject{{"ddd", 0},
                       {"ind", index},
                       {"ty", 4},
                       {"ks", transform(rect.x(), rect.y())},
                       {"shapes", shapes},
                       {"ip", 0},
                       {"op", 10000},
                       {"st", 0},
                       {"bm", 0}};
}

QImage twoColourPicture(QSize size, QColor left, QColor right)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), left);
    // The right part takes what the halving leaves over: a width of 5 splits into 2 and 3, with no
    // column unpainted.
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), right);
    return picture;
}

QByteArray pictureBytes(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 keeps the colours close to the original when the format is a lossy one.
    picture.save(&buffer, format, 100);
    return bytes;
}

// Alpha counts as well, so transparent black doesn't pass for opaque black.
bool sameColour(QColor actual, QColor expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance &&
           std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

}  // namespace album::test
