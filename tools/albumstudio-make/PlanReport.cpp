#include "PlanReport.h"

#include "core/image/CropWindow.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/project/Project.h"

#include <functional>
#include <stdexcept>

namespace {

// Paths below the (temporary) program folder are written relative to it.
// `extraCaptions` and `extra(row)` add cells of their own after the columns.
void appendTable(QString &text, const album::Table &table, const QList<int> &columns, const QString &programFolder,
                 const QStringList &extraCaptions = {},
                 const std::function<QStringList(int)> &extra = std::function<QStringList(int)>())
{
    QStringList line;
    for (int c : columns)
        line << table.captions().at(c);
    line << extraCaptions;
    text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int r = 0; r < table.rowCount(); ++r) {
        line.clear();
        for (int c : columns)
        {
            QString cell = table.cell(r, c);
            if (cell.startsWith(programFolder))
                cell.remove(0, programFolder.size());
            line << cell;
        }
        if (extra)
            line << extra(r);
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
}

QString boxText(const QRect &box)
{
    return QStringLiteral("%1,%2,%3,%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

// The part of the photo its slot picture shows and the faces found in it, in
// the upright photo's pixels: "x,y,w,h", the faces separated by blanks.
QStringList windowAndFaces(const album::Project &project, int r)
{
    using namespace album;
    const QStringList &row = project.PhotoTable.row(r);
    const QList<QRect> faces = FacesOfRow(project, row);
    QStringList faceTexts;
    for (const QRect &face : faces)
        faceTexts << boxText(face);
    QString window;
    try {
        const QSize photo(row[PhotoCol::Width].toInt(), row[PhotoCol::Height].toInt());
        window = boxText(ShownPartOfPhoto(SlotLayoutOfRow(row, project.settings), photo, faces));
    } catch (const std::invalid_argument &) {
        // A row without a photo size shows nothing of it.
    }
    return {window, faceTexts.join(QLatin1Char(' '))};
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
                project.paths().programFolder(), {QStringLiteral("剪裁窗口"), QStringLiteral("人脸位置")},
                [&project](int r) { return windowAndFaces(project, r); });
    text += QLatin1Char('\n');
    QList<int> all;
    for (int c = 0; c < RunCol::Count; ++c)
        all << c;
    appendTable(text, project.TemplatePlayTable, all, project.paths().programFolder());
    return text;
}
