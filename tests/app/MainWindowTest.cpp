/*
 * Drives the main window and its dialogs with simulated mouse, key and hover events, then reads
 * back geometry, visibility, the window's state strings, the project tables and the files on disk.
 * MainWindowFixture builds a window for one edition and screen size and records file dialogs and
 * opened addresses. A ModalAnswerer must be in place before the step that opens a modal window,
 * because it answers or records that window while the step is still running. Its callback returns
 * true once it has dealt with the window and false otherwise. Where the effect may come after the
 * click, the tests poll with waitFor before they check.
 */
#include "WindowTestSupport.h"

#include "app/frame/HintWindow.h"
#include "app/frame/PhotoFileFilter.h"
#include "app/frame/MessageBoxDialog.h"
#include "app/frame/SkinMark.h"
#include "app/frame/SkinSheets.h"
#include "app/main_window/BottomBar.h"
#include "app/common/ContentAreaPanel.h"
#include "app/main_window/ExitDialog.h"
#include "app/common/InformationColumnView.h"
#include "app/main_window/TitleBar.h"
#include "app/main_window/WizardDialog.h"

#include "core/workspace/AlbumWizard.h"
#include "core/workspace/ExitCleanup.h"
#include "WidgetInput.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// The refusal that the photo commands, the browser label and the message box tests expect. The
// wizard's refusal is checked against kWizardNoPhotosMessage instead.
const QString kNoPhotos = QStringLiteral("没有添加相片文件！");

TEST(MainWindowTest, StartupLaysOutTheStartLayoutAndPreparesTheFolders)
{
    // The edition is fixed when the fixture is built, so every pass makes a new window.
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        MainWindowFixture f(edition);
        TForm1 &window = *f.window;
        const QRect expected = mainWindowGeometry(edition, LayoutMode::Start, QSize(1366, 768));
        EXPECT_EQ(window.geometry(), expected);
        // The sizes are also written out as numbers, so a changed layout rule cannot pass merely
        // because window and rule still agree. The editions share the width but differ in height,
        // 705 against 678.
        EXPECT_EQ(window.size(), edition == Edition::Lite ? QSize(1194, 705) : QSize(1194, 678));
        // A new album without a file yet.
        EXPECT_EQ(window.windowTitle(), QStringLiteral("未命名相册 - Velquor自动套版电子相册"));
        EXPECT_EQ(window.editionLabel()->text(), editionLabelText(edition));
        EXPECT_EQ(window.editionLabel()->pos(), QPoint(320, 21));
        EXPECT_EQ(window.state().layoutMode, LayoutMode::Start);
        // The photo and music areas lie on the same rectangle, so switching between them is a
        // matter of visibility and not of moving anything.
        EXPECT_EQ(window.photoArea()->geometry(), window.arrangement().area);
        EXPECT_EQ(window.musicArea()->geometry(), window.arrangement().area);
        EXPECT_TRUE(window.photoArea()->isVisible());
        EXPECT_FALSE(window.musicArea()->isVisible());
        EXPECT_FALSE(window.lyricsArea()->isVisible());
        // The information column's photo panel shows in Professional and stays hidden in Lite.
        EXPECT_EQ(window.informationColumn()->panel(InformationPanel::Photos)->isVisible(),
                  edition == Edition::Professional);
        EXPECT_TRUE(window.area(ContentArea::Photos)->patternVisible());
        EXPECT_EQ(window.startupReport().outcome, StartupOutcome::Ready);
        // Startup creates the working folders and loads the templates, so both must be there
        // before a test issues its first command.
        EXPECT_TRUE(QFileInfo(window.project().paths().photoThumbnails()).isDir());
        EXPECT_GT(window.project().TemplateTable.rowCount(), 0);
        // Every command of the edition sits where the arrangement puts it.
        const QVector<MainCommand> commands = mainCommands(edition);
        // Buttons and places are matched by index: arrangement().commands must keep the order of
        // mainCommands(edition), or captions end up on the wrong places.
        for (int i = 0; i < commands.size(); ++i)
            EXPECT_EQ(window.commandButton(commands[i])->geometry(), window.arrangement().commands[i]) << i;
        // commandButton gives null for a command the edition does not have, so callers that mix
        // editions must check the result.
        EXPECT_EQ(window.commandButton(MainCommand::PictureEffects) != nullptr, edition == Edition::Professional);
        EXPECT_EQ(window.commandButton(MainCommand::MakeAlbum) != nullptr, edition == Edition::Lite);
    }
}

