#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace album {

class Project;
class Table;

// One photo slot of a template instance and the photo it shows.
struct InstanceSlot {
    // The photo-table row whose photo fills the slot; -1 when the slot shows a
    // photo of the album that belongs to another instance (a photo deleted
    // from a shared instance was replaced by it) and only the slot picture
    // knows it.
    int photoRow = -1;
    // "heng_zhao" or "shu_zhao"; empty when nothing tells.
    QString orientation;
};

// One template instance of the album: one use of a template, with its own
// numbered folder, showing one or more photos.
struct TemplateInstance {
    int number = 0;          // N of the folder "tp_wjj_" + N
    QString templateNumber;  // the photo rows' "对应主模板编号"
    int templateRow = -1;    // that template's template-table row; -1 when it is not installed
    QList<int> photoRows;    // its photo-table rows, in slot order
    QList<InstanceSlot> slotList;  // slot 1, 2, ... of its template
};

// Slot k (from 1) of a slot picture name "picture_" + k; 0 when it is none.
int SlotOfPictureName(const QString &name);

// The template-table row of template number `number` ("序号"), or -1.
int TemplateRowOfNumber(const Table &templateTable, const QString &number);

// The instances of the album in the order of their numbers. Every instance
// has as many slots as its template shows photos (at least as many as its
// photos claim). A slot without a photo row of its own takes its orientation
// from the template's slot word, or for a "shuheng" slot from the shape of
// its slot picture.
QList<TemplateInstance> AlbumInstances(const Project &project);

// The instance numbered `number`, if the album has it.
std::optional<TemplateInstance> FindInstance(const Project &project, int number);

// The file names (without extension) of the instance's photos, joined by "、".
QString InstancePhotoNames(const Project &project, const TemplateInstance &instance);

}  // namespace album
