// The main window's commands, area buttons and labels fit their captions on
// every screen the layout rules make a window for. The same checks run again
// at a scale factor of 2 (ctest's "Scale2." tests).

#include "DialogFit.h"
#include "WindowTestSupport.h"

#include "app/main_window/BottomBar.h"
#include "core/workspace/MainCommands.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace album {
namespace {

using test::MainWindowFixture;

TEST(MainWindowFitTest, CommandsAndLabelsFitTheirCaptionsOnEveryScreen)
{
    const struct {
        QSize screen;
        LayoutMode mode;
    } cases[] = {
        {{1024, 600}, LayoutMode::Start},  {{1024, 768}, LayoutMode::Start},      {{1366, 768}, LayoutMode::Start},
        {{1024, 600}, LayoutMode::Restored}, {{1920, 1080}, LayoutMode::FullScreen},
    };
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        for (const auto &c : cases) {
            MainWindowFixture f(edition, c.screen);
            SCOPED_TRACE(QStringLiteral("%1 %2x%3 %4")
                             .arg(edition == Edition::Lite ? QStringLiteral("Lite") : QStringLiteral("Professional"))
                             .arg(c.screen.width())
                             .arg(c.screen.height())
                             .arg(layoutModeWord(c.mode))
                             .toStdString());
            f.window->setLayoutMode(c.mode);
            ASSERT_EQ(f.window->size(), mainWindowGeometry(edition, c.mode, c.screen).size());
            // Every command shows its caption whole.
            for (const MainCommand command : mainCommands(edition)) {
                QPushButton *button = f.window->commandButton(command);
                ASSERT_NE(button, nullptr);
                if (!button->isVisible())
                    continue;
                SCOPED_TRACE(button->text().toStdString());
                EXPECT_GE(button->width(), button->sizeHint().width());
                EXPECT_TRUE(f.window->rect().contains(button->geometry()));
            }
            // The bottom labels, and every button and label of the visible area.
            for (int i = 0; i < kBottomLabelCount; ++i) {
                const BarLabel *label = f.window->bottomBar()->label(BottomLabel(i));
                SCOPED_TRACE(label->text().toStdString());
                EXPECT_GE(label->width(), label->sizeHint().width());
            }
            test::expectWidgetsFitIn(*f.window->photoArea());
        }
    }
}

}  // namespace
}  // namespace album
