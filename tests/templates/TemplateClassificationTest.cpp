/*
 * Checks how the slot words of a template, written between bars, decide its mark and the
 * orientation lists it joins. SplitBarList is tested alone first, because the classification cases
 * depend on how such a text breaks into words. The other tests put rows into the template table,
 * run ClassifyTemplates to fill the landscape, portrait and mixed lists, and then read those lists
 * back. CountTemplateSlots follows as a second step where slot counts are wanted.
 */
#include "TemplateFixtures.h"

#include "core/templates/BarList.h"
#include "core/templates/TemplateClassification.h"

#include <gtest/gtest.h>

namespace album {
namespace {

// Text before the first bar and after the last one is dropped, so x|a|b|y gives a and b. Two
// adjacent bars enclose one empty element, and a text with fewer than two bars has no elements.
TEST(SplitBarList, ElementsLieBetweenConsecutiveBars)
{
    struct Case {
        QString text;
        QStringList elements;
    } cases[] = {
        {QStringLiteral("|720|540|540|"), {QStringLiteral("720"), QStringLiteral("540"), QStringLiteral("540")}},
        {QStringLiteral("x|a|b|y"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("|a||b|"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("||"), {QString()}},
        {QStringLiteral("|heng"), {}},
        {QStringLiteral("heng"), {}},
        {QString(), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitBarList(c.text), c.elements) << c.text.toStdString();
}

// One orientation text with the mark and list entries it should lead to. An empty count list means
// that the template must be absent from that list.
struct ClassCase {
    QString orientations;
    QString mark;
    // Counts (landscape, portrait) in each list; empty when not in it.
    QStringList landscape;
    QStringList portrait;
    QStringList mixed;
};

// A uniform slot list takes its own word as mark, and |shuheng| joins both the landscape and the
// portrait list. Differing words give gaojimoban and the mixed list, where shuheng counts as
// landscape: |heng|shuheng|shu| yields 2 and 1. Words are case-sensitive, so |Heng| also lands in
// the mixed list, with both counts 0. Without bars there are no words, hence no mark and no list.
TEST(ClassifyTemplates, MarksListsAndSlotCounts)
{
    const QStringList none;
    const ClassCase cases[] = {
        {QStringLiteral("|heng|heng|"), QStringLiteral("heng"), {QStringLiteral("2"), QStringLiteral("0")}, none, none},
        {QStringLiteral("|shu|shu|shu|"), QStringLiteral("shu"), none, {QStringLiteral("0"), QStringLiteral("3")}, none},
        {QStringLiteral("|shuheng|"), QStringLiteral("shuheng"), {QStringLiteral("1"), QStringLiteral("0")},
         {QStringLiteral("0"), QStringLiteral("1")}, none},
        {QStringLiteral("|heng|shu|"), QStringLiteral("gaojimoban"), none, none, {QStringLiteral("1"), QStringLiteral("1")}},
        {QStringLiteral("|heng|shuheng|shu|"), QStringLiteral("gaojimoban"), none, none,
         {QStringLiteral("2"), QStringLiteral("1")}},
        {QStringLiteral("|Heng|"), QStringLiteral("gaojimoban"), none, none, {QStringLiteral("0"), QStringLiteral("0")}},
        {QStringLiteral("heng"), QString(), none, none, none},
    };
    for (const ClassCase &c : cases) {
        SCOPED_TRACE(c.orientations.toStdString());
        Project project(Edition::Lite, QStringLiteral("/nowhere"));
        project.TemplateTable.appendRow({QStringLiteral("type"), QStringLiteral("cat"), QStringLiteral("2"),
                                         QStringLiteral("|1|"), QStringLiteral("|2|"), c.orientations,
                                         QStringLiteral("|p|"), QStringLiteral("/movie.rar"), QString(),
                                         QStringLiteral("0"), QStringLiteral("125")});
        ClassifyTemplates(project);
        EXPECT_EQ(project.TemplateTable.cell(0, TemplateCol::Mark), c.mark);
        // This has to come second, since it fills in counts on the list rows that
        // ClassifyTemplates has just made.
        CountTemplateSlots(project);
        const std::pair<const Table *, const QStringList *> lists[] = {
            {&project.library.LandscapeTemplateList, &c.landscape},
            {&project.library.PortraitTemplateList, &c.portrait},
            {&project.library.MixedTemplateList, &c.mixed},
        };
        for (const auto &[list, counts] : lists) {
            // The assertion also guards the row(0) access below, which needs a row to be there.
            ASSERT_EQ(list->rowCount(), counts->isEmpty() ? 0 : 1);
            if (counts->isEmpty())
                continue;
            const QStringList &row = list->row(0);
            EXPECT_EQ(row[OrientationCol::LandscapeSlots], (*counts)[0]);
            EXPECT_EQ(row[OrientationCol::PortraitSlots], (*counts)[1]);
            EXPECT_EQ(row[OrientationCol::Mark], c.mark);
            EXPECT_EQ(row[OrientationCol::Location], QStringLiteral("/movie.rar"));
            EXPECT_EQ(row[OrientationCol::Frames], QStringLiteral("125"));
        }
    }
}

TEST(ClassifyTemplates, KeepsTableOrderAndRebuildsTheLists)
{
    Project project(Edition::Professional, QStringLiteral("/nowhere"));
    const QString orientations[] = {QStringLiteral("|shuheng|"), QStringLiteral("|heng|"), QStringLiteral("|shu|")};
    for (int n = 0; n < 3; ++n)
        project.TemplateTable.appendRow({QStringLiteral("t%1").arg(n), {}, QStringLiteral("1"), {}, {}, orientations[n],
                                         {}, {}, {}, QString::number(n), QStringLiteral("9")});
    ClassifyTemplates(project);
    ClassifyTemplates(project);  // a second run starts from empty lists
    // Collects the template numbers in list order, so both membership and order can be compared at
    // once.
    auto numbers = [](const Table &list) {
        QStringList out;
        for (const QStringList &row : list.rows())
            out << row[OrientationCol::Number];
        return out;
    };
    // Template 0 takes either orientation and so appears in both lists, ahead of the later
    // templates. Duplicates here would mean that the second run had appended to the first.
    EXPECT_EQ(numbers(project.library.LandscapeTemplateList), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(numbers(project.library.PortraitTemplateList), (QStringList{QStringLiteral("0"), QStringLiteral("2")}));
    // Classification alone leaves the slot count at 0, as CountTemplateSlots has not been called
    // in this test.
    EXPECT_EQ(project.library.LandscapeTemplateList.cell(0, OrientationCol::LandscapeSlots), QStringLiteral("0"));
}

}  // namespace
}  // namespace album
