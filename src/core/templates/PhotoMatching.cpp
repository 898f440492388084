/*
 * Assigns imported photos to randomly drawn templates. MatchPhotos filters the library's landscape
 * and portrait lists into candidate lists according to the batch size, then walks the batch once
 * with a Matcher, which draws a candidate, numbers a new template instance and writes the template
 * columns into one or more batch rows. A row's placement tag is the shared sign that it is taken.
 * Each row that is placed when the walk reaches it is copied to the project's photo table.
 */
#include "core/templates/PhotoMatching.h"

#include "core/templates/BarList.h"
#include "core/project/StoredWords.h"
#include "core/project/Project.h"
#include "core/project/TemplateInstanceCount.h"

#include <algorithm>

namespace album {

namespace {

const QString kOne = QStringLiteral("1");

// Which templates may be drawn, judged by how many photos they hold. Small batches are kept to
// small templates.
enum class Phase { SinglesOnly, UpToTwo, All };

// The limits are inclusive at 5 and 11: 4 photos give SinglesOnly, 5 and 11 give UpToTwo, 12 gives
// All.
Phase phaseFor(int batchSize)
{
    if (batchSize < 5)
        return Phase::SinglesOnly;
    if (batchSize <= 11)
        return Phase::UpToTwo;
    return Phase::All;
}

// Rebuilds a candidate list as the rows of the source whose photo count passes the test. The test
// sees the cell's text, not a number, so the single-photo check needs exactly "1".
void fillCandidates(Table &candidates, const Table &source, const std::function<bool(const QString &)> &take)
{
    candidates.clear();
    for (const QStringList &row : source.rows()) {
        if (take(row[OrientationCol::PhotoCount]))
            candidates.appendRow(row);
    }
}

// One matching run over one batch.
class Matcher {
public:
    // The instance counter is read once here and lives in m_counter until the destructor stores
    // it, so the value in the settings is out of date in between. The project, batch and random
    // source are held by reference and must outlive the matcher.
    Matcher(Project &project, Table &batch, const RandomIndex &random)
        : m_project(project), m_batch(batch), m_random(random),
          m_counter(TemplateInstanceCount(project.settings))
    {
    }

    // Storing the counter here covers every way out of the matching block, exceptions included, so
    // numbers already written into rows are not handed out again.
    ~Matcher() { SetTemplateInstanceCount(m_project.settings, m_counter); }

    // A candidate drawn from `list`, or nothing when the list is empty.
    const QStringList *draw(const Table &list)
    {
        if (list.isEmpty())
            return nullptr;
        const int n = list.rowCount();
        // The clamp keeps any returned index usable: with 3 rows, a result of 3 becomes 2. The
        // pointer returned below refers to the table's own row, so the list must not change while
        // it is in use.
        const int r = std::clamp(m_random(n), 0, n - 1);
        return &list.row(r);
    }

    // A non-empty tag is the only mark of a placed row, so every tag passed to place() must have
    // text in it.
    bool placed(int row) const { return !m_batch.cell(row, PhotoCol::PlacementTag).isEmpty(); }
    bool hasOrientation(int row, const QString &orientation) const
    {
        return m_batch.cell(row, PhotoCol::Orientation) == orientation;
    }

    // Counts over the whole batch, not just the rows after the current one, and includes the
    // current row while it is still unplaced.
    int unplacedOf(const QString &orientation) const
    {
        int count = 0;
        for (int r = 0; r < m_batch.rowCount(); ++r)
            count += hasOrientation(r, orientation) && !placed(r) ? 1 : 0;
        return count;
    }

    // Increments before returning, so with a stored count of 7 the first new instance is 8.
    int newInstance() { return ++m_counter; }

    void place(int row, const QStringList &candidate, int instance, const QString &tag, int k)
    {
        WriteTemplateColumns(m_batch, row, candidate, instance, tag, k);
    }

    // Gives the first `need` unplaced photos of `orientation` the slots 1..need
    // of one new instance of `candidate`.
    void fillTemplate(const QStringList &candidate, const QString &orientation, const QString &word, int need)
    {
        // One number for the whole group: all photos placed below share the instance and differ
        // only in slot k. With need = 2, the first two matching rows become slots 1 and 2.
        const int instance = newInstance();
        int k = 0;
        for (int r = 0; r < m_batch.rowCount() && k < need; ++r) {
            if (!hasOrientation(r, orientation) || placed(r))
                continue;
            ++k;
            place(r, candidate, instance, QStringLiteral("picture_") + QString::number(k) + QStringLiteral("  ") + word,
                  k);
        }
    }