TEST(MainWindowTest, CommandsThatNeedPhotosOnlyRefuseOnAnEmptyAlbum)
{
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        MainWindowFixture f(edition);
        TForm1 &window = *f.window;
        // The list comes from the command table itself, so a command newly marked needsPhotos is
        // tried here without further work.
        QVector<MainCommand> needing;
        for (MainCommand command : mainCommands(edition)) {
            if (mainCommandInfo(command, edition).needsPhotos)
                needing.append(command);
        }
        // The fixed counts keep the loop below from passing on an empty or shortened list. A
        // command that gains or loses needsPhotos must change them too.
        EXPECT_EQ(needing.size(), edition == Edition::Lite ? 2 : 8);
        for (MainCommand command : needing) {
            // A new answerer for every command, so its message list holds what this one click
            // caused.
            ModalAnswerer answerer;
            click(window.commandButton(command));
            ASSERT_TRUE(waitFor([&] { return !answerer.messages.isEmpty(); }));
            // Comparing the whole list also proves that the message came once. The next check
            // rules out any other window beside it.
            EXPECT_EQ(answerer.messages, QStringList{kNoPhotos}) << mainCommandInfo(command, edition).caption.toStdString();
            EXPECT_TRUE(answerer.otherWindows.isEmpty());
        }
        // "大图片浏览" of the bottom bar.
        ModalAnswerer answerer;
        click(window.bottomBar()->label(BottomLabel::PhotoBrowser));
        ASSERT_TRUE(waitFor([&] { return !answerer.messages.isEmpty(); }));
        EXPECT_EQ(answerer.messages, QStringList{kNoPhotos});
        // None of the refused commands got as far as asking for a file.
        EXPECT_TRUE(f.files.captions.isEmpty());
    }
}

TEST(MainWindowTest, MakeAlbumWithoutPhotosRefusesAndKeepsTheDvdStepPending)
{
    MainWindowFixture f(Edition::Lite);
    ModalAnswerer answerer;
    click(f.window->commandButton(MainCommand::MakeAlbum));
    ASSERT_TRUE(waitFor([&] { return !answerer.messages.isEmpty(); }));
    EXPECT_EQ(answerer.messages, QStringList{kNoPhotos});
    // The step is noted even though the command was refused for lack of photos. The refused wizard
    // step in WizardTest, by contrast, leaves the pending step empty.
    EXPECT_EQ(f.window->state().pendingWizardStep, WizardStep::MakeDvd);
}

// Edit_tubiao_liebiao and the visible view can disagree: coming back to the photo area shows tiles
// while the flag still reads "liebiao". Code that needs to know what is on screen must ask the
// view and not the flag.
TEST(MainWindowTest, AreaLabelsSwitchAreasAndThePhotoViewFlagStays)
{
    MainWindowFixture f(Edition::Professional);
    TForm1 &window = *f.window;
    click(window.area(ContentArea::Photos)->button(AreaCommand::ShowList));
    EXPECT_TRUE(window.area(ContentArea::Photos)->listView()->isVisible());
    EXPECT_EQ(window.state().Edit_tubiao_liebiao, QStringLiteral("liebiao"));

    // A selection is planted first, so that the reset to "wu" by the area switch can be seen.
    // Without it the check could pass on a value that was there all along.
    window.state().Edit_xiangpian_down_id = QStringLiteral("0");
    click(window.bottomBar()->label(BottomLabel::MusicArea));
    EXPECT_TRUE(window.musicArea()->isVisible());
    EXPECT_FALSE(window.photoArea()->isVisible());
    EXPECT_FALSE(window.lyricsArea()->isVisible());
    EXPECT_EQ(window.state().Edit_xiangpian_down_id, QStringLiteral("wu"));
    EXPECT_EQ(window.state().Edit_tubiao_liebiao, QStringLiteral("liebiao"));

    click(window.bottomBar()->label(BottomLabel::PhotoArea));
    EXPECT_TRUE(window.photoArea()->isVisible());
    EXPECT_FALSE(window.area(ContentArea::Photos)->listView()->isVisible());  // tiles show
    EXPECT_EQ(window.state().Edit_tubiao_liebiao, QStringLiteral("liebiao"));

    // The lyrics area has its own list and tile buttons, and they work both ways there.
    click(window.bottomBar()->label(BottomLabel::LyricsArea));
    click(window.area(ContentArea::Lyrics)->button(AreaCommand::ShowList));
    EXPECT_TRUE(window.area(ContentArea::Lyrics)->listView()->isVisible());
    click(window.area(ContentArea::Lyrics)->button(AreaCommand::ShowTiles));
    EXPECT_FALSE(window.area(ContentArea::Lyrics)->listView()->isVisible());
}

