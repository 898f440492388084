#pragma once

#include "core/templates/RandomIndex.h"

#include <QList>

namespace album {

class Project;

// The photo-list rows (from 0) a deleted photo's slot can be refilled from:
// every photo of the same orientation as the photo of photo-table row
// `deletedRow`, that photo included. Empty for a row that does not exist.
QList<int> RefillCandidates(const Project &project, int deletedRow);

// Draws the photo of a random refill from `candidates`: any of them but the
// deleted photo itself, unless it is the only one. -1 when there is none.
int DrawRefillPhoto(const QList<int> &candidates, int deletedRow, const RandomIndex &random);

}  // namespace album
