/*
 * Sorts the template table into landscape, portrait and mixed lists by the slot words of each
 * template, then counts the slots of each orientation. ClassifyTemplates writes the marks into the
 * table and copies rows into the lists; CountTemplateSlots works on those lists, so it has to run
 * afterwards. A template whose slots all take either orientation lands in both the landscape and
 * the portrait list.
 */
#include "core/templates/TemplateClassification.h"

#include "core/templates/BarList.h"
#include "core/project/Project.h"

#include <algorithm>

namespace album {

namespace {

const QString kHeng = QStringLiteral("heng");
const QString kShu = QStringLiteral("shu");
const QString kShuheng = QStringLiteral("shuheng");
const QString kMixed = QStringLiteral("gaojimoban");

QStringList orientationRow(const QStringList &templateRow)
{
    // The second argument of mid is a length, so Number + 1 cells reach through the Number column
    // as long as Type is the first column.
    QStringList row = templateRow.mid(TemplateCol::Type, TemplateCol::Number + 1);
    row.append(QStringLiteral("0"));
    row.append(QStringLiteral("0"));
    row.append(templateRow[TemplateCol::Frames]);
    return row;
}

enum class SlotRule { Landscape, Portrait };

void countSlots(Table &list, SlotRule rule)
{
    for (int r = 0; r < list.rowCount(); ++r) {
        const QStringList slotWords = SplitBarList(list.cell(r, OrientationCol::Orientations));
        if (slotWords.isEmpty())
            continue;
        const auto h = std::count(slotWords.begin(), slotWords.end(), kHeng);
        const auto s = std::count(slotWords.begin(), slotWords.end(), kShu);
        const auto b = std::count(slotWords.begin(), slotWords.end(), kShuheng);
        // Slots that take either orientation go to the side the rule names, so none is counted
        // twice: heng, shuheng, shu give 2 and 1 under Landscape, 1 and 2 under Portrait.
        const auto landscape = rule == SlotRule::Landscape ? h + b : h;
        const auto portrait = rule == SlotRule::Landscape ? s : s + b;
        list.setCell(r, OrientationCol::LandscapeSlots, QString::number(landscape));
        list.setCell(r, OrientationCol::PortraitSlots, QString::number(portrait));
    }
}

}  // namespace

QString TemplateMark(const QString &orientations)
{
    const QStringList slotWords = SplitBarList(orientations);
    // all_of is true for an empty range, so without this return an empty list would be marked
    // "heng".
    if (slotWords.isEmpty())
        return QString();
    for (const QString &word : {kHeng, kShu, kShuheng}) {
        if (std::all_of(slotWords.begin(), slotWords.end(), [&](const QString &slot) { return slot == word; }))
            return word;
    }
    return kMixed;
}

void ClassifyTemplates(Project &project)
{
    TemplateLibrary &library = project.library;
    library.LandscapeTemplateList.clear();
    library.PortraitTemplateList.clear();
    library.MixedTemplateList.clear();

    Table &table = project.TemplateTable;
    for (int r = 0; r < table.rowCount(); ++r) {
        const QString mark = TemplateMark(table.cell(r, TemplateCol::Orientations));
        // A row without slot words keeps the mark it already has, and the second loop files it by
        // that.
        if (!mark.isEmpty())
            table.setCell(r, TemplateCol::Mark, mark);
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        const QString mark = table.cell(r, TemplateCol::Mark);
        const QStringList row = orientationRow(table.row(r));
        if (mark == kHeng || mark == kShuheng)
            library.LandscapeTemplateList.appendRow(row);
        if (mark == kShu || mark == kShuheng)
            library.PortraitTemplateList.appendRow(row);
        if (mark == kMixed)
            library.MixedTemplateList.appendRow(row);
    }
}

void CountTemplateSlots(Project &project)
{
    TemplateLibrary &library = project.library;
    countSlots(library.LandscapeTemplateList, SlotRule::Landscape);
    countSlots(library.PortraitTemplateList, SlotRule::Portrait);
    // The mixed list counts like the landscape list.
    countSlots(library.MixedTemplateList, SlotRule::Landscape);
}

}  // namespace album
