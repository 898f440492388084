#pragma once

#include <QString>

namespace album {

class Project;
class WorkingPaths;

// Moves instance folder "tp_wjj_" + n aside to n + "_tp_wjj_" + n, so that
// renumbering never renames onto an existing folder. A missing folder is
// skipped.
void StageInstanceFolder(const WorkingPaths &paths, const QString &n);

// Numbers the staged instances 1..K in the order in which the photo table
// first uses them: renames each staged folder to "tp_wjj_" + new number and
// its movie to "w_j_" + new number, and rewrites the rows' instance column.
// Photos that shared an instance still share it. Returns K.
int RenumberStagedInstances(Project &project);

// Stages the folder of every instance in the photo table, then renumbers.
// Returns the number of instances K.
int CompactTemplateFolders(Project &project);

}  // namespace album