TEST(MainWindowTest, TitleMarksAndDoubleClickChangeTheLayout)
{
    const QSize screen(1366, 768);
    MainWindowFixture f(Edition::Lite, screen);
    TForm1 &window = *f.window;
    TitleBar *title = window.titleBar();

    click(title->markHit(TitleMark::FullScreen));
    EXPECT_EQ(window.state().layoutMode, LayoutMode::FullScreen);
    EXPECT_EQ(window.geometry(), QRect(0, 0, 1366, 768));
    // In full screen the area comes from arranging the whole screen size, the same function that
    // serves the smaller windows.
    EXPECT_EQ(window.photoArea()->geometry(), arrangeMainWindow(Edition::Lite, screen).area);

    // Full screen then restore: 100 pixels smaller than the screen, centred.
    click(title->markHit(TitleMark::Restore));
    EXPECT_EQ(window.state().layoutMode, LayoutMode::Restored);
    // 1366 - 100 = 1266 and 768 - 100 = 668. Half of the 100 goes to each side, which puts the
    // corner at (50, 50).
    EXPECT_EQ(window.geometry(), QRect(50, 50, 1266, 668));

    click(title->markHit(TitleMark::StartLayout));
    // Centred as well: (1366 - 1194) / 2 = 86, and (768 - 705) / 2 = 31.5, cut to 31.
    EXPECT_EQ(window.geometry(), QRect(86, 31, 1194, 705));

    // Worked out once in the start layout and used again in full screen, so the point has to lie
    // on the double-click part of the title in both.
    const QPoint onTitle = window.arrangement().titleMiddle.center();
    QTest::mouseDClick(title, Qt::LeftButton, {}, onTitle);
    EXPECT_EQ(window.state().layoutMode, LayoutMode::FullScreen);
    // A double click in full screen goes back to the start layout, whereas the Restore mark goes
    // to the smaller Restored layout.
    QTest::mouseDClick(title, Qt::LeftButton, {}, onTitle);
    EXPECT_EQ(window.state().layoutMode, LayoutMode::Start);
}

