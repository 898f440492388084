/*
 * Runs the photo deletion commands through simulated clicks, menus and modal windows, then checks
 * the album's tables, template folders, thumbnails, grid and list against each other. A
 * ModalScript built before the command holds one step for each window expected, and finished()
 * afterwards shows that the steps were used up. Photos are written in known plain colours, so
 * reading the middle of a slot's picture tells which photo fills it. A photo alone in its template
 * is deleted with its instance and later instances move down, while a photo sharing a template
 * needs its slot refilled first. Photo indexes and table rows count from 0, but instance folders
 * and picture names count from 1.
 */
#include "PhotoAlbumSupport.h"

#include "DialogFit.h"

#include "app/frame/ConfirmDialog.h"
#include "app/frame/PhotoFileFilter.h"
#include "app/common/ContentAreaPanel.h"
#include "app/common/InformationColumnView.h"
#include "app/photos/PhotoRefillDialogs.h"

#include "core/image/JpegInfo.h"
#include "core/templates/TemplateInstanceUnpacking.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// The colour writePhotos() gives photo i (from 0).
QColor photoColour(int i) { return QColor::fromHsv((i * 60) % 360, 160, 200); }

// Compares channel by channel, since JPEG encoding and scaling can shift a plain colour slightly.
// The six photo colours have channels of either 200 or about 75, so two different ones are about
// 125 apart in at least one channel and a tolerance of 14 can't confuse them.
bool near(QColor a, QColor b, int tolerance = 14)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Samples the middle pixel, away from edges where a neighbouring colour could blend in. The slot
// pictures are images in spite of their ".rar" suffix, so QImageReader has to recognise them by
// content. An unreadable picture gives an invalid QColor, whose channels read 0; that is near none
// of the photo colours, so a check that expects a certain photo fails rather than passes.
QColor slotColour(const Project &project, int instance, const QString &picture)
{
    QImageReader reader(project.paths().instanceFolder(instance) + picture + ".rar");
    const QImage slot = reader.read();
    return slot.isNull() ? QColor() : slot.pixelColor(slot.width() / 2, slot.height() / 2);
}

// Keeps the table's row order, so comparing the result with a literal list checks order and row
// count as well as the values. Column c must exist in every row, because the cells are indexed
// directly.
QStringList column(const Project &project, int c)
{
    QStringList cells;
    for (const QStringList &row : project.PhotoTable.rows())
        cells << row[c];
    return cells;
}

// Reads what the grid itself holds, in cell order, so that it can be compared with listNames(): a
// grid that was not refreshed after a deletion shows up as a difference.
QStringList gridCaptions(const PhotoGrid &grid)
{
    QStringList texts;
    for (int i = 0; i < grid.cellCount(); ++i)
        texts << grid.caption(i);
    return texts;
}

// Reads PhotoList, a different table from the PhotoTable that column() reads. A deletion has to
// remove the row from both, and the tests check each one.
QStringList listNames(const Project &project)
{
    QStringList names;
    for (const QStringList &row : project.PhotoList.rows())
        names << row[PhotoListCol::FileName];
    return names;
}

// Selects cell `cell` with the right button and chooses `item` from the menu that opens.
void chooseFromMenu(TForm1 &window, PhotoGrid &grid, int cell, const QString &item)
{
    QWidget *content = grid.content();
    const QPoint at = cellMiddle(grid, cell);
    QTest::mouseMove(content, at);
    QTest::mousePress(content, Qt::RightButton, {}, at);
    // A simulated right press on a widget doesn't produce a context menu event by itself, so one
    // is sent by hand between press and release. The press comes first because it selects the cell
    // that the menu command will act on.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, content->mapToGlobal(at));
    QApplication::sendEvent(content, &menuEvent);
    QTest::mouseRelease(content, Qt::RightButton, {}, at);
    QMenu *menu = window.area(ContentArea::Photos)->menu();
    // A failed ASSERT here leaves only this helper, not the test that called it. The test then
    // notices through script.finished(), because the expected windows never opened.
    ASSERT_TRUE(waitFor([menu] { return menu->isVisible(); }));
    QAction *action = nullptr;
    for (QAction *a : menu->actions()) {
        if (a->text() == item)
            action = a;
    }
    ASSERT_NE(action, nullptr) << item.toStdString();
    // The item is clicked where the menu draws it instead of being triggered directly, so the menu
    // has to be visible before this point.
    const QPoint point = menu->actionGeometry(action).center();
    QTest::mouseMove(menu, point);
    // The modal windows that the command opens are answered in the course of this click. The
    // caller's ModalScript must therefore exist before the helper is called, and its result can be
    // checked as soon as the helper returns.
    QTest::mouseClick(menu, Qt::LeftButton, {}, point);
}

