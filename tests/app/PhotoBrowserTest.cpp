/*
 * Tests the photo browser over a main window holding three photos, from opening and resizing to
 * deleting and previewing. The browser fills its list some time after it shows, so the tests wait
 * on its count of fills and later use that count to tell whether an action rendered the list
 * again. Deletions and previews open further modal windows, and these are answered by handlers
 * installed before the click that opens them. The album's photo table is checked beside the
 * browser's list, as both have to change together.
 */
#include "PhotoWindowsSupport.h"
#include "WindowTestSupport.h"

#include "app/frame/ConfirmDialog.h"
#include "app/frame/SkinMark.h"
#include "app/common/ContentAreaPanel.h"
#include "app/photos/BrowserLoadingWindow.h"
#include "app/photos/PhotoBrowserCommand.h"
#include "app/photos/PhotoBrowserWindow.h"
#include "app/photos/TemplatePreviewWindow.h"

#include "core/photos/browser/BrowserLayout.h"
#include "core/photos/browser/BrowserThumbnail.h"
#include "core/platform/ColourNumber.h"
#include "WidgetInput.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// A fixed screen makes the expected positions plain arithmetic: a window of 928 × 690 is centred
// at ((1366 - 928) / 2, (768 - 690) / 2) = (219, 39).
const QSize kScreen(1366, 768);

// The delays stay above zero but are as short as they can be, so the timers still go through the
// event loop without slowing the tests.
PhotoBrowserTimings shortTimings()
{
    PhotoBrowserTimings timings;
    timings.fillDelayMs = 1;
    timings.loadingDelayMs = 1;
    timings.preview = {1, 1, 1};
    return timings;
}

void clickItem(QListWidget *list, int index)
{
    QListWidgetItem *item = list->item(index);
    ASSERT_NE(item, nullptr);
    // Thumbnails are large and may lie outside the viewport. The rectangle for the click must be
    // taken after scrolling, since scrolling moves it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QStringList captions(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Confirms the deletion questions of the main window, keeping them.
ModalAnswerer::Handler confirmDeletion(QStringList &questions)
{
    // Holds a reference to the caller's list, so the list has to outlive the answerer that uses
    // this handler.
    return [&questions](QWidget *modal) {
        auto *question = qobject_cast<ConfirmDialog *>(modal);
        // The caption tells a deletion question from any other use of the same dialog class; the
        // others are refused here.
        if (!question || question->acceptButton()->text() != QStringLiteral("确定删除"))
            return false;
        questions.append(question->questionLabel()->text());
        QTest::mouseClick(question->acceptButton(), Qt::LeftButton);
        return true;
    };
}

// A main window whose album holds three photos: photo1.jpg .. photo3.jpg.
class PhotoBrowserTest : public ::testing::Test {
protected:
    void SetUp() override { importPhotos(f, 3); }

    // A browser shown over the main window, its list filled once.
    std::unique_ptr<PhotoBrowserWindow> showBrowser()
    {
        auto browser = std::make_unique<PhotoBrowserWindow>(f.window->context(), shortTimings());
        browser->show();
        // Showing only schedules the fill. Returning earlier would hand out a browser with an
        // empty list.
        EXPECT_TRUE(waitFor([&] { return browser->fills() == 1; }));
        return browser;
    }

    MainWindowFixture f{Edition::Lite, kScreen};
};

// "大图片浏览" opens the browser centred at 928 × 690 with the slider at 1, and
// once it shows fills the list behind the loading window: one framed
// thumbnail of 235 × 195 per photo, the first photo first. Closing empties it.
TEST_F(PhotoBrowserTest, OpensCentredAndFillsTheListBehindTheLoadingWindow)
{
    TForm1 &window = *f.window;
    int barMaximum = -1;
    bool checked = false;
    // Offered the loading window as well as the browser, possibly more than once, so it has to
    // recognise each and refuse until there is something to check.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *loading = qobject_cast<BrowserLoadingWindow *>(modal)) {
            // The range is noted here because the loading window is gone by the time the final
            // checks run. Refusing leaves it to finish on its own.
            barMaximum = loading->progressBar()->maximum();
            return false;
        }
        auto *browser = qobject_cast<PhotoBrowserWindow *>(modal);
        // Refuses the browser until its first fill, and after the checks have run once.
        if (!browser || browser->fills() == 0 || checked)
            return false;
        checked = true;
        EXPECT_EQ(browser->windowTitle(), QStringLiteral("相片浏览"));
        EXPECT_EQ(browser->size(), QSize(928, 690));
        EXPECT_EQ(browser->pos(), QPoint(219, 39));
        EXPECT_EQ(browser->zoomSlider()->minimum(), 1);
        EXPECT_EQ(browser->zoomSlider()->maximum(), 20);
        EXPECT_EQ(browser->zoomSlider()->value(), 1);
        EXPECT_EQ(browser->zoomSlider()->singleStep(), 1);
        EXPECT_EQ(browser->displayBox(), QSize(235, 195));
        QListWidget *list = browser->list();
        EXPECT_EQ(captions(list), (QStringList{"photo1.jpg", "photo2.jpg", "photo3.jpg"}));
        EXPECT_EQ(browser->rowOfItem(0), 0);
        EXPECT_EQ(list->item(0)->toolTip(), window.project().PhotoTable.cell(0, PhotoCol::Location));
        EXPECT_EQ(list->iconSize(), QSize(235, 195));
        // Each cell is 20 wider and 40 higher than the thumbnail; the zoomed case further down has
        // the same margins.
        EXPECT_EQ(list->gridSize(), QSize(255, 235));
        // The 800 × 600 photo: 227 × 170 in a white frame of 235 × 178, centred.
        const QImage first = list->item(0)->icon().pixmap(QSize(235, 195)).toImage();
        EXPECT_EQ(first.size(), QSize(235, 195));
        // Reading pixels of a smaller image would be out of range, so a wrong size stops at the
        // check above.
        if (first.size() == QSize(235, 195)) {
            // The frame is 178 high in a box of 195, so it starts 8 or 9 pixels down: row 3 is
            // still background. The picture is 170 high, which leaves a white border of 4, so row
            // 9 is white and row 97 is inside the photo. Column 117 is the middle of 235.
            EXPECT_EQ(QColor(first.pixel(117, 3)), colourFromNumber(kBrowserBackground));
            EXPECT_EQ(QColor(first.pixel(117, 9)), QColor(Qt::white));
            EXPECT_NE(QColor(first.pixel(117, 97)), QColor(Qt::white));
        }
        // The controls stand where the layout puts them.
        const BrowserLayout layout = LayoutBrowser(browser->size());
        // The controls are children of the body, while the layout counts from the window's corner,
        // hence the shift by the body's position.
        EXPECT_EQ(list->geometry().translated(browser->body()->pos()), layout.list);
        EXPECT_EQ(browser->removeAllButton()->geometry().translated(browser->body()->pos()), layout.removeAll);
        EXPECT_EQ(browser->zoomSlider()->geometry().translated(browser->body()->pos()), layout.zoom);
        browser->grab().save(QStringLiteral("/tmp/photo-browser.png"));
        click(browser->closeMark());
        EXPECT_EQ(list->count(), 0);
        return true;
    });
    // Returns once the handler has closed the browser, so the results gathered there can be
    // checked right after it.
    OpenPhotoBrowser(window.context(), shortTimings());
    EXPECT_TRUE(checked);
    EXPECT_EQ(barMaximum, 3);
    EXPECT_TRUE(answerer.otherWindows.contains(QStringLiteral("TForm54")));
    EXPECT_TRUE(answerer.otherWindows.contains(QStringLiteral("TForm55")));
    EXPECT_TRUE(answerer.messages.isEmpty());
}

