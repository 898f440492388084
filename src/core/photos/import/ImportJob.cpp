#include "core/photos/import/ImportJob.h"

#include "core/project/PhotoList.h"
#include "core/photos/deletion/PhotoRemoval.h"
#include "core/image/PictureError.h"
#include "core/image/faces/FaceFinder.h"
#include "core/photos/pictures/DecodedPhoto.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/photos/import/PhotoMeasurement.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/templates/PhotoMatching.h"
#include "core/templates/PlannedPlacement.h"
#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/project/InstanceFolderReset.h"
#include "core/project/Project.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <exception>
#include <future>
#include <optional>

#include <stdexcept>

namespace album {

namespace {

const QString kDone = QStringLiteral("jiancai_yes");
const QString kPending = QStringLiteral("jiancai_no");

QString fileName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

}  // namespace

QString RejectedPhotosMessage(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names << fileName(file);
    return QStringLiteral("以下文件不是有效的相片，未能添加：") + names.join(QStringLiteral("、"));
}

QString TooLargePhotosMessage(const QStringList &files, const QList<QSize> &sizes)
{
    QStringList names;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QSize size = sizes.value(i);
        names << QStringLiteral("%1（%2 × %3）").arg(fileName(files[i])).arg(size.width()).arg(size.height());
    }
    return QStringLiteral("以下相片太大，未能添加（相片最多1亿像素，每边最多30000像素）：")
           + names.join(QStringLiteral("、"));
}

QString IncompletePhotosMessage(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names << fileName(file);
    return QStringLiteral("以下相片不完整（文件在图像数据中途结束），已添加，缺少的部分显示为灰色：")
           + names.join(QStringLiteral("、"));
}

QString UnwrittenPhotosMessage(const QStringList &files, const QString &reason)
{
    QStringList names;
    for (const QString &file : files)
        names << fileName(file);
    return QStringLiteral("以下相片未能添加，") + reason + QStringLiteral("：") + names.join(QStringLiteral("、"));
}

struct ImportJob::Batch {
    int firstNewRow = 0;          // photo-table rows from here on came with this batch
    QStringList failed;           // files that could not be read while rendering
    QList<int> fileIndexes;       // of each work-list row, its place in the files selected
};

ImportJob::ImportJob(Project &project, Notifier &notifier, RandomIndex random)
    : m_project(project), m_notifier(notifier), m_random(std::move(random)), m_faceCascade(InstalledFaceCascade())
{
}

bool ImportJob::measure(const QStringList &files, Batch &batch)
{
    Table &work = m_project.library.ImportWorkList;
    work.clear();
    m_progress.restart(int(files.size()));
    for (int i = 0; i < files.size(); ++i) {
        const QString &file = files[i];
        if (m_progress.stopRequested())
            return false;
        try {
            work.appendRow(ImportRow(work.rowCount() + 1, file, MeasurePhoto(file)));
            batch.fileIndexes.append(i);
        } catch (const PhotoTooLargeError &e) {
            m_tooLarge << file;
            m_tooLargeSizes << e.size();
        } catch (const PictureError &) {
            m_rejected << file;
        }
        m_progress.advance();
    }
    return true;
}

