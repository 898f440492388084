/*
 * Flattens face boxes into one list of numbers and rebuilds them, refusing the whole list over one
 * malformed number but dropping a box without area on its own.
 */
#include "core/project/album_file/SavedFaces.h"

#include "core/project/PhotoFaces.h"

#include <cmath>

namespace album {

QJsonArray SavedFaces(const QList<QRect> &faces)
{
    QJsonArray numbers;
    for (const QRect &face : faces)
        numbers << face.x() << face.y() << face.width() << face.height();
    return numbers;
}

std::optional<QList<QRect>> RestoredFaces(const QJsonValue &saved)
{
    if (!saved.isArray())
        return std::nullopt;
    const QJsonArray numbers = saved.toArray();
    if (numbers.size() % 4 != 0)
        return std::nullopt;
    QList<int> values;
    for (const QJsonValue &number : numbers) {
        const double value = number.toDouble(-1.0);
        // The upper bound keeps the cast to int in range; 12.5, -3 or a string refuses the whole
        // list.
        if (!number.isDouble() || value != std::floor(value) || value < 0 || value > 1e6)
            return std::nullopt;
        values << int(value);
    }
    QList<QRect> faces;
    // The cap counts kept boxes, so a box of zero width uses up no place.
    for (qsizetype i = 0; i + 3 < values.size() && faces.size() < PhotoFaces::kMostFaces; i += 4) {
        const QRect face(values[i], values[i + 1], values[i + 2], values[i + 3]);
        if (!face.isEmpty())
            faces << face;
    }
    return faces;
}

}  // namespace album