    // Everything in which step() differs between landscape and portrait photos. The first three
    // members are references, so the lists and the orientation word must outlive the Side.
    struct Side {
        const QString &orientation;
        const Table &candidates;
        const Table &singles;
        QString singleTag;    // "picture_1h" / "picture_1s"
        QString word;         // "heng" / "shu"
        QString fallbackTag;  // "picture_1he不成立" / "picture_1sh不成立"
        bool landscape;
    };

    // Draws one template for an unplaced row. A single-photo template takes just this row; a
    // larger one is filled with several photos if enough of this orientation are left, and
    // otherwise a single-photo template is drawn in its place. If the list needed is empty, the
    // row keeps its empty tag and the caller counts it as unplaced.
    void step(int row, const Side &side)
    {
        const QStringList *drawn = draw(side.candidates);
        if (!drawn)
            return;
        if ((*drawn)[OrientationCol::PhotoCount] == kOne) {
            place(row, *drawn, newInstance(), side.singleTag, 1);
            return;
        }
        const int left = unplacedOf(side.orientation);
        // Landscape photos fill a template's landscape slots when enough are
        // left; portrait photos need more left than the template takes.
        const int need = side.landscape ? (*drawn)[OrientationCol::LandscapeSlots].toInt()
                                        : (*drawn)[OrientationCol::PhotoCount].toInt();
        // With 2 photos left, a landscape need of 2 fits, while a portrait need of 2 does not and
        // would take 3 left. Text that is not a number converts to 0, and the lower bound rejects
        // it so that no instance is created without photos.
        const bool fits = need >= 1 && (side.landscape ? left >= need : left > need);
        if (fits) {
            fillTemplate(*drawn, side.orientation, side.word, need);
            return;
        }
        const QStringList *single = draw(side.singles);
        if (!single)
            return;
        // The fallback has its own tag, so such rows can be told from those whose first draw was a
        // single-photo template.
        place(row, *single, newInstance(), side.fallbackTag, 1);
    }

private:
    Project &m_project;
    Table &m_batch;
    const RandomIndex &m_random;
    int m_counter;
};

}  // namespace

void WriteTemplateColumns(Table &batch, int row, const QStringList &candidate, int instance, const QString &tag,
                          int slot)
{
    const QStringList widths = SplitBarList(candidate[OrientationCol::Widths]);
    const QStringList heights = SplitBarList(candidate[OrientationCol::Heights]);
    // A slot the size lists do not describe has no fixed size.
    const QString zero = QStringLiteral("0");
    batch.setCell(row, PhotoCol::InstanceFolder, QString::number(instance));
    batch.setCell(row, PhotoCol::TemplateNumber, candidate[OrientationCol::Number]);
    batch.setCell(row, PhotoCol::PlacementTag, tag);
    batch.setCell(row, PhotoCol::TemplatePhotoCount, candidate[OrientationCol::PhotoCount]);
    batch.setCell(row, PhotoCol::SlotPicture, QStringLiteral("picture_") + QString::number(slot));
    batch.setCell(row, PhotoCol::TemplateLocation, candidate[OrientationCol::Location]);
    // Slots count from 1 but the lists from 0: slot 2 reads entry 1, and slot 3 of a two-entry
    // list gets "0".
    batch.setCell(row, PhotoCol::SlotWidth, widths.value(slot - 1, zero));
    batch.setCell(row, PhotoCol::SlotHeight, heights.value(slot - 1, zero));
    batch.setCell(row, PhotoCol::TemplateWidths, candidate[OrientationCol::Widths]);
    batch.setCell(row, PhotoCol::TemplateHeights, candidate[OrientationCol::Heights]);
    batch.setCell(row, PhotoCol::TemplateOrientations, candidate[OrientationCol::Orientations]);
    batch.setCell(row, PhotoCol::TemplatePictureNames, candidate[OrientationCol::PictureNames]);
    batch.setCell(row, PhotoCol::TemplateFrames, candidate[OrientationCol::Frames]);
}

void AppendPlacedPhoto(Project &project, const QStringList &batchRow)
{
    // Cuts the row after TemplateFrames so that the two marks appended next land in the columns
    // directly behind it.
    QStringList row = batchRow.mid(0, PhotoCol::TemplateFrames + 1);
    // Neither its thumbnail nor its slot picture is made yet.
    row.append(QStringLiteral("jiancai_no"));
    row.append(QStringLiteral("jiancai_no"));
    project.PhotoTable.appendRow(row);
}

QString UnplacedPhotosMessage(int count)
{
    return QStringLiteral("有") + QString::number(count) + QStringLiteral("张相片没有找到合适的模板，未能添加。");
}

// Prepares the four candidate lists, clears old template columns, then visits the rows in order.
// One step may place later rows as well: if row 0 draws a template with 2 landscape slots and row
// 1 is also landscape, both are filled at once, and row 1 is only appended when its turn comes.
// The photo table therefore receives the rows in batch order.
MatchReport MatchPhotos(Project &project, Table &batch, const RandomIndex &random,
                        const std::function<void()> &progress)
{
    MatchReport report;
    TemplateLibrary &library = project.library;
    const Phase phase = phaseFor(batch.rowCount());

    auto isSingle = [](const QString &count) { return count == kOne; };
    auto multiTake = [phase](const QString &count) {
        switch (phase) {
        case Phase::SinglesOnly:
            return count == kOne;
        case Phase::UpToTwo:
            return count == kOne || count == QStringLiteral("2");
        case Phase::All:
            break;
        }
        return true;
    };
    fillCandidates(library.ListView_hengzhaopian_suijishu, library.LandscapeTemplateList, multiTake);
    fillCandidates(library.ListView_shuzhaopian_suijishu, library.PortraitTemplateList, multiTake);
    fillCandidates(library.ListView_hengzhaopian_suijishu_wei_1, library.LandscapeTemplateList, isSingle);
    fillCandidates(library.ListView_shuzhaopian_suijishu_wei_1, library.PortraitTemplateList, isSingle);

    // Batch rows arrive without template columns; make sure of it.
    for (int r = 0; r < batch.rowCount(); ++r) {
        for (int c = PhotoCol::InstanceFolder; c <= PhotoCol::TemplateFrames; ++c)
            batch.setCell(r, c, QString());
    }

    {
        // The enclosing block ends the matcher's life, and so stores the counter, before the
        // report is returned.
        Matcher matcher(project, batch, random);
        const Matcher::Side landscape{kStoredLandscapePhoto,
                                      library.ListView_hengzhaopian_suijishu,
                                      library.ListView_hengzhaopian_suijishu_wei_1,
                                      QStringLiteral("picture_1h"),
                                      QStringLiteral("heng"),
                                      QStringLiteral("picture_1he不成立"),
                                      true};
        const Matcher::Side portrait{kStoredPortraitPhoto,
                                     library.ListView_shuzhaopian_suijishu,
                                     library.ListView_shuzhaopian_suijishu_wei_1,
                                     QStringLiteral("picture_1s"),
                                     QStringLiteral("shu"),
                                     QStringLiteral("picture_1sh不成立"),
                                     false};

        for (int r = 0; r < batch.rowCount(); ++r) {
            if (progress)
                progress();
            if (phase == Phase::SinglesOnly) {
                const Table *candidates = nullptr;
                if (matcher.hasOrientation(r, kStoredLandscapePhoto))
                    candidates = &library.ListView_hengzhaopian_suijishu;
                else if (matcher.hasOrientation(r, kStoredPortraitPhoto))
                    candidates = &library.ListView_shuzhaopian_suijishu;
                // Each photo gets an instance of its own here. A row whose orientation is neither
                // of the two stored words finds no list and stays unplaced.
                if (candidates) {
                    if (const QStringList *drawn = matcher.draw(*candidates))
                        matcher.place(r, *drawn, matcher.newInstance(), QStringLiteral("picture_1"), 1);
                }
            } else {
                // The row may already have been filled by a step taken for an earlier photo.
                if (matcher.hasOrientation(r, kStoredLandscapePhoto) && !matcher.placed(r))
                    matcher.step(r, landscape);
                if (matcher.hasOrientation(r, kStoredPortraitPhoto) && !matcher.placed(r))
                    matcher.step(r, portrait);
            }

            if (!matcher.placed(r)) {
                ++report.unplaced;
                continue;
            }
            AppendPlacedPhoto(project, batch.row(r));
            ++report.appended;
        }
    }

    if (report.unplaced > 0)
        report.notices.append(UnplacedPhotosMessage(report.unplaced));
    return report;
}

}  // namespace album