// A mark is two widgets: the hit part takes the mouse events and the picture part shows the state.
// The events go to the first and the states are read from the second.
TEST(MainWindowTest, MarksTakeTheirThreeStatesAndActOnRelease)
{
    MainWindowFixture f(Edition::Professional);
    TitleBar *title = f.window->titleBar();
    SkinMarkHit *hit = title->markHit(TitleMark::Restore);
    SkinMarkPicture *picture = title->markPicture(TitleMark::Restore);
    QSignalSpy activated(title, &TitleBar::markActivated);

    // Sent by hand, so the result does not depend on where the real pointer is. The event takes
    // the local, scene and global positions in that order.
    QEnterEvent enter(QPointF(5, 5), hit->mapToGlobal(QPointF(5, 5)), hit->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(hit, &enter);
    EXPECT_EQ(picture->state(), MarkState::Hover);
    QTest::mousePress(hit, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(picture->state(), MarkState::Pressed);
    // Pressing alone changes the picture and runs nothing, which leaves the user a way to back
    // out.
    EXPECT_EQ(activated.count(), 0);
    // Released away from the mark: nothing runs.
    QTest::mouseRelease(hit, Qt::LeftButton, {}, QPoint(-30, 5));
    EXPECT_EQ(activated.count(), 0);
    QTest::mousePress(hit, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(hit, Qt::LeftButton, {}, QPoint(5, 5));
    // The pointer is still over the mark after the release, so it falls back to Hover. Normal
    // comes with the leave event below.
    EXPECT_EQ(picture->state(), MarkState::Hover);
    // One signal for two presses: the release at x = -30 was outside the mark and did not count.
    ASSERT_EQ(activated.count(), 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(hit, &leave);
    EXPECT_EQ(picture->state(), MarkState::Normal);
}

TEST(MainWindowTest, HoveringABottomLabelLightsItsSpan)
{
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        MainWindowFixture f(edition);
        BottomBar *bar = f.window->bottomBar();
        BarLabel *label = bar->label(BottomLabel::LyricsArea);
        QEnterEvent enter(QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), label->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(label, &enter);
        EXPECT_EQ(bar->highlighted(), int(BottomLabel::LyricsArea));

        // The lit span [168, 247) shows the hover sheet's bottom strip, the rest the normal one.
        const int offset = bottomBarSpanOffset(edition, f.window->arrangement());
        const QImage picture = bar->barPicture().toImage();
        const QImage &lit = SkinSheets::shared().sheet(SkinSheet::LargeHover);
        const QImage &normal = SkinSheets::shared().sheet(SkinSheet::LargeNormal);
        const int y = 20;
        // The bar shows the lowest 40 rows of the sheet. Row 20 of the bar is therefore sheet row
        // height - 40 + 20, that is height - 20.
        const int sheetY = kSkinSheetSize.height() - 40 + y;
        // Sheet column = bar column + 200. Bar column 200 lies inside the lit span and reads hover
        // column 400, while 120 lies left of it and reads normal column 320.
        EXPECT_EQ(picture.pixel(offset + 200, y), lit.pixel(400, sheetY));
        EXPECT_EQ(picture.pixel(offset + 120, y), normal.pixel(320, sheetY));
        // If both sheets had the same colour at this point, the checks above could not tell a lit
        // span from an unlit one.
        EXPECT_NE(lit.pixel(400, sheetY), normal.pixel(400, sheetY));

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, &leave);
        EXPECT_EQ(bar->highlighted(), -1);
        EXPECT_EQ(bar->barPicture().toImage().pixel(offset + 200, y), normal.pixel(400, sheetY));
    }
}

TEST(MainWindowTest, InformationColumnFollowsTheAlbumAndTheHelpLineScrolls)
{
    MainWindowTimings timings;
    timings.statusTickMs = 60000;  // the test ticks by hand
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, timings);
    TForm1 &window = *f.window;
    // A filler row with "x" in every column is enough, because the information line counts caption
    // rows and does not read them.
    window.project().CaptionTable.appendRow(QStringList(window.project().CaptionTable.columnCount(), QStringLiteral("x")));
    window.project().settings.Edit_VCDSVCDDVD_zhishi = QStringLiteral("NTSC");
    // The column is brought up to date by the tick. Changes to tables, settings or state flags
    // made by hand show no earlier.
    window.statusTick();
    InformationColumnView *info = window.informationColumn();
    EXPECT_EQ(info->lineText(0), QStringLiteral("相片数量:0张"));
    EXPECT_EQ(info->lineText(5), QStringLiteral("文字特效:1个"));
    EXPECT_EQ(info->lineText(7), QStringLiteral("电视制式:NTSC制式"));

    QLabel *help = info->helpLine();
    // Read after the first tick, which may already have moved the line, so the difference below
    // belongs to one tick.
    const int top = help->y();
    window.statusTick();
    EXPECT_EQ(help->y(), top - 1);
    // Placed just above the visible edge. The next tick starts it again from kHelpLineRestartTop
    // and does not move it on to -height - 1.
    help->move(0, -help->height());
    window.statusTick();
    EXPECT_EQ(help->y(), kHelpLineRestartTop);

    // The preview switch is a string in the state and has to read "True". It takes effect at the
    // next tick.
    window.state().Edit_Image_chakanxiangpian_T_or_F = QStringLiteral("True");
    window.statusTick();
    EXPECT_TRUE(info->previewShown());
}

TEST(MainWindowTest, AddingPhotosHidesTheEmptyPatternAndFillsTheLists)
{
    MainWindowFixture f(Edition::Professional);
    TForm1 &window = *f.window;
    // The answer to the file dialog is queued before the click, as the command asks for files
    // while it runs.
    f.files.openAnswers.append(f.writePhotos(2));
    ModalAnswerer answerer;
    click(window.commandButton(MainCommand::AddPhotos));
    // The import may still be going when the click returns, so the test waits for the rows, with a
    // generous limit for slow machines.
    ASSERT_TRUE(waitFor([&] { return window.project().PhotoTable.rowCount() == 2; }, 20000));
    EXPECT_EQ(f.files.captions.value(0), QStringLiteral("添加相片"));
    EXPECT_EQ(f.files.filters.value(0), photoFileDialogFilter());
    EXPECT_FALSE(window.area(ContentArea::Photos)->patternVisible());
    EXPECT_EQ(window.area(ContentArea::Photos)->rowCount(), 2);
    EXPECT_EQ(window.informationColumn()->lineText(0), QStringLiteral("相片数量:2张"));
    EXPECT_TRUE(answerer.messages.isEmpty());

    // Delete all from the area button: the pattern comes back.
    ModalAnswerer deleting([](QWidget *modal) {
        auto *confirm = modal->findChild<QPushButton *>();
        // The callback recognises the confirmation by its first button's caption and leaves any
        // other window alone, so that button must stay the accepting one.
        if (!confirm || confirm->text() != QStringLiteral("确定删除"))
            return false;
        QTest::mouseClick(confirm, Qt::LeftButton);
        return true;
    });
    click(window.area(ContentArea::Photos)->button(AreaCommand::DeleteAll));
    ASSERT_TRUE(waitFor([&] { return window.project().PhotoTable.isEmpty(); }));
    EXPECT_TRUE(window.area(ContentArea::Photos)->patternVisible());
}

TEST(MainWindowTest, HoveringCommandsAndLabelsShowTheirHintsAfterTheDelay)
{
    MainWindowTimings timings;
    // Short timings keep the test quick. The wait of 60 ms further down has to stay longer than
    // each of them.
    timings.hint = HintWindow::Timings{30, 1, 30};
    MainWindowFixture f(Edition::Lite, QSize(1366, 768), false, timings);
    HintWindow *hint = f.window->hintWindow();
    const auto enter = [](QWidget *widget) {
        QEnterEvent event(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), widget->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(widget, &event);
    };
    const auto leave = [](QWidget *widget) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    };

    QPushButton *length = f.window->commandButton(MainCommand::AlbumLength);
    enter(length);
    EXPECT_FALSE(hint->isVisible());  // not before the delay
    // Visible is not yet finished: the hint counts up while it appears, and 255 marks it as fully
    // shown.
    ASSERT_TRUE(waitFor([&] { return hint->isVisible() && hint->counter() == 255; }, 2000));
    EXPECT_EQ(hint->text(), QStringLiteral("两种同步：以相册长度为准,以音乐长度为准"));
    leave(length);
    ASSERT_TRUE(waitFor([&] { return !hint->isVisible(); }, 2000));

    // Leaving within the delay: the hint never shows.
    enter(f.window->bottomBar()->label(BottomLabel::Last));
    // The text is set at once on entering and the delay holds back only the showing, so it can be
    // read while the hint is hidden. In Lite the last label belongs to the wizard.
    EXPECT_EQ(hint->text(), QStringLiteral("相册向导：四个步骤制作相册。支持转码为 MP4，MOV，AVI，FLV，F4V，DVD 视频相册"));
    leave(f.window->bottomBar()->label(BottomLabel::Last));
    // Long enough for a hint that was still due to have appeared, so finding it hidden means the
    // leave really cancelled it.
    QTest::qWait(60);
    EXPECT_FALSE(hint->isVisible());

    // A mark's hover text.
    enter(f.window->titleBar()->markHit(TitleMark::Close));
    EXPECT_EQ(hint->text(), QStringLiteral("退出软件"));
}