int ImportJob::run(const QStringList &files, const QList<PlannedPlacement> &plan)
{
    m_rejected.clear();
    m_tooLarge.clear();
    m_tooLargeSizes.clear();
    m_incomplete.clear();
    m_unwritten.clear();
    m_unwrittenReason.clear();
    m_notices.clear();
    Batch batch;
    Table &photos = m_project.PhotoTable;
    batch.firstNewRow = photos.rowCount();

    const bool measured = measure(files, batch);
    Table &work = m_project.library.ImportWorkList;
    if (!measured || work.isEmpty()) {
        work.clear();
        tellProblems(files);
        return 0;
    }

    // Matching, thumbnails, slot pictures and the photo list: one step each per photo.
    m_progress.restart(4 * work.rowCount(), true);

    if (photos.isEmpty())
        SetInstanceFoldersResetDue(m_project.library, true);
    const auto advance = [this] { m_progress.advance(); };
    MatchReport matched;
    if (plan.isEmpty()) {
        matched = MatchPhotos(m_project, work, m_random, advance);
    } else {
        QList<PlannedPlacement> rows;
        for (int index : std::as_const(batch.fileIndexes))
            rows.append(plan.value(index));
        matched = PlacePhotosAsPlanned(m_project, work, rows, m_random, advance);
    }
    m_notices << matched.notices;
    // Unwrapping a movie takes a while: the caller hears from the job after
    // each one, and a stop ends the unwrapping (no photo of the batch is done yet).
    const UnpackReport unpacked = UnpackTemplateAnimations(m_project, [this] {
        m_progress.pulse();
        return !m_progress.stopRequested();
    });
    m_notices << unpacked.notices;
    m_progress.pulse();
    if (!m_progress.stopRequested() && !QFileInfo::exists(ClosingMoviePath(m_project)))
        UnpackClosingTemplate(m_project, m_notices);

    // Photos whose template package is damaged have no movie to show them.
    const QSet<QString> damaged(unpacked.damaged.cbegin(), unpacked.damaged.cend());
    for (int r = batch.firstNewRow; r < photos.rowCount(); ++r) {
        if (damaged.contains(photos.cell(r, PhotoCol::TemplateLocation)))
            photos.setCell(r, PhotoCol::SlotPictureDone, QStringLiteral("damaged"));
    }

    EnsureFolder(m_project.paths().photoThumbnails());
    renderNewPhotos(batch);
    takeOutUnfinished(batch);
    RebuildPhotoList(m_project);
    m_progress.complete();

    m_rejected << batch.failed;
    // A cut-short photo taken out with a broken instance is not in the album.
    m_incomplete.removeIf([&](const QString &file) {
        for (int r = batch.firstNewRow; r < photos.rowCount(); ++r) {
            if (photos.cell(r, PhotoCol::Location) == file)
                return false;
        }
        return true;
    });
    tellProblems(files);
    return std::max(0, photos.rowCount() - batch.firstNewRow);
}

void ImportJob::tellProblems(const QStringList &files)
{
    // What the matching and the unpacking found comes first, each notice as
    // it arose, once the work is done. Files that failed while measuring and
    // files that failed while rendering make one line, in the order they were selected; the refused and the
    // incomplete photos follow, then those whose pictures could not be
    // written, all in one notice.
    std::stable_sort(m_rejected.begin(), m_rejected.end(), [&files](const QString &a, const QString &b) {
        return files.indexOf(a) < files.indexOf(b);
    });
    for (const QString &notice : std::as_const(m_notices))
        m_notifier.MessageBox(notice);
    QStringList lines;
    if (!m_rejected.isEmpty())
        lines << RejectedPhotosMessage(m_rejected);
    if (!m_tooLarge.isEmpty())
        lines << TooLargePhotosMessage(m_tooLarge, m_tooLargeSizes);
    if (!m_incomplete.isEmpty())
        lines << IncompletePhotosMessage(m_incomplete);
    if (!m_unwritten.isEmpty())
        lines << UnwrittenPhotosMessage(m_unwritten, m_unwrittenReason);
    if (!lines.isEmpty())
        m_notifier.MessageBox(lines.join(QLatin1Char('\n')));
}

// One photo decoded (and searched for faces) on a worker thread while the
// pictures of the photo before it are written.
struct ImportJob::PreparedPhoto {
    std::optional<DecodedPhoto> photo;
    std::optional<QList<QRect>> faces;  // searched now; none when known already
    std::exception_ptr error;
};

ImportJob::PreparedPhoto ImportJob::preparePhoto(const QString &file, ImportPictureSizes sizes, QSize size,
                                                 FaceFinder *finder)
{
    PreparedPhoto prepared;
    try {
        // One decode serves both pictures: the scale the larger of the two needs.
        prepared.photo.emplace(file, std::initializer_list<QSize>{sizes.thumbnail, sizes.slot});
        if (finder && finder->ready())
            prepared.faces = finder->find(prepared.photo->picture(), size);
    } catch (...) {
        prepared.error = std::current_exception();
    }
    return prepared;
}

