/*
 * Runs MatchPhotos against a small in-memory template library and checks which template and slot
 * each photo gets. fillLibrary and batchOf build the input, a ScriptedRandom supplies the template
 * draws in a fixed order, and placements condenses the resulting photo table to strings that can
 * be compared. The project needs its templates before matching starts, and it carries the photo
 * rows and the last instance number from one batch to the next. The final test looks at the seeded
 * generators on their own.
 */
#include "TemplateFixtures.h"

#include "core/platform/Notifier.h"
#include "core/templates/PhotoMatching.h"

#include <gtest/gtest.h>

namespace album {
namespace {

using test::BatchRow;
using test::OrientationRow;
using test::ScriptedRandom;

const QString H = QStringLiteral("heng_zhao");
const QString S = QStringLiteral("shu_zhao");

// Landscape: 0 single, 1 two-photo, 2 three-photo. Portrait: 3 single, 4 two-photo.
void fillLibrary(Project &project, bool withPortrait = true, bool withPortraitSingle = true)
{
    // The reference matters: rows are appended to the project's own list, and a copy would leave
    // the library empty.
    Table &landscape = project.library.LandscapeTemplateList;
    landscape.appendRow(OrientationRow("0", "1", "|800|", "|600|", "|heng|", "1", "0"));
    landscape.appendRow(OrientationRow("1", "2", "|720|540|", "|540|405|", "|heng|heng|", "2", "0"));
    // The last slot accepts either orientation, yet the row counts three landscape slots, so three
    // landscape photos can fill this template.
    landscape.appendRow(OrientationRow("2", "3", "|1|2|3|", "|4|5|6|", "|heng|heng|shuheng|", "3", "0"));
    // Leaving here keeps the portrait list empty, so portrait photos have no template to go to.
    if (!withPortrait)
        return;
    Table &portrait = project.library.PortraitTemplateList;
    if (withPortraitSingle)
        portrait.appendRow(OrientationRow("3", "1", "|600|", "|800|", "|shu|", "0", "1"));
    // Without the single template above, this pair is the sole portrait entry and a lone portrait
    // photo has no fallback.
    portrait.appendRow(OrientationRow("4", "2", "|300|310|", "|400|410|", "|shu|shu|", "0", "2"));
}

Table batchOf(const QStringList &orientations)
{
    Table batch(photoTableCaptions());
    // Photo numbers start at 1, so batch row 1 describes photo p2.
    for (int i = 0; i < orientations.size(); ++i)
        batch.appendRow(BatchRow(i + 1, orientations[i]));
    return batch;
}

// "instance|tag|slot picture|template number" of every photo row.
QStringList placements(const Table &photos)
{
    QStringList out;
    for (const QStringList &row : photos.rows())
        out << row[PhotoCol::InstanceFolder] + "|" + row[PhotoCol::PlacementTag] + "|" + row[PhotoCol::SlotPicture]
                   + "|" + row[PhotoCol::TemplateNumber];
    return out;
}

// One batch with its scripted draws. A draw is an index into the list offered at that moment, so
// draws and asked run in parallel: a 1 drawn from a landscape list of length 2 picks the two-photo
// template.
struct MatchCase {
    const char *name;
    QStringList orientations;
    std::initializer_list<int> draws;
    QVector<int> asked;  // length of the list of every draw
    QStringList expected;
};

// A batch of 3 draws from single templates alone, 5 and 6 photos add the two-photo templates, and
// 12 add the three-photo one. When a drawn template cannot be filled, another draw from the
// single-photo list follows, seen as length 1 in asked, and the tag ends in 不成立. Five portrait
// photos drawing 0, 0, 0, 0, 1, 0 thus give four singles; then the 1 wants two photos with one
// left, and the final 0 picks the fallback.
TEST(MatchPhotos, PlacesBatchesByTheRulesOfTheirSize)
{
    // The two orientations treat an exact fit differently. With two portrait photos left, a drawn
    // two-photo template still falls back to a single, while two landscape photos left do fill
    // one. With three portrait photos left the pair is used, and the third photo falls back.
    const MatchCase cases[] = {
        {"3 photos: single templates only", {H, S, H}, {0, 0, 0}, {1, 1, 1},
         {"1|picture_1|picture_1|0", "2|picture_1|picture_1|3", "3|picture_1|picture_1|0"}},
        {"6 landscape, the first draw a two-photo template", {H, H, H, H, H, H}, {1, 0, 0, 0, 0}, {2, 2, 2, 2, 2},
         {"1|picture_1  heng|picture_1|1", "1|picture_2  heng|picture_2|1", "2|picture_1h|picture_1|0",
          "3|picture_1h|picture_1|0", "4|picture_1h|picture_1|0", "5|picture_1h|picture_1|0"}},
        {"5 portrait, the last draws a two-photo template", {S, S, S, S, S}, {0, 0, 0, 0, 1, 0}, {2, 2, 2, 2, 2, 1},
         {"1|picture_1s|picture_1|3", "2|picture_1s|picture_1|3", "3|picture_1s|picture_1|3",
          "4|picture_1s|picture_1|3", "5|picture_1sh不成立|picture_1|3"}},
        {"too few landscape left; two portrait left for a two-photo template", {H, H, H, S, S}, {1, 1, 0, 1, 0, 0},
         {2, 2, 1, 2, 1, 2},
         {"1|picture_1  heng|picture_1|1", "1|picture_2  heng|picture_2|1", "2|picture_1he不成立|picture_1|0",
          "3|picture_1sh不成立|picture_1|3", "4|picture_1s|picture_1|3"}},
        {"three portrait fill a two-photo template; two landscape fill one", {S, S, S, H, H}, {1, 1, 0, 1}, {2, 2, 1, 2},
         {"1|picture_1  shu|picture_1|4", "1|picture_2  shu|picture_2|4", "2|picture_1sh不成立|picture_1|3",
          "3|picture_1  heng|picture_1|1", "3|picture_2  heng|picture_2|1"}},
        {"12 photos draw from every template", {H, H, H, H, H, H, H, H, H, H, H, H},
         {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         {"1|picture_1  heng|picture_1|2", "1|picture_2  heng|picture_2|2", "1|picture_3  heng|picture_3|2",
          "2|picture_1h|picture_1|0", "3|picture_1h|picture_1|0", "4|picture_1h|picture_1|0",
          "5|picture_1h|picture_1|0", "6|picture_1h|picture_1|0", "7|picture_1h|picture_1|0",
          "8|picture_1h|picture_1|0", "9|picture_1h|picture_1|0", "10|picture_1h|picture_1|0"}},
    };
    for (const MatchCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new project for each case lets instance numbers start at 1 again.
        Project project(Edition::Lite, QStringLiteral("/nowhere"));
        fillLibrary(project);
        Table batch = batchOf(c.orientations);
        ScriptedRandom random(c.draws);
        int progress = 0;
        // Progress advances once per photo, not once per template: the 12 photos of the last case
        // end up in 10 instances but must give 12 calls.
        const MatchReport report = MatchPhotos(project, batch, random.function(), [&] { ++progress; });

        EXPECT_EQ(placements(project.PhotoTable), c.expected);
        // Comparing the list lengths as well as the placements catches a draw from the wrong list
        // that happens to yield the right template.
        EXPECT_EQ(random.asked(), c.asked);
        EXPECT_TRUE(random.used());
        EXPECT_EQ(progress, c.orientations.size());
        EXPECT_EQ(report.appended, c.orientations.size());
        EXPECT_EQ(report.unplaced, 0);
        EXPECT_TRUE(report.notices.isEmpty());
        // The running total must equal the instance number of the last row, which is the first
        // field of its placement string.
        EXPECT_EQ(project.settings.Edit_mobanleijia_sum, c.expected.last().section('|', 0, 0));
        // Photo rows keep batch order and start with both work flags pending.
        for (int r = 0; r < project.PhotoTable.rowCount(); ++r) {
            EXPECT_EQ(project.PhotoTable.cell(r, PhotoCol::Location), batch.cell(r, PhotoCol::Location));
            EXPECT_EQ(project.PhotoTable.cell(r, PhotoCol::ThumbnailDone), QStringLiteral("jiancai_no"));
            EXPECT_EQ(project.PhotoTable.cell(r, PhotoCol::SlotPictureDone), QStringLiteral("jiancai_no"));
        }
    }
}

// The first draw takes the two-photo template for photos 1 and 2, and the three zeros place the
// others singly. Row 1 is therefore the second slot: its width 540 is the second element of
// |720|540| and its height 405 the second of |540|405|.
TEST(MatchPhotos, PlacedRowCarriesTheSlotAndTemplateValues)
{
    Project project(Edition::Lite, QStringLiteral("/nowhere"));
    fillLibrary(project);
    Table batch = batchOf({H, H, H, H, H});
    ScriptedRandom random({1, 0, 0, 0});
    MatchPhotos(project, batch, random.function());

    const QStringList expected{"2", "/photos/p2.jpg", "p2", ".jpg", "4000", "3000", "heng_zhao", "1", "1",
                               "picture_2  heng", "2", "picture_2", "/packages/movie1.rar", "540", "405", "|720|540|",
                               "|540|405|", "|heng|heng|", "|a|b|", "31", "jiancai_no", "jiancai_no"};
    EXPECT_EQ(project.PhotoTable.row(1), expected);
    // The batch rows carry the same template columns.
    EXPECT_EQ(batch.row(1).mid(0, PhotoCol::TemplateFrames + 1), expected.mid(0, PhotoCol::TemplateFrames + 1));
    // Candidate lists of a 5..11 batch: up to two photos, and the single fallbacks.
    EXPECT_EQ(project.library.ListView_hengzhaopian_suijishu.rowCount(), 2);
    EXPECT_EQ(project.library.ListView_hengzhaopian_suijishu_wei_1.rowCount(), 1);
    EXPECT_EQ(project.library.ListView_shuzhaopian_suijishu.rowCount(), 2);
    EXPECT_EQ(project.library.ListView_shuzhaopian_suijishu.captions()[OrientationCol::Number],
              QStringLiteral("模板所在序号"));
}

// Batch and script are rebuilt in each pass while the project stays, so the second three photos
// get instances 4 to 6 instead of reusing the folder numbers of the first batch.
TEST(MatchPhotos, SecondBatchContinuesTheNumbering)
{
    Project project(Edition::Lite, QStringLiteral("/nowhere"));
    fillLibrary(project);
    for (int pass = 0; pass < 2; ++pass) {
        Table batch = batchOf({H, S, H});
        ScriptedRandom random({0, 0, 0});
        MatchPhotos(project, batch, random.function());
    }
    EXPECT_EQ(project.PhotoTable.rowCount(), 6);
    QStringList instances;
    for (const QStringList &row : project.PhotoTable.rows())
        instances << row[PhotoCol::InstanceFolder];
    EXPECT_EQ(instances, (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, QStringLiteral("6"));
}

TEST(MatchPhotos, PhotosWithoutATemplateAreLeftOutWithANotice)
{
    {
        SCOPED_TRACE("no portrait templates at all");
        Project project(Edition::Lite, QStringLiteral("/nowhere"));
        fillLibrary(project, false);
        Table batch = batchOf({H, S, S});
        // One scripted draw is enough: it serves the landscape photo, and the empty portrait list
        // offers nothing to draw from.
        ScriptedRandom random({0});
        const MatchReport report = MatchPhotos(project, batch, random.function());
        EXPECT_EQ(report.appended, 1);
        EXPECT_EQ(report.unplaced, 2);
        EXPECT_EQ(placements(project.PhotoTable), QStringList{"1|picture_1|picture_1|0"});
        EXPECT_EQ(report.notices, QStringList{QStringLiteral("有2张相片没有找到合适的模板，未能添加。")});
        // Unplaced photos use up no instance number.
        EXPECT_EQ(project.settings.Edit_mobanleijia_sum, QStringLiteral("1"));
    }
    {
        SCOPED_TRACE("no single-photo portrait template to fall back on");
        Project project(Edition::Lite, QStringLiteral("/nowhere"));
        fillLibrary(project, true, false);
        Table batch = batchOf({S, S, S, S, S});
        // Each zero picks the two-photo template, the one entry in the list. Photos 1 to 4 fill
        // two instances; the third draw finds one photo left and no single template to fall back
        // on, so that photo gets no row.
        ScriptedRandom random({0, 0, 0});
        const MatchReport report = MatchPhotos(project, batch, random.function());
        EXPECT_EQ(report.unplaced, 1);
        EXPECT_EQ(placements(project.PhotoTable),
                  (QStringList{"1|picture_1  shu|picture_1|4", "1|picture_2  shu|picture_2|4",
                               "2|picture_1  shu|picture_1|4", "2|picture_2  shu|picture_2|4"}));
        EXPECT_EQ(report.notices, QStringList{UnplacedPhotosMessage(1)});
        EXPECT_EQ(project.settings.Edit_mobanleijia_sum, QStringLiteral("2"));
    }
}

// Equal seeds must give equal sequences, so both generators are called in step with the same
// bound. Over 500 draws each of the 5 values has to turn up at least once, and the fixed seed
// keeps that outcome repeatable.
TEST(RandomIndex, SeededGeneratorsStayInRangeAndRepeat)
{
    RandomIndex a = SeededRandom(7);
    RandomIndex b = SeededRandom(7);
    QVector<int> seen(5, 0);
    for (int i = 0; i < 500; ++i) {
        const int r = a(5);
        // ASSERT ends the test before an out-of-range value could index seen.
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
        EXPECT_EQ(r, b(5));
        ++seen[r];
    }
    for (int count : seen)
        EXPECT_GT(count, 0);
    // The sequence of a clock seed cannot be predicted, but a bound of 1 leaves 0 as the single
    // valid index.
    EXPECT_EQ(ClockSeededRandom()(1), 0);
}

}  // namespace
}  // namespace album
