#pragma once

#include <QPoint>
#include <QVector>

namespace album {

// How near a dropped cell must come to another cell to exchange with it:
// strictly less than this in both directions.
inline constexpr int kDropReach = 50;

// The cell that cell `dragged`, dropped with its top left at `dropped`,
// exchanges its photo with: the first other cell whose left and top both lie
// strictly within 50 pixels of the dropped cell's; -1 when there is none.
// `cells` are the home positions of all cells.
int DropPartner(QPoint dropped, const QVector<QPoint> &cells, int dragged);

}  // namespace album
