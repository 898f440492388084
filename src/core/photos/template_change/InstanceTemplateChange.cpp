/*
 * Moves one template instance to another template by building a complete replacement folder and
 * swapping it in by renaming. ChangeInstanceTemplate first checks the request and reads the new
 * movie, then fills the new folder with copied files, the movie and freshly rendered slot
 * pictures. The changed photo rows are only collected meanwhile, and the photo table is written
 * after the swap has succeeded. Until then a failure wipes the new folder and leaves the table's
 * rows as they were. TemplateChangedText looks the instance up afresh, so it describes the new
 * template only when called after the change.
 */
#include "core/photos/template_change/InstanceTemplateChange.h"

#include "core/image/JpegInfo.h"
#include "core/image/JpegWriter.h"
#include "core/image/PictureError.h"
#include "core/image/RenderingCanvas.h"
#include "core/image/ReplaceFile.h"
#include "core/photos/pictures/DecodedPhoto.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/platform/WriteWhole.h"
#include "core/templates/AlbumInstances.h"
#include "core/templates/BarList.h"
#include "core/templates/PackagePayload.h"
#include "core/templates/PackageError.h"
#include "core/templates/TemplateFit.h"
#include "core/templates/TemplateKinds.h"
#include "core/templates/TemplateParameters.h"
#include "core/project/Project.h"

#include <QDir>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace album {

