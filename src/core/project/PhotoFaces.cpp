/*
 * Stores a photo's face boxes; a list longer than kMostFaces is cut down by ranking indexes by
 * area.
 */
#include "core/project/PhotoFaces.h"

#include <algorithm>

namespace album {

void PhotoFaces::set(const QString &file, const QList<QRect> &faces)
{
    if (faces.size() <= kMostFaces) {
        m_faces.insert(file, faces);
        return;
    }
    // The largest ones, then back in their order.
    QList<qsizetype> order(faces.size());
    for (qsizetype i = 0; i < faces.size(); ++i)
        order[i] = i;
    const auto area = [&](qsizetype i) { return qint64(faces[i].width()) * faces[i].height(); };
    // Stable, so of equal areas the earlier face wins: of 65 equal boxes, index 64 is the one
    // dropped.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return area(a) > area(b); });
    order.resize(kMostFaces);
    std::sort(order.begin(), order.end());
    QList<QRect> kept;
    for (qsizetype i : order)
        kept << faces[i];
    m_faces.insert(file, kept);
}

}  // namespace album