// Confirms the deletion question `question` with "确定删除".
ModalScript::Step confirmDeletion(const QString &question)
{
    // The question is captured by value because the script runs the step after this function has
    // returned. Returning false for another kind of window reports it as not answered by this
    // step.
    return [question](QWidget *modal) {
        auto *dialog = qobject_cast<ConfirmDialog *>(modal);
        if (!dialog)
            return false;
        // EXPECT is needed here: ASSERT can't be used in a lambda that returns bool, and after a
        // wrong text the button must still be pressed so that the modal window closes.
        EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("删除相片"));
        EXPECT_EQ(dialog->questionLabel()->text(), question);
        EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("取消"));
        QTest::mouseClick(dialog->acceptButton(), Qt::LeftButton);
        return true;
    };
}

// Presses `button` of the first refill window after looking it over.
ModalScript::Step inChoiceDialog(QPushButton *(PhotoRefillChoiceDialog::*button)() const)
{
    // The button is passed as a pointer to the dialog's accessor, since the dialog doesn't exist
    // yet when the step is built. It is resolved on the open dialog at the click below, which lets
    // one step serve the random, manual and cancel answers.
    return [button](QWidget *modal) {
        auto *dialog = qobject_cast<PhotoRefillChoiceDialog *>(modal);
        if (!dialog)
            return false;
        EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("删除相片"));
        EXPECT_EQ(dialog->textLine(0)->text(), QStringLiteral("点[确定删除]按钮，软件自动从已添加过的相片列表中随机选择"));
        EXPECT_EQ(dialog->textLine(1)->text(), QStringLiteral("一张相片用来补充模板。"));
        EXPECT_EQ(dialog->randomButton()->text(), QStringLiteral("确定删除"));
        EXPECT_EQ(dialog->manualButton()->text(), QStringLiteral("手动为模板补充相片"));
        EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("取消"));
        expectWidgetsFit(*dialog);
        QTest::mouseClick((dialog->*button)(), Qt::LeftButton);
        return true;
    };
}

// Runs `act` on the photo list window.
ModalScript::Step inListDialog(std::function<void(PhotoRefillListDialog &)> act)
{
    return [act](QWidget *modal) {
        auto *dialog = qobject_cast<PhotoRefillListDialog *>(modal);
        if (!dialog)
            return false;
        // The step counts as answered even if act leaves the window open. The following step may
        // then be handed the same window again, which the test of the refused portrait photo
        // relies on.
        act(*dialog);
        return true;
    };
}

// An album in which each photo shares its template with a neighbour, so that deleting one leaves a
// slot to refill. Row r lies in instance r / 2 + 1, as picture_1 for an even r and picture_2 for
// an odd one: row 1 is picture_2 of instance 1, and row 4 is picture_1 of instance 3.
struct PairAlbum {
    // Six landscape photos in two-photo templates: instances 1, 1, 2, 2, 3, 3.
    PairAlbum() : f(Edition::Professional, QSize(1366, 768), false, handTrackedTimings())
    {
        photos = f.writePhotos(6);
        // ASSERT can't be used in a constructor, so a failed import is only recorded here and the
        // test goes on to run with the album as it is.
        EXPECT_EQ(importPhotos(*f.window, photos, QStringLiteral("2")), 6);
        EXPECT_EQ(column(project(), PhotoCol::InstanceFolder), (QStringList{"1", "1", "2", "2", "3", "3"}));
        grid = photoGrid(*f.window);
    }
    TForm1 &window() { return *f.window; }
    Project &project() { return f.window->project(); }