namespace {

// The result is both renamed and joined with "/" by the caller, so every trailing slash goes, not
// just one.
QString withoutSlash(QString folder)
{
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

void writeMovie(const QString &path, const QByteArray &bytes)
{
    // A failed write becomes a PictureError so that the caller's handler for unreadable photos
    // also cleans up after it.
    QString error;
    if (!writeWhole(path, bytes, error))
        throw PictureError(path, QStringLiteral("无法写入：") + error);
}

// The photo row's template columns for slot k of the template `templateRow`.
QStringList rowInTemplate(QStringList row, const QStringList &templateRow, int k)
{
    const QString zero = QStringLiteral("0");
    const QStringList widths = SplitBarList(templateRow[TemplateCol::Widths]);
    const QStringList heights = SplitBarList(templateRow[TemplateCol::Heights]);
    const bool single = templateRow[TemplateCol::PhotoCount].trimmed() == QLatin1String("1");
    const QString word = row[PhotoCol::Orientation] == QLatin1String("shu_zhao") ? QStringLiteral("shu")
                                                                                 : QStringLiteral("heng");
    // Tagged as the matching tags a photo it puts in such a slot.
    row[PhotoCol::TemplateNumber] = templateRow[TemplateCol::Number];
    // For slot 2 of a template with several photos, a shu_zhao photo is tagged "picture_2", two
    // spaces, "shu"; any other orientation gives "heng". A template for one photo uses the bare
    // "picture_1" whatever k is.
    row[PhotoCol::PlacementTag] = single ? QStringLiteral("picture_1")
                                         : QStringLiteral("picture_") + QString::number(k) + QStringLiteral("  ") + word;
    row[PhotoCol::TemplatePhotoCount] = templateRow[TemplateCol::PhotoCount];
    // The name goes in without an extension, because SlotPicturePath appends it.
    row[PhotoCol::SlotPicture] = QStringLiteral("picture_") + QString::number(k);
    row[PhotoCol::TemplateLocation] = templateRow[TemplateCol::Location];
    // The lists count from 0 and slots from 1. A slot past the end of a list gets "0": with two
    // widths, slot 3 asks for index 2 and falls back.
    row[PhotoCol::SlotWidth] = widths.value(k - 1, zero);
    row[PhotoCol::SlotHeight] = heights.value(k - 1, zero);
    row[PhotoCol::TemplateWidths] = templateRow[TemplateCol::Widths];
    row[PhotoCol::TemplateHeights] = templateRow[TemplateCol::Heights];
    row[PhotoCol::TemplateOrientations] = templateRow[TemplateCol::Orientations];
    row[PhotoCol::TemplatePictureNames] = templateRow[TemplateCol::PictureNames];
    row[PhotoCol::TemplateFrames] = templateRow[TemplateCol::Frames];
    return row;
}

// Renders `source` (a photo of displayed size `size` with `faces` in it) as
// the slot picture `layout` describes into `target`; a picture cut round
// faces is marked so in `marks`. Throws PictureError.
void renderSlot(const QString &source, const SlotLayout &layout, QSize size, const QList<QRect> &faces,
                const QString &target, PhotoFaces &marks)
{
    // Only the drawn size is asked for here, as no grid thumbnail is made from this decode.
    const DecodedPhoto photo(source, {layout.drawn});
    const QByteArray bytes = EncodeJpeg(RenderSlotCanvas(photo, layout, size, faces), kSlotPictureJpegQuality);
    ReplaceFileContents(target, bytes);
    // The mark goes by the digest of the bytes and not by the path, so it still holds after the
    // folder the picture was written to is renamed.
    if (!faces.isEmpty())
        marks.markCutRoundFaces(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
}

bool isFreeSlot(const QStringList &row)
{
    // One side of zero is enough to make the slot free; the other side is then not used as a size
    // limit on its own.
    return SlotSide(row[PhotoCol::SlotWidth]) == 0 || SlotSide(row[PhotoCol::SlotHeight]) == 0;
}

QString unreadableMessage(const QString &file) { return QStringLiteral("无法读取相片文件：") + file; }

}  // namespace

bool ChangeInstanceTemplate(Project &project, int instance, int templateRow, Notifier &notifier)
{
    const std::optional<TemplateInstance> found = FindInstance(project, instance);
    if (!found) {
        notifier.MessageBox(QStringLiteral("相册中没有第 ") + QString::number(instance) + QStringLiteral(" 段。"));
        return false;
    }
    const QString refusal = TemplateChangeRefusal(project, *found, templateRow);
    if (!refusal.isEmpty()) {
        notifier.MessageBox(refusal);
        return false;
    }
    const QStringList templateRowCells = project.TemplateTable.row(templateRow);
    const QString package = templateRowCells[TemplateCol::Location];
    QByteArray movie;
    try {
        // The package is read before any folder is touched, so a damaged one ends the change with
        // nothing to undo.
        movie = ReadPackagePayload(package);
    } catch (const PackageError &) {
        notifier.MessageBox(DamagedPackageMessage(package));
        return false;
    }

    const WorkingPaths &paths = project.paths();
    const QString number = QString::number(instance);
    const QString live = withoutSlash(paths.instanceFolder(instance));
    // Both working names derive from the instance number: instance 3 is built in tp_wjj_3_new, and
    // its old folder waits in tp_wjj_3_old during the swap.
    const QString fresh = paths.instancesRoot() + QStringLiteral("tp_wjj_") + number + QStringLiteral("_new");
    const QString aside = paths.instancesRoot() + QStringLiteral("tp_wjj_") + number + QStringLiteral("_old");
    const QString movieName = QStringLiteral("w_j_") + number + project.settings.Edit_kuozhanming_1;
    const QString pictureExtension = project.settings.Edit_kuozhanming_3;
    const auto pictureName = [&](int k) { return QStringLiteral("picture_") + QString::number(k) + pictureExtension; };

    // Both names must be free. QFile::copy refuses to overwrite, so a leftover file in the new
    // folder would fail the copying below, and a leftover old folder could block the first rename
    // of the swap.
    WipeFolder(fresh);
    WipeFolder(aside);
    if (!EnsureFolder(fresh).ok) {
        notifier.MessageBox(QStringLiteral("无法创建文件夹：") + fresh);
        return false;
    }

    // The new folder: whatever else the old one holds, the new movie and a
    // slot picture for every slot.
    QList<std::pair<int, QStringList>> changedRows;
    bool freeSlot = false;
    QString failed;
    try {
        const QDir old(live);
        for (const QFileInfo &entry : old.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QString name = entry.fileName();
            const bool slotPicture = name.startsWith(QStringLiteral("picture_")) && name.endsWith(pictureExtension);
            // The old movie and slot pictures are left out because their replacements are made
            // below. This is also how pictures for slots the new template lacks disappear.
            if (name == movieName || slotPicture)
                continue;
            if (!QFile::copy(entry.filePath(), fresh + QLatin1Char('/') + name))
                throw PictureError(entry.filePath(), QStringLiteral("无法复制"));
        }
        writeMovie(fresh + QLatin1Char('/') + movieName, movie);

        for (int k = 1; k <= found->slotList.size(); ++k) {
            const InstanceSlot &slot = found->slotList[k - 1];
            const QString target = fresh + QLatin1Char('/') + pictureName(k);
            if (slot.photoRow >= 0) {
                // The layout must come from this rewritten copy, since the table's own row still
                // holds the old slot size.
                const QStringList row = rowInTemplate(project.PhotoTable.row(slot.photoRow), templateRowCells, k);
                // Set before the decode, which may throw, so that the handlers below can name the
                // photo concerned.
                failed = row[PhotoCol::Location];
                renderSlot(failed, SlotLayoutOfRow(row, project.settings),
                           QSize(row[PhotoCol::Width].toInt(), row[PhotoCol::Height].toInt()), FacesOfRow(project, row),
                           target, project.faces);
                freeSlot = freeSlot || isFreeSlot(row);
                changedRows.append({slot.photoRow, row});
                continue;
            }
            // A photo of another instance shown here: its old slot picture is all we have of it.
            failed = live + QLatin1Char('/') + pictureName(k);
            // Without an old picture there is nothing to render from, so the slot is left without
            // one and the change goes on.
            if (!QFileInfo::exists(failed))
                continue;
            const QStringList widths = SplitBarList(templateRowCells[TemplateCol::Widths]);
            const QStringList heights = SplitBarList(templateRowCells[TemplateCol::Heights]);
            const QSize slotSize(SlotSide(widths.value(k - 1)), SlotSide(heights.value(k - 1)));
            // The old slot picture plays the part of the photo, so its own pixel size is the photo
            // size. No faces are passed, which means the top-left part is shown and no digest is
            // marked.
            const QSize size = ReadJpegInfo(failed).displayedSize();
            renderSlot(failed, LayoutPhotoForSlot(size, slotSize, CropSettings(project.settings)), size, {}, target,
                       project.faces);
        }
        // Rows that claim no slot keep their place in the instance.
        for (int r : found->photoRows) {
            const bool inSlot = std::any_of(changedRows.cbegin(), changedRows.cend(),
                                            [r](const auto &changed) { return changed.first == r; });
            if (!inSlot) {
                const int k = SlotOfPictureName(project.PhotoTable.cell(r, PhotoCol::SlotPicture));
                // A row whose picture name yields a number below 1 is treated as slot 1, so its
                // new name and slot size come from a real slot. These rows only get new columns;
                // no picture is rendered for them.
                changedRows.append({r, rowInTemplate(project.PhotoTable.row(r), templateRowCells, std::max(1, k))});
            }
        }
    } catch (const PictureError &) {
        WipeFolder(fresh);
        notifier.MessageBox(unreadableMessage(failed));
        // A row without a photo size ends up here, thrown by the layout, and is handled like a
        // photo that cannot be read.
        return false;
    } catch (const std::invalid_argument &) {
        WipeFolder(fresh);
        notifier.MessageBox(unreadableMessage(failed));
        return false;
    }

    // The swap: the old folder steps aside, the new one takes its name.
    const bool hadFolder = QFileInfo(live).isDir();
    // An instance without a folder has nothing to set aside, so the new folder simply takes the
    // name.
    if (hadFolder && !QDir().rename(live, aside)) {
        WipeFolder(fresh);
        notifier.MessageBox(QStringLiteral("无法更换模板文件夹：") + live);
        return false;
    }
    if (!QDir().rename(fresh, live)) {
        // The old folder is already under its waiting name at this point and has to be moved back,
        // or the instance would be left without its folder.
        if (hadFolder)
            QDir().rename(aside, live);
        WipeFolder(fresh);
        notifier.MessageBox(QStringLiteral("无法更换模板文件夹：") + live);
        return false;
    }
    // The old folder is deleted only now, since until the second rename succeeded it was needed
    // for moving back.
    WipeFolder(aside);

    for (const auto &[r, row] : changedRows) {
        // The loop copies one unbroken run of columns, both ends included. A column that
        // rowInTemplate sets must lie between TemplateNumber and TemplateFrames, or its new value
        // is lost here.
        for (int c = PhotoCol::TemplateNumber; c <= PhotoCol::TemplateFrames; ++c)
            project.PhotoTable.setCell(r, c, row[c]);
    }
    if (freeSlot) {
        // The target box of photos without a slot size, as an import leaves it.
        project.settings.Edit_Width = QString::number(kFreeSlotBox.width());
        project.settings.Edit_height = QString::number(kFreeSlotBox.height());
    }
    return true;
}

QString TemplateChangedText(const Project &project, int instance)
{
    const std::optional<TemplateInstance> found = FindInstance(project, instance);
    if (!found)
        return QString();
    // An instance whose template is not in the template table has no row to take a display number
    // from, so its own stored number text is shown.
    const QString number = found->templateRow >= 0
                               ? QString::number(TemplateDisplayNumber(project.TemplateTable.row(found->templateRow)))
                               : found->templateNumber;
    return QStringLiteral("相片 ") + InstancePhotoNames(project, *found) + QStringLiteral(" 已更换为模板 ") + number;
}

}  // namespace album
