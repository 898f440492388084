/*
 * Deletes several photos by running DeletePhoto() on one row at a time and tallying each as
 * removed or kept. The row list is settled against the table's row count before the first
 * deletion, so it must run from last to first to stay valid as the table shrinks.
 */
#include "core/photos/deletion/PhotoRowsDeletion.h"

#include "core/photos/deletion/PhotoDeletion.h"
#include "core/project/Project.h"

#include <algorithm>

namespace album {

QList<int> PhotoRowsLastFirst(QList<int> selectedRows, int rowCount)
{
    selectedRows.erase(std::remove_if(selectedRows.begin(), selectedRows.end(),
                                      [rowCount](int row) { return row < 0 || row >= rowCount; }),
                       selectedRows.end());
    // Sorting has to come before std::unique, which drops only neighbouring duplicates: {1, 4, 1,
    // 7} in a table of 5 rows becomes {4, 1}.
    std::sort(selectedRows.begin(), selectedRows.end(), std::greater<int>());
    selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
    return selectedRows;
}

PhotoRowsDeletion DeletePhotoRows(Project &project, const QList<int> &selectedRows, const PhotoRefillStep &refill)
{
    PhotoRowsDeletion outcome;
    for (const int row : PhotoRowsLastFirst(selectedRows, project.PhotoTable.rowCount())) {
        bool gone = false;
        switch (DeletePhoto(project, row)) {
        case DeleteResult::Removed:
            gone = true;
            break;
        case DeleteResult::NeedsRefill:
            // An empty `refill` counts the photo as kept.
            gone = refill && refill(row);
            break;
        case DeleteResult::NotDeleted:
            break;
        }
        ++(gone ? outcome.removed : outcome.kept);
    }
    return outcome;
}

}  // namespace album
