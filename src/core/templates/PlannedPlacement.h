#pragma once

#include "core/templates/PhotoMatching.h"
#include "core/templates/RandomIndex.h"

#include <QList>
#include <QString>

#include <functional>

namespace album {

class Project;
class Table;

// Where a saved album had a photo: the number of its template instance, the
// template package the instance shows, and the photo's slot in it.
struct PlannedPlacement {
    int instance = 0;
    QString templateLocation;  // as the library lists the package
    int slot = 1;
    QString tag;  // the placement tag the matching gave it

    bool operator==(const PlannedPlacement &other) const = default;
};

// The notice for photos whose saved template cannot be used here (not
// installed, or the plan names an instance or slot no album has).
QString ReplacedTemplatesMessage(const QStringList &files);

// Places batch row r as plan[r] says when its template is installed (found
// in the landscape, portrait or mixed list) and has that slot, the instance
// is none the album has yet, and the plan gives that instance no other
// template and that slot no other photo; appends
// the placed rows to the photo table in batch order; the instance counter
// ends at the highest instance used. The other rows are matched as any
// import matches them (with `random`, after the planned ones) and named in a
// notice of the report.
MatchReport PlacePhotosAsPlanned(Project &project, Table &batch, const QList<PlannedPlacement> &plan,
                                 const RandomIndex &random, const std::function<void()> &progress = {});

}  // namespace album