    MainWindowFixture f;
    QStringList photos;
    // Points into the window held by f, so it must not be used after the fixture is gone.
    PhotoGrid *grid = nullptr;
};

// After a deletion the information column must not go on showing a photo that may no longer exist:
// the caption returns to its neutral text and the picture is empty. The tests expect the same
// after a cancelled refill, although no photo was removed.
void expectPreviewReset(TForm1 &window)
{
    auto *caption = window.findChild<QLabel *>(QStringLiteral("Label_xiangpian_suoluetu_yulan"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("        缩略图预览"));
    EXPECT_TRUE(window.informationColumn()->previewPicture()->pixmap().isNull());
}

// Cancels in the second window, after the deletion itself was confirmed, and then repeats the
// command with a manual refill. The first half proves that the confirmation alone changes nothing,
// so the second half starts from the untouched album.
TEST(PhotoDeletionWindowsTest, CancellingTheRefillKeepsBothPhotosAndAPhotoChosenFromTheListFillsTheSlot)
{
    PairAlbum album;
    TForm1 &window = album.window();
    Project &project = album.project();
    PhotoGrid &grid = *album.grid;
    // Copies taken before the command, so that whole rows and thumbnail contents can be compared
    // afterwards and not just their number.
    const QVector<QStringList> rows = project.PhotoTable.rows();
    const QList<QByteArray> thumbnails = thumbnailFiles(project);
    {
        // The block ends this script's life before the next one is built, so two scripts never
        // wait for the same modal window.
        ModalScript script({confirmDeletion(QStringLiteral("确定删除此张相片吗？")),
                            inChoiceDialog(&PhotoRefillChoiceDialog::cancelButton)});
        chooseFromMenu(window, grid, 1, QStringLiteral("删除相片"));
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(script.messages().isEmpty());
    }
    EXPECT_EQ(project.PhotoTable.rows(), rows);
    EXPECT_EQ(thumbnailFiles(project), thumbnails);
    EXPECT_EQ(grid.cellCount(), 6);
    expectPreviewReset(window);

    // Photo 2 goes; photo 5, chosen from the list, takes its slot.
    ModalScript script({confirmDeletion(QStringLiteral("确定删除此张相片吗？")),
                        inChoiceDialog(&PhotoRefillChoiceDialog::manualButton),
                        inListDialog([](PhotoRefillListDialog &dialog) {
                            EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("删除相片"));
                            QTableWidget *list = dialog.photoList();
                            const QStringList headers{"序号", "文件名", "类型", "相片宽度", "相片高度", "竖照or横照", "模板绑定", "位置"};
                            for (int c = 0; c < headers.size(); ++c)
                                EXPECT_EQ(list->horizontalHeaderItem(c)->text(), headers[c]);
                            // Every landscape photo, the one being deleted too.
                            EXPECT_EQ(list->rowCount(), 6);
                            // Row 1 is the photo being deleted, still offered as its own
                            // replacement. Row 4 below is the one that will be chosen.
                            EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("photo2"));
                            EXPECT_EQ(list->item(4, 5)->text(), QStringLiteral("横照片"));
                            EXPECT_EQ(dialog.chooseButton()->text(), QStringLiteral("从已添加的相片中选择一张用来补充模板"));
                            EXPECT_EQ(dialog.addButton()->text(), QStringLiteral("添加新相片用来补充"));
                            EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("取消"));
                            expectWidgetsFit(dialog);
                            // The click goes to the viewport because visualItemRect() gives
                            // viewport coordinates and item views take their mouse input there.
                            // The row has to be selected before the choose button is pressed.
                            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                              list->visualItemRect(list->item(4, 1)).center());
                            QTest::mouseClick(dialog.chooseButton(), Qt::LeftButton);
                        })});
    chooseFromMenu(window, grid, 1, QStringLiteral("删除相片"));
    ASSERT_TRUE(script.finished());
    EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join('\n').toStdString();
    // The import window showed while the slot was filled.
    EXPECT_TRUE(script.windows().contains(QStringLiteral("TMainForm")));

    QStringList remaining = album.photos;
    remaining.removeAt(1);
    // The chosen photo gets no second row. Photo 5 keeps its own row in instance 3 while its
    // picture also fills the slot in instance 1, so six rows become five and the instances 1, 1,
    // 2, 2, 3, 3 become 1, 2, 2, 3, 3.
    EXPECT_EQ(column(project, PhotoCol::Location), remaining);
    EXPECT_EQ(column(project, PhotoCol::InstanceFolder), (QStringList{"1", "2", "2", "3", "3"}));
    EXPECT_EQ(column(project, PhotoCol::Number), (QStringList{"1", "2", "3", "4", "5"}));
    // The refilled slot shows photo 5, whose index is 4, while the neighbour in picture_1 must
    // stay as it was.
    EXPECT_TRUE(near(slotColour(project, 1, "picture_2"), photoColour(4)));
    EXPECT_TRUE(near(slotColour(project, 1, "picture_1"), photoColour(0)));
    // The thumbnails, the grid and the list follow.
    QList<QByteArray> remainingThumbnails = thumbnails;
    remainingThumbnails.removeAt(1);
    EXPECT_EQ(thumbnailFiles(project), remainingThumbnails);
    // Counts the files in the folder itself, so a leftover sixth thumbnail is noticed even though
    // the five album entries compare equal.
    EXPECT_EQ(QDir(project.paths().photoThumbnails()).entryList(QDir::Files).size(), 5);
    EXPECT_EQ(gridCaptions(grid), listNames(project));
    EXPECT_EQ(grid.cellCount(), 5);
    EXPECT_EQ(window.area(ContentArea::Photos)->rowCount(), 5);
    // The deleted photo was the selected one, so neither the recorded selection nor the frame in
    // the grid may still refer to it.
    EXPECT_EQ(window.state().Edit_xiangpian_down_id, QStringLiteral("wu"));
    EXPECT_FALSE(grid.selectionFrameShown());
}

