/*
 * Restores photos to the template instances and slots a plan names, and leaves the rest to random
 * matching. Each batch row is checked against the installed templates, the instances already in
 * the album and the slots filled so far. Rows that fit are written and appended at once; the
 * others are collected in a separate table and passed to MatchPhotos after the instance counter
 * has been stored.
 */
#include "core/templates/PlannedPlacement.h"

#include "core/project/Project.h"
#include "core/project/TemplateInstanceCount.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QFileInfo>

#include <algorithm>

namespace album {

namespace {

// No album comes near this many template instances; a plan beyond it (a
// damaged or hostile project) would run the instance counter out of range.
constexpr int kHighestPlannedInstance = 100000;

// The library row of the package at `location`, or null.
const QStringList *installedTemplate(const TemplateLibrary &library, const QString &location)
{
    // Both sides are normalized, so "a//b.rar" and "a/./b.rar" match. Installed means listed in
    // the library; the disk is not consulted, and the first match wins.
    const QString wanted = QDir::cleanPath(location);
    for (const Table *list : {&library.LandscapeTemplateList, &library.PortraitTemplateList, &library.MixedTemplateList}) {
        for (const QStringList &row : list->rows()) {
            if (QDir::cleanPath(row[OrientationCol::Location]) == wanted)
                return &row;
        }
    }
    return nullptr;
}

}  // namespace

QString ReplacedTemplatesMessage(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    return QStringLiteral("以下相片原来的模板在本机无法使用，已另选模板：") + names.join(QStringLiteral("、"));
}

MatchReport PlacePhotosAsPlanned(Project &project, Table &batch, const QList<PlannedPlacement> &plan,
                                 const RandomIndex &random, const std::function<void()> &progress)
{
    MatchReport report;
    Table others(batch.captions());
    QStringList otherFiles;
    int highest = TemplateInstanceCount(project.settings);
    // Instances already in the album are not the plan's to fill; within the
    // plan an instance shows one template and each of its slots takes one photo.
    QSet<int> taken;
    // Collected before the loop on purpose: rows appended below would otherwise block the second
    // slot of their own instance.
    for (const QStringList &row : project.PhotoTable.rows())
        taken.insert(row[PhotoCol::InstanceFolder].toInt());
    QHash<int, QString> templateOfInstance;
    QSet<std::pair<int, int>> filled;
    for (int r = 0; r < batch.rowCount(); ++r) {
        // A plan shorter than the batch is allowed; rows beyond its end get a default-constructed
        // placement.
        const PlannedPlacement placement = plan.value(r);
        const QStringList *candidate = installedTemplate(project.library, placement.templateLocation);
        const int slotCount = candidate ? (*candidate)[OrientationCol::PhotoCount].toInt() : 0;
        const QString location = candidate ? (*candidate)[OrientationCol::Location] : QString();
        // The first row of an instance settles its template, as value() falls back to the row's
        // own location. After instance 5, slot 1 with one template, slot 2 of the same template
        // can follow, but slot 1 again or another template under number 5 is refused.
        const bool fits = candidate && placement.instance >= 1 && placement.instance <= kHighestPlannedInstance
                          && placement.slot >= 1 && placement.slot <= slotCount && !taken.contains(placement.instance)
                          && templateOfInstance.value(placement.instance, location) == location
                          && !filled.contains({placement.instance, placement.slot});
        if (!fits) {
            // The row is copied, so random matching writes its template columns into this table
            // and not into the batch.
            others.appendRow(batch.row(r));
            otherFiles << batch.cell(r, PhotoCol::Location);
            continue;
        }
        templateOfInstance.insert(placement.instance, location);
        filled.insert({placement.instance, placement.slot});
        if (progress)
            progress();
        WriteTemplateColumns(batch, r, *candidate, placement.instance, placement.tag, placement.slot);
        AppendPlacedPhoto(project, batch.row(r));
        ++report.appended;
        highest = std::max(highest, placement.instance);
    }
    // Must precede MatchPhotos, which numbers onward from the stored count: with a count of 3 and
    // a planned instance 7, its first new instance is 8. The count never drops, since the highest
    // value starts from the stored one.
    SetTemplateInstanceCount(project.settings, highest);
    if (!others.isEmpty()) {
        // Template choice here depends on the number of leftover rows, not the whole batch: 3
        // leftovers out of 20 photos draw single-photo templates only.
        const MatchReport matched = MatchPhotos(project, others, random, progress);
        report.appended += matched.appended;
        report.unplaced += matched.unplaced;
        report.notices << ReplacedTemplatesMessage(otherFiles) << matched.notices;
    }
    return report;
}

}  // namespace album
