/*
 * Fills the template, play and photo tables with a small fixed play list whose rows refer to each
 * other by template number and instance folder.
 */
#include "PlayListFixture.h"

#include "core/project/Project.h"

#include <initializer_list>
#include <utility>

namespace album::test {

namespace {

// Cells that are not listed stay empty, so a row names only the columns that matter.
QStringList rowOf(int columns, std::initializer_list<std::pair<int, QString>> cells)
{
    QStringList row(columns);
    for (const auto &[column, text] : cells)
        row[column] = text;
    return row;
}

}  // namespace

void FillSamplePlayList(Project &project)
{
    project.TemplateTable.appendRow(rowOf(TemplateCol::Count, {{TemplateCol::Type, "横照"}, {TemplateCol::Number, "4"}}));
    project.TemplateTable.appendRow(rowOf(TemplateCol::Count, {{TemplateCol::Type, "竖照"}, {TemplateCol::Number, "9"}}));
    // Instance 2 has template number 0, no frames and no photo row below, which makes it the
    // emptied one.
    const struct {
        const char *instance, *templateNumber, *frames;
    } instances[] = {{"1", "4", "50"}, {"2", "0", "0"}, {"3", "9", "30"}};
    for (const auto &i : instances)
        project.TemplatePlayTable.appendRow(rowOf(RunCol::Count, {{RunCol::InstanceFolder, i.instance},
                                                                   {RunCol::TemplateNumber, i.templateNumber},
                                                                   {RunCol::Frames, i.frames}}));
    // Instance 1's photos are deliberately not adjacent: code that reads them has to match the
    // instance folder rather than rely on neighbouring rows.
    for (const auto &[instance, file] : {std::pair{"1", "/p/海边.jpg"}, {"3", "/p/全家福.jpg"}, {"1", "/p/花园.jpg"}})
        project.PhotoTable.appendRow(
            rowOf(PhotoCol::Count, {{PhotoCol::InstanceFolder, instance}, {PhotoCol::Location, file}}));
}

}  // namespace album::test