// Deletes row 2, the first photo of instance 2, so the slot to look at is picture_1 of that
// instance. The choice is random, so the test accepts any of the five other colours but not the
// deleted photo's own.
TEST(PhotoDeletionWindowsTest, TheRandomRefillFillsTheSlotWithAnotherPhotoOfTheAlbum)
{
    PairAlbum album;
    Project &project = album.project();
    ModalScript script({confirmDeletion(QStringLiteral("确定删除此张相片吗？")),
                        inChoiceDialog(&PhotoRefillChoiceDialog::randomButton)});
    chooseFromMenu(album.window(), *album.grid, 2, QStringLiteral("删除相片"));
    ASSERT_TRUE(script.finished());
    EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join('\n').toStdString();

    ASSERT_EQ(project.PhotoTable.rowCount(), 5);
    EXPECT_FALSE(column(project, PhotoCol::Location).contains(album.photos[2]));
    EXPECT_EQ(column(project, PhotoCol::InstanceFolder), (QStringList{"1", "1", "2", "3", "3"}));
    // Photo 3's slot shows one of the other photos.
    const QColor slot = slotColour(project, 2, "picture_1");
    EXPECT_FALSE(near(slot, photoColour(2)));
    // The check above would also pass for an unreadable slot, whose colour is near nothing.
    // Requiring a match with one of the remaining photos rules that out.
    bool another = false;
    for (int i : {0, 1, 3, 4, 5})
        another = another || near(slot, photoColour(i));
    EXPECT_TRUE(another);
    EXPECT_EQ(gridCaptions(*album.grid), listNames(project));
    EXPECT_EQ(thumbnailFiles(project).size(), 5);
}

