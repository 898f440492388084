#pragma once

#include "core/templates/RandomIndex.h"

#include <QString>

#include <functional>

namespace album {

class Project;
class Notifier;
class Table;

// What one matching did.
struct MatchReport {
    int appended = 0;   // batch rows placed and appended to the photo table
    int unplaced = 0;   // rows for which no template could be drawn
    QStringList notices;  // what the user is told once the work is done
};

// Writes the template columns of slot `slot` (from 1) of `candidate` (a row
// of an orientation or candidate list) into batch row `row`, for template
// instance `instance` with placement tag `tag`.
void WriteTemplateColumns(Table &batch, int row, const QStringList &candidate, int instance, const QString &tag,
                          int slot);
// Appends a placed batch row to the photo table, its pictures still to make.
void AppendPlacedPhoto(Project &project, const QStringList &batchRow);

// The notice for photos that found no template.
QString UnplacedPhotosMessage(int count);

// Assigns every row of `batch` (the import work list) to a template
// instance drawn at random from the landscape or portrait template list,
// writes the template columns into the batch rows and appends the placed
// rows to the photo table. Rows for which the candidate or fallback list is
// empty stay unplaced, are not appended, and are counted in one notice
// (in the report; the caller shows it when its work is done).
// `progress` is called once per batch row.
MatchReport MatchPhotos(Project &project, Table &batch, const RandomIndex &random,
                        const std::function<void()> &progress = {});

}  // namespace album