// The three size buttons size the browser, centre it and fill it again; the
// slider, released at z, renders the thumbnails again at 55z × 41z.
TEST_F(PhotoBrowserTest, SizeButtonsAndTheZoomSliderRenderTheListAgain)
{
    auto browser = showBrowser();
    struct Case {
        QPushButton *button;
        QSize size;
        QPoint pos;
    };
    // The positions follow from centring again: (1366 - 1298) / 2 = 34 and (768 - 692) / 2 = 38.
    // Full screen leaves no margin.
    const Case cases[] = {
        {browser->enlargeButton(), {1298, 692}, {34, 38}},
        {browser->fullScreenButton(), {1366, 768}, {0, 0}},
        {browser->restoreButton(), {928, 690}, {219, 39}},
    };
    int fills = browser->fills();
    for (const Case &c : cases) {
        click(c.button);
        EXPECT_EQ(browser->size(), c.size);
        EXPECT_EQ(browser->pos(), c.pos);
        // The counter is raised with each click, so a button that filled the list twice would fail
        // as surely as one that did not fill it.
        EXPECT_EQ(browser->fills(), ++fills);
        EXPECT_EQ(browser->list()->count(), 3);
        EXPECT_EQ(browser->list()->geometry().translated(browser->body()->pos()), LayoutBrowser(c.size).list);
    }

    // Dragging changes nothing until the handle is released.
    QSlider *zoom = browser->zoomSlider();
    // Pressing the handle, moving it and letting go are set separately, to look between them at a
    // list that has not been rendered yet.
    zoom->setSliderDown(true);
    zoom->setSliderPosition(4);
    EXPECT_EQ(browser->fills(), fills);
    zoom->setSliderDown(false);
    EXPECT_EQ(browser->fills(), ++fills);
    // At z = 4 the box is 55 × 4 = 220 by 41 × 4 = 164.
    EXPECT_EQ(browser->displayBox(), QSize(220, 164));
    EXPECT_EQ(browser->list()->gridSize(), QSize(240, 204));
    EXPECT_EQ(browser->list()->item(0)->icon().availableSizes().value(0), QSize(220, 164));

    // A key moves one step at once.
    zoom->setFocus();
    QTest::keyClick(zoom, Qt::Key_Right);
    EXPECT_EQ(zoom->value(), 5);
    EXPECT_EQ(browser->fills(), ++fills);
    // The key moved z from 4 to 5, which gives 275 × 205, and there was no release to wait for.
    EXPECT_EQ(browser->displayBox(), QSize(275, 205));
    EXPECT_EQ(browser->list()->count(), 3);
}