TEST(MainWindowTest, HelpAndWebTemplatesOpenTheLocalHelpPage)
{
    MainWindowFixture f(Edition::Professional);
    click(f.window->commandButton(MainCommand::Help));
    // The same label that starts the wizard in Lite opens the help page at the templates here.
    click(f.window->bottomBar()->label(BottomLabel::Last));  // "网站模板"
    ASSERT_EQ(f.desktop.urls.size(), 2);
    EXPECT_TRUE(f.desktop.urls[0].isLocalFile());
    EXPECT_TRUE(f.desktop.urls[0].toLocalFile().endsWith(QStringLiteral("/help/index.html")));
    // The second address is told from the first by its fragment, which takes the reader to the
    // templates part of the page.
    EXPECT_EQ(f.desktop.urls[1].fragment(), QStringLiteral("muban"));
    EXPECT_TRUE(QFileInfo::exists(f.desktop.urls[0].toLocalFile()));
}

// The working tree with every name the exit clean-up knows, and the packages.
QStringList fillForExit(const WorkingPaths &paths)
{
    // The file name is joined without a separator, so the folder names must end in a slash. The
    // extra level "left/" makes sure that folders with content, and folders inside them, are
    // removed too.
    for (const QString &folder : exitCleanupFolders(paths))
        writeFile(folder + QStringLiteral("left/x.bmp"));
    for (const QString &file : exitCleanupFiles(paths))
        writeFile(file);
    // The listing taken after the filling is what the cancelled and the plain close are compared
    // with.
    return listTree(paths.root());
}