// Row 4 sits in a landscape slot, so a portrait replacement must be turned down without ending the
// dialog, and a landscape one must then be accepted from the same window.
TEST(PhotoDeletionWindowsTest, ANewPhotoOfTheWrongOrientationIsRefusedAndTheListStaysOpen)
{
    PairAlbum album;
    Project &project = album.project();
    MainWindowFixture &f = album.f;
    const QString portrait = f.writePhotos(1, QSize(300, 400)).first();
    const QString renamed = f.dir.at(QStringLiteral("photos/tall.jpg"));
    QFile::rename(portrait, renamed);
    // White can't be mistaken for an album photo, because each of those colours has a channel of
    // about 75. At 640 by 480 the picture is wider than it is high, which makes it a landscape
    // photo.
    QImage white(640, 480, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QString landscape = f.dir.at(QStringLiteral("photos/NEW.jpg"));
    ASSERT_TRUE(white.save(landscape, "JPG", 90));
    // One answer for each time the file window opens, in order: the portrait for the first press
    // of the add button, the landscape for the second.
    f.files.openAnswers = {{renamed}, {landscape}};

    ModalScript script({confirmDeletion(QStringLiteral("确定删除此张相片吗？")),
                        inChoiceDialog(&PhotoRefillChoiceDialog::manualButton),
                        inListDialog([](PhotoRefillListDialog &dialog) {
                            QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
                            // Refused: the window stays for another try.
                            EXPECT_TRUE(dialog.isVisible());
                        }),
                        inListDialog([](PhotoRefillListDialog &dialog) {
                            // This is the same list window again, so the script needs two list
                            // steps for one dialog. This time the file is accepted and the
                            // deletion goes through.
                            QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
                        })});
    chooseFromMenu(album.window(), *album.grid, 4, QStringLiteral("删除相片"));
    ASSERT_TRUE(script.finished());
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("添加的新相片不是横照片,请重新添加！")});
    // Two equal entries, one for each opening of the file window: the retry must offer the same
    // photo filter as the first try.
    EXPECT_EQ(f.files.filters, (QStringList(2, photoFileDialogFilter())));

    // Photo 5 went; the new photo joined the album and took its slot.
    QStringList expected = album.photos;
    expected.removeAt(4);
    expected.append(landscape);
    EXPECT_EQ(column(project, PhotoCol::Location), expected);
    EXPECT_EQ(column(project, PhotoCol::InstanceFolder), (QStringList{"1", "1", "2", "2", "3", "3"}));
    // Row order and slot order differ now: the new photo is the last row but fills picture_1,
    // while photo 6 comes before it in the table and stays in picture_2.
    EXPECT_TRUE(near(slotColour(project, 3, "picture_1"), Qt::white));
    EXPECT_TRUE(near(slotColour(project, 3, "picture_2"), photoColour(5)));
    EXPECT_EQ(thumbnailFiles(project).size(), 6);
    for (const QByteArray &thumbnail : thumbnailFiles(project))
        EXPECT_FALSE(thumbnail.isEmpty());
    EXPECT_EQ(album.grid->cellCount(), 6);
    EXPECT_EQ(album.grid->caption(5), QStringLiteral("NEW"));
    EXPECT_FALSE(album.grid->picture(5).isNull());
}

