/*
 * Sorts template-table rows into the browsing kinds and names those kinds for display.
 * TemplateIsOfKind is the single test; the other functions run it over all kinds or all rows, so
 * labels and filtered lists agree. Orientation kinds come from TemplateMark, the others from the
 * photo count and slot sizes, so a row has at most one orientation kind but may have others beside
 * it.
 */
#include "core/templates/TemplateKinds.h"

#include "core/image/PhotoFitting.h"
#include "core/templates/BarList.h"
#include "core/templates/TemplateClassification.h"
#include "core/project/Table.h"
#include "core/project/TableColumns.h"

namespace album {

namespace {

// Whether none of the first `photos` slots has a fixed size.
bool freeSlots(const QStringList &templateRow, int photos)
{
    const QStringList widths = SplitBarList(templateRow[TemplateCol::Widths]);
    const QStringList heights = SplitBarList(templateRow[TemplateCol::Heights]);
    for (int k = 0; k < photos; ++k) {
        // One side of 0 is enough to make a slot free, as in PlanSlotCanvas. A missing list entry
        // reads as empty text and so as 0.
        if (SlotSide(widths.value(k)) != 0 && SlotSide(heights.value(k)) != 0)
            return false;
    }
    return true;
}

}  // namespace

QList<TemplateKind> TemplateKinds()
{
    // KindsOfTemplate goes through this list, so a kind left out here would not appear in a
    // template's label.
    return {TemplateKind::Landscape, TemplateKind::Portrait, TemplateKind::Either, TemplateKind::SinglePhoto,
            TemplateKind::MultiPhoto, TemplateKind::FullScreen};
}

QString TemplateKindName(TemplateKind kind)
{
    switch (kind) {
    case TemplateKind::Landscape:
        return QStringLiteral("横照模板");
    case TemplateKind::Portrait:
        return QStringLiteral("竖照模板");
    case TemplateKind::Either:
        return QStringLiteral("横竖通用");
    case TemplateKind::SinglePhoto:
        return QStringLiteral("单张相片");
    case TemplateKind::MultiPhoto:
        return QStringLiteral("多张相片");
    case TemplateKind::FullScreen:
        // Leaves the switch for the final return, which also gives the function a result for
        // values outside the enum.
        break;
    }
    return QStringLiteral("全屏效果");
}

bool TemplateIsOfKind(const QStringList &templateRow, TemplateKind kind)
{
    // A shorter row is of no kind; the check also keeps the column accesses below within the row.
    if (templateRow.size() < TemplateCol::Count)
        return false;
    // A mixed template has the mark "gaojimoban", which matches none of the orientation kinds, so
    // it is found only by its photo count or free slots.
    const QString mark = TemplateMark(templateRow[TemplateCol::Orientations]);
    bool numeric = false;
    const int photos = templateRow[TemplateCol::PhotoCount].trimmed().toInt(&numeric);
    switch (kind) {
    case TemplateKind::Landscape:
        return mark == QLatin1String("heng");
    case TemplateKind::Portrait:
        return mark == QLatin1String("shu");
    case TemplateKind::Either:
        return mark == QLatin1String("shuheng");
    case TemplateKind::SinglePhoto:
        return numeric && photos == 1;
    case TemplateKind::MultiPhoto:
        return numeric && photos > 1;
    case TemplateKind::FullScreen:
        // The lower bound matters because freeSlots is true when there are no slots to look at.
        return numeric && photos >= 1 && freeSlots(templateRow, photos);
    }
    return false;
}

QList<TemplateKind> KindsOfTemplate(const QStringList &templateRow)
{
    QList<TemplateKind> kinds;
    for (TemplateKind kind : TemplateKinds()) {
        if (TemplateIsOfKind(templateRow, kind))
            kinds.append(kind);
    }
    return kinds;
}

QString TemplateKindsText(const QStringList &templateRow)
{
    QStringList names;
    for (TemplateKind kind : KindsOfTemplate(templateRow))
        names.append(TemplateKindName(kind));
    return names.join(QStringLiteral("、"));
}

QList<int> TemplatesOfKind(const Table &templateTable, TemplateKind kind)
{
    QList<int> rows;
    for (int r = 0; r < templateTable.rowCount(); ++r) {
        if (TemplateIsOfKind(templateTable.row(r), kind))
            rows.append(r);
    }
    return rows;
}

int TemplateDisplayNumber(const QStringList &templateRow)
{
    // Index 0 is shown as 1. A missing or non-numeric cell also gives 1, since toInt falls back to
    // 0.
    return templateRow.value(TemplateCol::Number).toInt() + 1;
}

}  // namespace album