TEST(MainWindowTest, ExitCancelKeepsEverythingAndOkRemovesTheListedNames)
{
    MainWindowFixture f(Edition::Lite);
    TForm1 &window = *f.window;
    const WorkingPaths &paths = window.project().paths();
    const QStringList before = fillForExit(paths);
    QSignalSpy closed(&window, &TForm1::closed);

    {
        // Each answer has a block of its own, so the cancelling answerer is gone before the
        // accepting one is made.
        ModalAnswerer cancel([](QWidget *modal) {
            auto *exit = qobject_cast<ExitDialog *>(modal);
            if (!exit)
                return false;
            EXPECT_EQ(exit->messageLabel()->text(), QStringLiteral("确定要退出本软件吗？"));
            QTest::mouseClick(exit->cancelButton(), Qt::LeftButton);
            return true;
        });
        click(window.titleBar()->markHit(TitleMark::Close));
    }
    // Gives a close that was wrongly queued time to happen, since otherwise the checks below might
    // run before it.
    QTest::qWait(20);
    EXPECT_EQ(listTree(paths.root()), before);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(window.isVisible());

    {
        ModalAnswerer ok([](QWidget *modal) {
            auto *exit = qobject_cast<ExitDialog *>(modal);
            if (!exit)
                return false;
            QTest::mouseClick(exit->okButton(), Qt::LeftButton);
            return true;
        });
        click(window.titleBar()->markHit(TitleMark::Close));
    }
    // The signal may have come during the click. Waiting for another one would then time out, so
    // the count is looked at first.
    ASSERT_TRUE(closed.count() == 1 || closed.wait(2000));
    // The window object is still used after closing, so closing must hide it and not delete it. A
    // running timer would go on ticking over folders that are gone.
    EXPECT_FALSE(window.statusTimer()->isActive());
    for (const QString &folder : exitCleanupFolders(paths))
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    for (const QString &file : exitCleanupFiles(paths))
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    // The installed packages stay.
    EXPECT_TRUE(QFileInfo::exists(paths.closingPackage()));
    EXPECT_TRUE(QFileInfo::exists(paths.animationPackages()));
}

TEST(MainWindowTest, ClosingByTheWindowSystemEndsWithoutCleanUp)
{
    MainWindowFixture f(Edition::Professional);
    const WorkingPaths &paths = f.window->project().paths();
    const QStringList before = fillForExit(paths);
    QSignalSpy closed(f.window.get(), &TForm1::closed);
    // Closing directly asks no question and removes nothing, as the clean-up belongs to the exit
    // dialog's OK. The signal comes within close(), so no wait is needed.
    f.window->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(listTree(paths.root()), before);
}

TEST(WizardTest, StartCheckOpensTheWizardAndStepFourNeedsPhotos)
{
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        QString noPhotosMessage;
        bool wizardStillOpen = false;
        int stepClicks = 0;
        // The callback sees the wizard at least twice. The first time it clicks step four, which
        // opens the refusal on top. The next time the refusal has been answered and the wizard is
        // back, which proves that it survived.
        ModalAnswerer answerer([&](QWidget *modal) {
            auto *wizard = qobject_cast<WizardDialog *>(modal);
            if (!wizard)
                return false;
            if (stepClicks == 0) {
                ++stepClicks;
                QTest::mouseClick(wizard->stepButton(3), Qt::LeftButton);
                return false;  // the wizard stays open under the message
            }
            wizardStillOpen = true;
            wizard->reject();
            return true;
        });
        // The last argument makes startup open the wizard by itself, so the answerer has to exist
        // before the fixture.
        MainWindowFixture f(edition, QSize(1366, 768), true);
        ASSERT_TRUE(waitFor([&] { return wizardStillOpen; }, 10000));
        EXPECT_EQ(answerer.messages, QStringList{QString::fromUtf8(kWizardNoPhotosMessage)});
        // A refused step leaves nothing pending, so closing the wizard afterwards starts no
        // command.
        EXPECT_TRUE(f.window->state().pendingWizardStep.isEmpty());
        EXPECT_TRUE(answerer.otherWindows.contains(QStringLiteral("TForm53")));
    }
}

