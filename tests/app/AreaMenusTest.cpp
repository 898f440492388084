#include "WindowTestSupport.h"

#include "app/common/ContentAreaPanel.h"
#include "app/main_window/MainWindow.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

QString entries(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts.join(QLatin1Char(','));
}

QAction *action(const QMenu &menu, const QString &text)
{
    for (QAction *a : menu.actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// The popup menus of the three areas show their items with the separators
// between the groups, and each item still runs its own command.
TEST(AreaMenusTest, SeparatorsStandBetweenTheGroups)
{
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        SCOPED_TRACE(int(edition));
        MainWindowFixture f(edition);
        TForm1 &window = *f.window;
        for (const ContentArea area : {ContentArea::Photos, ContentArea::Music, ContentArea::Lyrics}) {
            SCOPED_TRACE(int(area));
            // The menu holds the area's table of items, separators included
            // (their texts are checked with the table).
            QStringList expected;
            for (const AreaCommandInfo &entry : areaMenu(area))
                expected << (entry.caption.isEmpty() ? QStringLiteral("-") : entry.caption);
            ContentAreaPanel *panel = window.area(area);
            EXPECT_EQ(entries(*panel->menu()), expected.join(QLatin1Char(',')));
            EXPECT_GE(expected.count(QStringLiteral("-")), 3);

            QAction *list = action(*panel->menu(), QStringLiteral("列表格式"));
            ASSERT_NE(list, nullptr);
            window.showArea(area);
            list->trigger();
            EXPECT_TRUE(panel->listShowing());
            action(*panel->menu(), QStringLiteral("图标格式"))->trigger();
            EXPECT_FALSE(panel->listShowing());
        }
    }
}

}  // namespace
