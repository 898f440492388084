/*
 * Turns a project's photo table and template play list into tab-separated text, for each table a
 * line of captions and then one line per row. One table writer serves both: the caller picks the
 * columns, and cells that begin with the program folder lose that prefix.
 */
#include "PlanReport.h"

#include "core/project/Project.h"

namespace {

// Paths below the (temporary) program folder are written relative to it.
void appendTable(QString &text, const album::Table &table, const QList<int> &columns, const QString &programFolder)
{
    QStringList line;
    for (int c : columns)
        line << table.captions().at(c);
    text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int r = 0; r < table.rowCount(); ++r) {
        line.clear();
        for (int c : columns)
        {
            QString cell = table.cell(r, c);
            // Only a leading match is cut: with /tmp/a/ as the folder, /tmp/a/x.jpg becomes x.jpg,
            // while a path elsewhere stays whole.
            if (cell.startsWith(programFolder))
                cell.remove(0, programFolder.size());
            line << cell;
        }
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
}

}  // namespace

QString PlanReport(const album::Project &project)
{
    using namespace album;
    QString text;
    appendTable(text, project.PhotoTable,
                {PhotoCol::Number, PhotoCol::Location, PhotoCol::Orientation, PhotoCol::Width, PhotoCol::Height,
                 PhotoCol::InstanceFolder, PhotoCol::TemplateNumber, PhotoCol::SlotPicture, PhotoCol::SlotWidth,
                 PhotoCol::SlotHeight},
                project.paths().programFolder());
    text += QLatin1Char('\n');
    QList<int> all;
    for (int c = 0; c < RunCol::Count; ++c)
        all << c;
    appendTable(text, project.TemplatePlayTable, all, project.paths().programFolder());
    return text;
}
