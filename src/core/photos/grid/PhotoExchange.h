#pragma once

namespace album {

class Project;

// Exchanges the places of the photos of photo-table rows `a` and `b` (from
// 0) in the album order, as dropping one grid cell onto another does. Both
// rows of the photo table and of the photo list change places whole; each
// photo keeps its template instance, slot and slot picture. Then the working
// files follow the new order:
// - the instances are numbered again in the order the photo table first uses
//   them: every instance folder 1..counter is moved aside and takes its new
//   number, its movie with it (the slot pictures stay in their folders);
// - every grid thumbnail is moved aside and renamed after its photo's new row;
// and the rows of both tables are numbered 1..n. Files that are missing are
// skipped. Returns false, changing nothing, unless both rows exist and differ.
bool ExchangePhotos(Project &project, int a, int b);

}  // namespace album