TEST(WizardTest, StepOneRunsThePhotoImportOverTheWizard)
{
    bool answered = false;
    bool clicked = false;
    // Stays null until the fixture exists. The callback checks it first, because the answerer is
    // made earlier.
    ScriptedFiles *files = nullptr;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *wizard = qobject_cast<WizardDialog *>(modal);
        if (!wizard)
            return false;
        // Clicked once only. Without the flag every further look at the wizard would start the
        // import again.
        if (files && !clicked) {
            clicked = true;
            QTest::mouseClick(wizard->stepButton(0), Qt::LeftButton);
            return false;
        }
        // A recorded caption shows that the import asked for files. Only then is the wizard
        // closed, which ends its modal loop.
        if (files && !files->captions.isEmpty()) {
            answered = true;
            wizard->reject();
            return true;
        }
        return false;
    });
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false);
    files = &f.files;
    f.window->startWizard();
    ASSERT_TRUE(waitFor([&] { return answered; }, 10000));
    EXPECT_EQ(f.files.captions.first(), QStringLiteral("添加相片"));
    EXPECT_EQ(f.window->state().pendingWizardStep, WizardStep::AddPhotos);
}

TEST(WizardTest, AMissingPlayerMovieOpensThePluginInstallerInstead)
{
    MainWindowFixture f(Edition::Lite, QSize(1366, 768), false);
    // Without this file startWizard shows TForm65 in place of the wizard, TForm53. It must be
    // removed before startWizard is called.
    QFile::remove(f.dir.at(QStringLiteral("cj")));
    bool installerShown = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (modal->objectName() != QStringLiteral("TForm65"))
            return false;
        installerShown = true;
        qobject_cast<QDialog *>(modal)->reject();
        return true;
    });
    f.window->startWizard();
    ASSERT_TRUE(waitFor([&] { return installerShown; }, 10000));
    EXPECT_FALSE(answerer.otherWindows.contains(QStringLiteral("TForm53")));
}

TEST(MessageBoxTest, ModalWindowWithOneLineAndOkButton)
{
    MessageBoxDialog dialog;
    dialog.setText(kNoPhotos);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("提示信息"));
    EXPECT_EQ(dialog.size(), QSize(584, 204));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("提示信息"));
    EXPECT_EQ(dialog.titleLabel()->pos(), QPoint(10, 10));
    EXPECT_EQ(dialog.messageLabel()->text(), kNoPhotos);
    EXPECT_TRUE(dialog.messageLabel()->alignment() & Qt::AlignHCenter);
    const auto buttons = dialog.findChildren<QPushButton *>();
    // The close mark is not a push button, so "确定" is the single one found.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->text(), QStringLiteral("确定"));

    // Enter presses "确定".
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Return); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // Escape and the close mark cancel.
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    QTimer::singleShot(0, &dialog, [&] { click(dialog.closeMark()); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST(MessageBoxTest, DialogNotifierShowsTheTextModally)
{
    DialogNotifier notifier(nullptr);
    ModalAnswerer answerer;
    // MessageBox returns after the window has been answered, so the text can be checked at once
    // without waiting.
    notifier.MessageBox(QStringLiteral("无法创建工作文件夹：/x/"));
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("无法创建工作文件夹：/x/")});
}

TEST(SkinnedDialogTest, DraggingTheTitleMovesTheDialog)
{
    MessageBoxDialog dialog;
    dialog.move(100, 100);
    dialog.show();
    const QPoint grab(300, 15);
    QTest::mousePress(&dialog, Qt::LeftButton, {}, grab);
    // Built by hand to carry the held left button. The button that caused the event is NoButton,
    // as is usual for a move.
    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(40, 25)), dialog.mapToGlobal(QPointF(grab + QPoint(40, 25))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &move);
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, grab + QPoint(40, 25));
    // (100, 100) plus the pointer's way of (40, 25). The release is given in the coordinates of
    // the dialog after its move and must not shift it again.
    EXPECT_EQ(dialog.pos(), QPoint(140, 125));
    // The body does not drag.
    QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(300, 120));
    QMouseEvent bodyMove(QEvent::MouseMove, QPointF(350, 160), dialog.mapToGlobal(QPointF(350, 160)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &bodyMove);
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(350, 160));
    EXPECT_EQ(dialog.pos(), QPoint(140, 125));
}

}  // namespace
