#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace album {

// Where a piece of JSON text sits inside the whole: [begin, end) in bytes.
struct JsonSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The elements of the array that the top-level object of `json` holds under
// `key`, as spans of the original text. Nothing when the text is not a JSON
// object, when the key is missing or not an array, or when the key occurs
// more than once (a reader might take either copy).
//
// The renderer reads object keys in their written order, so a movie must be
// changed in place rather than written out anew.
std::optional<QList<JsonSpan>> topLevelArrayElements(const QByteArray &json, const QString &key);

// How often the top-level object of `json` holds `key`; -1 when the text is
// not a JSON object.
int topLevelKeyCount(const QByteArray &json, const QString &key);

}  // namespace album
