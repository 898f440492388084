#include "core/project/PhotoFaces.h"

namespace album {

QList<int> FaceNumbers(const QList<QRect> &faces)
{
    QList<int> numbers;
    for (const QRect &face : faces)
        numbers << face.x() << face.y() << face.width() << face.height();
    return numbers;
}

QList<QRect> FacesFromNumbers(const QList<int> &numbers)
{
    QList<QRect> faces;
    if (numbers.size() % 4 != 0)
        return faces;
    for (qsizetype i = 0; i + 3 < numbers.size(); i += 4) {
        const QRect face(numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]);
        if (face.width() > 0 && face.height() > 0 && face.x() >= 0 && face.y() >= 0)
            faces << face;
    }
    return faces;
}

}  // namespace album
