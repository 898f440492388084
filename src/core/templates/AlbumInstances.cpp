/*
 * Groups the rows of the photo table by instance number and works out what each slot of an
 * instance shows. Template data comes from the instance's first table row; the rows are then
 * sorted by slot and assigned, and slots left over get an orientation from the template's slot
 * word or the slot picture on disk. Nothing is cached here, so FindInstance() builds the whole
 * list to pick one entry.
 */
#include "core/templates/AlbumInstances.h"

#include "core/image/JpegInfo.h"
#include "core/image/PictureError.h"
#include "core/templates/BarList.h"
#include "core/project/StoredWords.h"
#include "core/project/Project.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <map>

namespace album {

namespace {

// What a slot without a photo row of its own shows: what its template's slot
// word allows, or the shape of the slot picture when either would do.
QString orphanOrientation(const Project &project, int instance, int slot, const QString &slotWord)
{
    if (slotWord == QLatin1String("heng"))
        return kStoredLandscapePhoto;
    if (slotWord == QLatin1String("shu"))
        return kStoredPortraitPhoto;
    const QString picture = project.paths().instanceFolder(instance) + QStringLiteral("picture_")
                            + QString::number(slot) + project.settings.Edit_kuozhanming_3;
    if (!QFileInfo::exists(picture))
        return QString();
    // A square picture counts as landscape. One that cannot be read leaves the orientation empty
    // instead of failing the whole list.
    try {
        const QSize size = ReadJpegInfo(picture).displayedSize();
        return size.width() >= size.height() ? kStoredLandscapePhoto : kStoredPortraitPhoto;
    } catch (const PictureError &) {
        return QString();
    }
}

}  // namespace

int SlotOfPictureName(const QString &name)
{
    const QString prefix = QStringLiteral("picture_");
    if (!name.startsWith(prefix))
        return 0;
    // The whole rest of the name must be a number: "picture_12" gives 12, while "picture_0" and
    // "picture_3.jpg" give 0.
    bool numeric = false;
    const int k = name.mid(prefix.size()).toInt(&numeric);
    return numeric && k >= 1 ? k : 0;
}

int TemplateRowOfNumber(const Table &templateTable, const QString &number)
{
    // Blank numbers are turned away before the search, so a blank cell in the table cannot pass
    // for a match.
    if (number.trimmed().isEmpty())
        return -1;
    return templateTable.findRow(TemplateCol::Number, number.trimmed());
}

QList<TemplateInstance> AlbumInstances(const Project &project)
{
    const Table &photos = project.PhotoTable;
    // Rows by instance number, in table order.
    std::map<int, QList<int>> rowsOf;
    for (int r = 0; r < photos.rowCount(); ++r) {
        bool numeric = false;
        // Rows without a whole number of at least 1 here belong to no instance and are left out.
        const int n = photos.cell(r, PhotoCol::InstanceFolder).toInt(&numeric);
        if (numeric && n >= 1)
            rowsOf[n].append(r);
    }

    QList<TemplateInstance> instances;
    for (auto &[number, rows] : rowsOf) {
        TemplateInstance instance;
        instance.number = number;
        // Taken before the sort below, so the template data comes from the row standing first in
        // the table, not from the one with the lowest slot.
        const QStringList &first = photos.row(rows.first());
        instance.templateNumber = first[PhotoCol::TemplateNumber];
        instance.templateRow = TemplateRowOfNumber(project.TemplateTable, instance.templateNumber);

        // Photos in slot order; a row without a slot name goes after the others.
        std::stable_sort(rows.begin(), rows.end(), [&photos](int a, int b) {
            const int ka = SlotOfPictureName(photos.cell(a, PhotoCol::SlotPicture));
            const int kb = SlotOfPictureName(photos.cell(b, PhotoCol::SlotPicture));
            return (ka == 0 ? INT_MAX : ka) < (kb == 0 ? INT_MAX : kb);
        });
        instance.photoRows = rows;

        // A template count of 2 with a row naming "picture_3" gives three slots. Without this
        // widening, the index k - 1 below would run past the list.
        int slotCount = std::max(0, first[PhotoCol::TemplatePhotoCount].toInt());
        for (int r : rows)
            slotCount = std::max(slotCount, SlotOfPictureName(photos.cell(r, PhotoCol::SlotPicture)));
        instance.slotList.resize(slotCount);
        const QStringList slotWords = SplitBarList(first[PhotoCol::TemplateOrientations]);
        for (int r : rows) {
            const int k = SlotOfPictureName(photos.cell(r, PhotoCol::SlotPicture));
            // When two rows claim one slot, the earlier table row keeps it, thanks to the stable
            // sort; the other stays in photoRows only.
            if (k >= 1 && instance.slotList[k - 1].photoRow < 0)
                instance.slotList[k - 1] = {r, photos.cell(r, PhotoCol::Orientation)};
        }
        for (int k = 1; k <= slotCount; ++k) {
            InstanceSlot &slot = instance.slotList[k - 1];
            if (slot.photoRow < 0)
                slot.orientation = orphanOrientation(project, number, k, slotWords.value(k - 1));
        }
        instances.append(instance);
    }
    return instances;
}

std::optional<TemplateInstance> FindInstance(const Project &project, int number)
{
    for (const TemplateInstance &instance : AlbumInstances(project)) {
        if (instance.number == number)
            return instance;
    }
    return std::nullopt;
}

QString InstancePhotoNames(const Project &project, const TemplateInstance &instance)
{
    QStringList names;
    for (int r : instance.photoRows)
        names.append(project.PhotoTable.cell(r, PhotoCol::FileName));
    return names.join(QStringLiteral("、"));
}

}  // namespace album