// Follows one album from empty to filled and back to empty, with one photo to a template so that
// no refill window appears. The stages build on each other and can't be reordered.
TEST(PhotoDeletionWindowsTest, NothingSelectedIsRefusedAndDeletingAllBringsThePatternBack)
{
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, handTrackedTimings());
    TForm1 &window = *f.window;
    Project &project = window.project();
    ContentAreaPanel *area = window.area(ContentArea::Photos);
    // On an empty album both commands do nothing.
    {
        // An empty album gives neither a message nor a question. The message about nothing being
        // selected belongs to an album that has photos, as checked further down.
        ModalAnswerer answerer;
        QTest::mouseClick(area->button(AreaCommand::DeleteOne), Qt::LeftButton);
        QTest::mouseClick(area->button(AreaCommand::DeleteAll), Qt::LeftButton);
        EXPECT_TRUE(answerer.messages.isEmpty());
        EXPECT_TRUE(answerer.otherWindows.isEmpty());
    }
    ASSERT_EQ(importPhotos(window, f.writePhotos(6)), 6);
    PhotoGrid &grid = *photoGrid(window);
    EXPECT_FALSE(area->patternVisible());

    // "删除" without a selected photo, in the grid and in the list view.
    {
        ModalAnswerer answerer;
        QTest::mouseClick(area->button(AreaCommand::DeleteOne), Qt::LeftButton);
        window.showAreaList(ContentArea::Photos);
        QTest::mouseClick(area->button(AreaCommand::DeleteOne), Qt::LeftButton);
        // Two equal messages, one from the grid and one from the list view, so both views must
        // refuse in the same way.
        EXPECT_EQ(answerer.messages, QStringList(2, QStringLiteral("没有选中相片文件！")));
        window.showAreaTiles(ContentArea::Photos);
    }

    // A photo alone in its template goes at once: instance 3 and thumbnail 3
    // are taken by the photo after it.
    const QList<QByteArray> thumbnails = thumbnailFiles(project);
    {
        // A single step is enough, because a photo alone in its template leaves no neighbour whose
        // page would need a refill.
        ModalScript script({confirmDeletion(QStringLiteral("确定删除此张相片吗？"))});
        QTest::mouseMove(grid.content(), cellMiddle(grid, 2));
        QTest::mouseClick(grid.content(), Qt::LeftButton, {}, cellMiddle(grid, 2));
        QTest::mouseClick(area->button(AreaCommand::DeleteOne), Qt::LeftButton);
        EXPECT_TRUE(script.finished());
    }
    QList<QByteArray> remaining = thumbnails;
    remaining.removeAt(2);
    EXPECT_EQ(thumbnailFiles(project), remaining);
    // Deleting row 2 removes instance 3, and the former instances 4, 5 and 6 become 3, 4 and 5.
    // The numbers must stay without a gap, which is why folder 6 has to be gone as well.
    EXPECT_EQ(column(project, PhotoCol::InstanceFolder), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_FALSE(QDir(project.paths().instanceFolder(6)).exists());
    EXPECT_EQ(gridCaptions(grid), listNames(project));
    expectPreviewReset(window);

    // Everything goes: the empty area's pattern is back.
    {
        ModalScript script({confirmDeletion(QStringLiteral("确定删除全部相片吗？"))});
        // Cell 0 only serves to open the menu: the command takes the whole album, whichever photo
        // is selected.
        chooseFromMenu(window, grid, 0, QStringLiteral("全部删除"));
        EXPECT_TRUE(script.finished());
    }
    EXPECT_TRUE(project.PhotoTable.isEmpty());
    EXPECT_TRUE(area->patternVisible());
    EXPECT_EQ(grid.cellCount(), 0);
    EXPECT_FALSE(grid.scrollBar()->isVisible());
    EXPECT_TRUE(QDir(project.paths().photoThumbnails()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, QStringLiteral("0"));
    EXPECT_EQ(window.state().Edit_xiangpian_down_id, QStringLiteral("wu"));
    expectPreviewReset(window);
}

// Clicks row `row` of the photo list view, with `modifiers` held.
void clickPhotoListRow(TForm1 &window, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTableView *list = window.area(ContentArea::Photos)->listView();
    // Column 1 is just a place to click. The row must already be in view, since nothing scrolls to
    // it and visualRect() of a row outside the view gives no point that could be clicked.
    const QRect cell = list->visualRect(list->model()->index(row, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
}

// Rows 1 and 3 of four single-photo photos, chosen with a click and a
// Ctrl-click in the list view, go with one "删除"; the other two close up.
TEST(PhotoDeletionWindowsTest, SeveralRowsSelectedInTheListGoTogether)
{
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, handTrackedTimings());
    TForm1 &window = *f.window;
    Project &project = window.project();
    const QStringList photos = f.writePhotos(4);
    ASSERT_EQ(importPhotos(window, photos), 4);
    const QList<QByteArray> thumbnails = thumbnailFiles(project);
    // Read before the deletion so that the picture can be recognised after its instance has moved
    // to another number.
    const QByteArray thirdSlot = readBytes(project.paths().instanceFolder(3) + "picture_1.rar");
    ContentAreaPanel *area = window.area(ContentArea::Photos);
    window.showAreaList(ContentArea::Photos);
    clickPhotoListRow(window, 1);
    // Holding Ctrl adds row 3 to the selection, where a plain click would replace row 1.
    clickPhotoListRow(window, 3, Qt::ControlModifier);
    EXPECT_EQ(area->selectedListRows(), (QList<int>{1, 3}));
    {
        // One question covers both rows, so a second confirmation would find no step left in the
        // script.
        ModalScript script({confirmDeletion(QStringLiteral("确定删除此张相片吗？"))});
        QTest::mouseClick(area->button(AreaCommand::DeleteOne), Qt::LeftButton);
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join('\n').toStdString();
    }
    EXPECT_EQ(column(project, PhotoCol::Location), (QStringList{photos[0], photos[2]}));
    EXPECT_EQ(column(project, PhotoCol::InstanceFolder), (QStringList{"1", "2"}));
    EXPECT_EQ(thumbnailFiles(project), (QList<QByteArray>{thumbnails[0], thumbnails[2]}));
    // Instances 2 and 4 go and the former instance 3 becomes 2. Equal bytes show that its picture
    // was carried over unchanged and not made anew.
    EXPECT_EQ(readBytes(project.paths().instanceFolder(2) + "picture_1.rar"), thirdSlot);
    EXPECT_FALSE(QDir(project.paths().instanceFolder(3)).exists());
    EXPECT_EQ(area->rowCount(), 2);
    EXPECT_EQ(photoGrid(window)->cellCount(), 2);
    expectPreviewReset(window);
}

// Rows 1 and 4 of the pair album share instances 1 and 3. Row 4 is asked
// first and its refill is cancelled; row 1 is then refilled at random and
// goes. Row 4 stays where it was.
TEST(PhotoDeletionWindowsTest, ACancelledRefillKeepsItsPhotoAndTheRowsBeforeItAreStillTaken)
{
    PairAlbum album;
    TForm1 &window = album.window();
    Project &project = album.project();
    window.showAreaList(ContentArea::Photos);
    clickPhotoListRow(window, 4);
    clickPhotoListRow(window, 1, Qt::ControlModifier);
    // There is one confirmation for the whole selection, but one refill window for each photo that
    // shares a template. The order of the steps matters: were row 1 asked first, the cancel would
    // keep row 1 and the random refill would take row 4, and the locations below would differ.
    ModalScript script({confirmDeletion(QStringLiteral("确定删除此张相片吗？")),
                        inChoiceDialog(&PhotoRefillChoiceDialog::cancelButton),
                        inChoiceDialog(&PhotoRefillChoiceDialog::randomButton)});
    QTest::mouseClick(window.area(ContentArea::Photos)->button(AreaCommand::DeleteOne), Qt::LeftButton);
    ASSERT_TRUE(script.finished());
    EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join('\n').toStdString();

    QStringList remaining = album.photos;
    remaining.removeAt(1);
    EXPECT_EQ(column(project, PhotoCol::Location), remaining);
    // Only instance 1 has lost a row. Instance 3 still has both of its photos, because the
    // cancelled row 4 was left alone.
    EXPECT_EQ(column(project, PhotoCol::InstanceFolder), (QStringList{"1", "2", "2", "3", "3"}));
    EXPECT_EQ(thumbnailFiles(project).size(), 5);
    EXPECT_EQ(gridCaptions(*album.grid), listNames(project));
    EXPECT_EQ(window.area(ContentArea::Photos)->rowCount(), 5);
}

}  // namespace
