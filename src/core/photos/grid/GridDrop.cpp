/*
 * Finds the cell a dropped cell exchanges with by comparing top left corners; the first match in
 * cell order wins, not the nearest.
 */
#include "core/photos/grid/GridDrop.h"

#include <cstdlib>

namespace album {

int DropPartner(QPoint dropped, const QVector<QPoint> &cells, int dragged)
{
    for (int j = 0; j < cells.size(); ++j) {
        if (j == dragged)
            continue;
        if (std::abs(dropped.x() - cells[j].x()) < kDropReach && std::abs(dropped.y() - cells[j].y()) < kDropReach)
            return j;
    }
    return -1;
}

}  // namespace album
