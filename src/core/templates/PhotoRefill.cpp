/*
 * Puts a replacement photo into the slot of a deleted one. RefillPhoto checks the row and the new
 * file, renders the slot picture through renderSlotPicture, and only then changes the photo table
 * and compacts the template folders. It does not compare orientations itself;
 * RefillOrientationRefusal gives callers that answer as a message, empty when the photo is
 * acceptable.
 */
#include "templates/PhotoRefill.h"

#include "platform/FolderOps.h"
#include "platform/Notifier.h"
#include "templates/SlotCanvas.h"
#include "templates/TemplateFolderCompaction.h"
#include "workspace/Project.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace album {

QString RefillModeText(RefillMode mode)
{
    switch (mode) {
    case RefillMode::RandomExisting:
        return QStringLiteral("suiji_xuanze_xinxiangpian");
    case RefillMode::ChosenExisting:
        return QStringLiteral("xuanze_xinxiangpian");
    case RefillMode::NewFile:
        break;
    }
    return QStringLiteral("tianjia_xinxiangpian");
}

QString RefillOrientationRefusal(const QString &deletedOrientation, int width, int height)
{
    // A square photo counts as landscape. On a mismatch the text names the orientation the new
    // photo lacks, which is the opposite of its own.
    const bool landscape = width >= height;
    const QString newOrientation = landscape ? QStringLiteral("heng_zhao") : QStringLiteral("shu_zhao");
    if (newOrientation == deletedOrientation)
        return QString();
    return QStringLiteral("添加的新相片不是") + (landscape ? QStringLiteral("竖照片") : QStringLiteral("横照片"))
           + QStringLiteral(",请重新添加！");
}

namespace {

QString unreadablePhotoMessage(const QString &file) { return QStringLiteral("无法读取相片文件：") + file; }

// Renders `file` (stored size `size`) as the slot picture described by the
// photo row `row`; the picture goes to `target` as a JPEG of quality 90.
bool renderSlotPicture(const Project &project, const QStringList &row, const QString &file, QSize size,
                       const QString &target)
{
    const CanvasPlan plan = PlanSlotCanvas(size.width(), size.height(), SlotSide(row[PhotoCol::SlotWidth]),
                                           SlotSide(row[PhotoCol::SlotHeight]));
    // The scaled size is set before read(), so the photo arrives already at the planned size.
    QImageReader reader(file);
    reader.setScaledSize(plan.image);
    const QImage photo = reader.read();
    if (photo.isNull())
        return false;

    // A new QImage holds undefined pixels, so it is filled first; whatever the photo does not
    // cover stays black.
    QImage canvas(plan.canvas, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        // The inner block ends the painter before the canvas is saved.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), plan.image), photo);
    }
    // The capture is kept as the scratch picture of photo replacement.
    const QString scratch = project.paths().instancesRoot() + QStringLiteral("t_p_1.bmp");
    canvas.save(scratch, "BMP");

    EnsureFolder(QFileInfo(target).path());
    // The format is given explicitly, so the file is a JPEG whatever extension the target carries.
    QImageWriter writer(target, "jpeg");
    writer.setQuality(90);
    return writer.write(canvas);
}

}  // namespace

bool RefillPhoto(Project &project, int deletedRow, RefillMode mode, const QString &replacement, Notifier &notifier)
{
    Table &photos = project.PhotoTable;
    if (deletedRow < 0 || deletedRow >= photos.rowCount()) {
        notifier.MessageBox(QStringLiteral("要删除的相片不存在。"));
        return false;
    }
    const QStringList deleted = photos.row(deletedRow);

    // Asks for the dimensions without decoding the whole image; an invalid or zero size is treated
    // as unreadable.
    QImageReader probe(replacement);
    const QSize size = probe.size();
    if (!size.isValid() || size.isEmpty()) {
        notifier.MessageBox(unreadablePhotoMessage(replacement));
        return false;
    }

    const QString base = project.library.PhotoCopyBase.isEmpty()
                             ? project.paths().instancesRoot() + QStringLiteral("tp_wjj_")
                             : project.library.PhotoCopyBase;
    // For instance folder "7" and slot picture "picture_2", the path is the base followed by
    // "7/picture_2" and the configured extension.
    const QString target = base + deleted[PhotoCol::InstanceFolder] + QLatin1Char('/')
                           + deleted[PhotoCol::SlotPicture] + project.settings.Edit_kuozhanming_3;
    // Rendering comes before any table change, so a failure returns with the photo table
    // untouched.
    if (!renderSlotPicture(project, deleted, replacement, size, target)) {
        notifier.MessageBox(unreadablePhotoMessage(replacement));
        return false;
    }

    // Only a new file gets a row of its own; in the other two modes the table ends up one row
    // shorter.
    if (mode == RefillMode::NewFile) {
        const QFileInfo info(replacement);
        const QString name = info.fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        QStringList row{QString::number(photos.rowCount() + 1), replacement, name.left(std::max<qsizetype>(0, name.size() - 4)),
                        dot >= 0 ? name.mid(dot) : QString(), QString::number(size.width()),
                        QString::number(size.height())};
        // Orientation and all later columns come from the deleted row, so the new photo takes over
        // its instance and slot. The six fields above must match the columns before Orientation
        // exactly.
        row += deleted.mid(PhotoCol::Orientation);
        photos.appendRow(row);
    }
    // The new row was appended at the end, so deletedRow still points at the right row.
    photos.removeRow(deletedRow);
    CompactTemplateFolders(project);
    photos.renumber();
    return true;
}

}  // namespace album
