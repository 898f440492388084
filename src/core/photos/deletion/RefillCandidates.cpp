/*
 * Finds the photos that may refill a deleted photo's slot and draws one of them at random.
 */
#include "core/photos/deletion/RefillCandidates.h"

#include "core/project/Project.h"

#include <algorithm>

namespace album {

QList<int> RefillCandidates(const Project &project, int deletedRow)
{
    const Table &photos = project.PhotoTable;
    if (deletedRow < 0 || deletedRow >= photos.rowCount())
        return {};
    const QString orientation = photos.cell(deletedRow, PhotoCol::Orientation);
    QList<int> rows;
    // Stopping at the shorter table keeps each returned row valid in both the photo table and the
    // photo list.
    const int listed = std::min(photos.rowCount(), project.PhotoList.rowCount());
    for (int r = 0; r < listed; ++r) {
        if (photos.cell(r, PhotoCol::Orientation) == orientation)
            rows.append(r);
    }
    return rows;
}

int DrawRefillPhoto(const QList<int> &candidates, int deletedRow, const RandomIndex &random)
{
    QList<int> others = candidates;
    others.removeAll(deletedRow);
    if (others.isEmpty())
        return candidates.isEmpty() ? -1 : candidates.first();
    // `random` must return an index below the count it is given. Candidates 0, 2, 5 with row 2
    // deleted leave 0 and 5, so a draw of 1 gives row 5.
    return others[random(int(others.size()))];
}

}  // namespace album