void ImportJob::renderNewPhotos(Batch &batch)
{
    Table &photos = m_project.PhotoTable;
    std::optional<FaceFinder> finder;  // loaded for the first photo not yet searched
    QList<int> rows;
    for (int r = batch.firstNewRow; r < photos.rowCount(); ++r) {
        const QStringList &row = photos.row(r);
        if (row[PhotoCol::ThumbnailDone] == kPending && row[PhotoCol::SlotPictureDone] == kPending)
            rows << r;
        else
            m_progress.skip(2);
    }
    // Everything the worker needs is taken from the project here; it touches
    // nothing else of it.
    const auto start = [&](int r) {
        const QStringList row = photos.row(r);
        const QString file = row[PhotoCol::Location];
        const QSize size(row[PhotoCol::Width].toInt(), row[PhotoCol::Height].toInt());
        ImportPictureSizes sizes;
        try {
            sizes = ImportPictureSizesOfRow(m_project, row);
        } catch (const std::invalid_argument &) {
            // A row without a photo size: nothing is decoded or written for it.
            std::promise<PreparedPhoto> refused;
            PreparedPhoto prepared;
            prepared.error = std::current_exception();
            refused.set_value(std::move(prepared));
            return refused.get_future();
        }
        FaceFinder *search = nullptr;
        if (!m_project.faces.searched(file)) {
            if (!finder)
                finder.emplace(m_faceCascade);
            search = &*finder;
        }
        return std::async(std::launch::async, [file, sizes, size, search] {
            return preparePhoto(file, sizes, size, search);
        });
    };
    std::future<PreparedPhoto> next;
    if (!rows.isEmpty())
        next = start(rows.first());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        PreparedPhoto prepared = next.get();
        if (m_progress.stopRequested())
            return;
        if (i + 1 < rows.size())
            next = start(rows[i + 1]);
        const QStringList row = photos.row(r);
        try {
            if (prepared.error)
                std::rethrow_exception(prepared.error);
            const QSize size(row[PhotoCol::Width].toInt(), row[PhotoCol::Height].toInt());
            const DecodedPhoto &photo = *prepared.photo;
            if (photo.incomplete() && !m_incomplete.contains(row[PhotoCol::Location]))
                m_incomplete << row[PhotoCol::Location];
            if (prepared.faces)
                m_project.faces.set(row[PhotoCol::Location], *prepared.faces);
            WriteGridThumbnail(m_project, r + 1, size, photo);
            photos.setCell(r, PhotoCol::ThumbnailDone, kDone);
            m_progress.advance();
            WriteSlotPicture(m_project, row, photo);
            photos.setCell(r, PhotoCol::SlotPictureDone, kDone);
            m_progress.advance();
        } catch (const PictureError &e) {
            // The photo itself, or a picture of the working folder that could not be written.
            if (e.path() == row[PhotoCol::Location]) {
                batch.failed << row[PhotoCol::Location];
            } else {
                m_unwritten << row[PhotoCol::Location];
                if (m_unwrittenReason.isEmpty())
                    m_unwrittenReason = e.reason();
            }
        } catch (const std::invalid_argument &) {
            batch.failed << row[PhotoCol::Location];
        }
    }
}

void ImportJob::takeOutUnfinished(Batch &batch)
{
    Table &photos = m_project.PhotoTable;
    // A photo without its slot picture leaves a hole in its instance, so every
    // photo of such an instance goes with it.
    QSet<QString> broken;
    for (int r = batch.firstNewRow; r < photos.rowCount(); ++r) {
        if (photos.cell(r, PhotoCol::SlotPictureDone) != kDone)
            broken.insert(photos.cell(r, PhotoCol::InstanceFolder));
    }
    if (broken.isEmpty())
        return;
    QList<int> rows;
    for (int r = batch.firstNewRow; r < photos.rowCount(); ++r) {
        if (broken.contains(photos.cell(r, PhotoCol::InstanceFolder)))
            rows << r;
    }
    RemovePhotoRows(m_project, rows);
}

}  // namespace album