// "删除" deletes the selected photo through the main window's deletion (its
// question answered), with the main window's photo list showing that row;
// the browser stays open and shows the photos left. "全删" empties it.
TEST_F(PhotoBrowserTest, DeletingFromTheBrowserGoesThroughTheAlbumsDeletionAndRefills)
{
    TForm1 &window = *f.window;
    auto browser = showBrowser();
    // Kept as a path because row numbers shift once a photo is deleted.
    const QString second = window.project().PhotoTable.cell(1, PhotoCol::Location);
    {
        // The block ends this answerer before the confirming one is installed, so that the two
        // never compete for a window.
        ModalAnswerer answerer;
        click(browser->removeButton());
        click(browser->previewButton());
        EXPECT_EQ(answerer.messages, QStringList(2, QStringLiteral("没有选中相片文件！")));
        EXPECT_EQ(window.project().PhotoTable.rowCount(), 3);
    }

    // Declared before the answerer, whose handler appends to it, and so destroyed after it.
    QStringList questions;
    ModalAnswerer answerer(confirmDeletion(questions));
    clickItem(browser->list(), 1);
    ASSERT_EQ(browser->selectedRow(), 1);
    const int fills = browser->fills();
    click(browser->removeButton());
    EXPECT_EQ(questions, QStringList{QStringLiteral("确定删除此张相片吗？")});
    ASSERT_EQ(window.project().PhotoTable.rowCount(), 2);
    EXPECT_EQ(window.project().PhotoTable.findRow(PhotoCol::Location, second), -1);
    // The deletion works on the main window's own photo list, so it has to be switched from tiles
    // to list, and the stored view state with it.
    EXPECT_TRUE(window.area(ContentArea::Photos)->listShowing());
    EXPECT_EQ(window.state().Edit_tubiao_liebiao, QStringLiteral("liebiao"));
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->fills(), fills + 1);
    EXPECT_EQ(captions(browser->list()), (QStringList{"photo1.jpg", "photo3.jpg"}));
    // The refill also renews the link from items to album rows: photo3.jpg was row 2 and is row 1
    // now.
    EXPECT_EQ(browser->rowOfItem(1), 1);

    click(browser->removeAllButton());
    EXPECT_EQ(questions.value(1), QStringLiteral("确定删除全部相片吗？"));
    EXPECT_TRUE(window.project().PhotoTable.isEmpty());
    EXPECT_EQ(browser->list()->count(), 0);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_TRUE(answerer.messages.isEmpty());

    // Without photos every photo button says so.
    click(browser->removeButton());
    click(browser->removeAllButton());
    click(browser->previewButton());
    click(browser->cropButton());
    // The messages come in the order of the clicks. With an empty album the missing photos are
    // reported, not the missing selection as before.
    EXPECT_EQ(answerer.messages,
              (QStringList{QStringLiteral("没有找到相片文件！"), QStringLiteral("没有找到相片文件！"),
                           QStringLiteral("没有找到相片文件，不能预览效果！"), QStringLiteral("没有添加相片文件！")}));
}

// "预览效果" opens the template preview of the selected photo over the browser.
TEST_F(PhotoBrowserTest, PreviewOpensTheTemplatePreviewOfTheSelectedPhoto)
{
    auto browser = showBrowser();
    clickItem(browser->list(), 2);
    int previewedRow = -1;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *preview = qobject_cast<TemplatePreviewWindow *>(modal);
        // Refuses the preview until a frame has been shown, so that it is not closed while it is
        // still starting.
        if (!preview || preview->framesShown() == 0)
            return false;
        previewedRow = preview->session().row();
        click(preview->returnButton());
        return true;
    });
    // Comes back after the handler has pressed the return button, so the row is known by the next
    // line.
    click(browser->previewButton());
    EXPECT_EQ(previewedRow, 2);
    EXPECT_EQ(answerer.otherWindows.value(0), QStringLiteral("TForm34"));
    EXPECT_TRUE(answerer.messages.isEmpty());
    EXPECT_TRUE(browser->isVisible());
}

}  // namespace
