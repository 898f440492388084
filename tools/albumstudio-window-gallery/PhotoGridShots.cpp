/*
 * Drives the photo area of the main window through scripted states and has the gallery save a
 * picture of each one. A helper builds a window and imports the sample photos, and another sends
 * made-up mouse events straight to the grid's content widget, so hovering, selecting and dragging
 * need no real pointer. The first part takes one shot per edition, each from its own window. The
 * rest shares a single Professional window, so each step starts from the scroll offset, view and
 * selection that the step before it left.
 */
#include "PhotoGridShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/frame/ConfirmDialog.h"
#include "app/frame/FileChooser.h"
#include "app/common/ContentAreaPanel.h"
#include "app/main_window/MainWindow.h"
#include "app/common/TileInformationWindow.h"
#include "app/photos/PhotoGrid.h"
#include "app/photos/PhotoGridContent.h"
#include "app/photos/PhotoRefillDialogs.h"
#include "app/photos/PhotoRefillWindow.h"

#include "core/photos/import/ImportJob.h"
#include "core/platform/Notifier.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTableWidget>

#include <memory>

namespace album::gallery {

namespace {

// Runs the import of the same sample photos `copies` times into one project, so 3 gives a grid
// long enough to scroll. The import comes before the refresh, which can then show the new rows.
std::unique_ptr<TForm1> startWindow(Edition edition, const GalleryAlbum &album, int copies)
{
    auto window = startMainWindow(edition, QSize(1366, 768), album.programFolder());
    RecordingNotifier quiet;
    for (int i = 0; i < copies; ++i)
        ImportJob(window->project(), quiet).run(album.photos());
    window->showAreaTiles(ContentArea::Photos);
    window->refreshAreas();
    settle(80);
    return window;
}

// The cast gives null when the tile view is of another class, and callers use the result directly,
// so the photo area must have a PhotoGrid as its tile view.
PhotoGrid *gridOf(TForm1 &window)
{
    return qobject_cast<PhotoGrid *>(window.area(ContentArea::Photos)->tileView());
}

// Delivers the event synchronously: the widget has handled it by the time this returns, so a shot
// can follow at once.
void send(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton)
{
    // Qt reports the buttons still held after the event, so a release carries none, while a move
    // given a button counts as a drag.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

void shootPhotoGridWindows(Gallery &gallery, const GalleryAlbum &album)
{
    for (Edition edition : {Edition::Lite, Edition::Professional}) {
        const QString ed = edition == Edition::Lite ? QStringLiteral("lite") : QStringLiteral("pro");
        auto window = startWindow(edition, album, 1);
        PhotoGrid *grid = gridOf(*window);
        QWidget *content = grid->content();
        // Photo 2 selected (with its preview), photo 4 under the pointer.
        send(content, QEvent::MouseMove, grid->cellRect(1).center());
        send(content, QEvent::MouseButtonPress, grid->cellRect(1).center(), Qt::LeftButton);
        send(content, QEvent::MouseButtonRelease, grid->cellRect(1).center(), Qt::LeftButton);
        // This move comes last so that the hover leaves the clicked cell and selection and hover
        // show on different photos.
        send(content, QEvent::MouseMove, grid->cellRect(3).center());
        window->tileInformation(TileKind::Photo)->hide();
        window->statusTick();
        gallery.shoot(window.get(), ed + QStringLiteral("-photo-grid"));
    }

    // A larger album: the scroll bar, scrolled half way, and a cell being dragged.
    auto window = startWindow(Edition::Professional, album, 3);
    PhotoGrid *grid = gridOf(*window);
    ContentAreaPanel *area = window->area(ContentArea::Photos);
    gallery.shoot(area, QStringLiteral("pro-photo-grid-scroll-bar-top"));
    // Offsets run from 0 at the top down to minus the range at the bottom: with a range of 900,
    // half way is -450.
    grid->scrollContentTo(-grid->scrollGeometry().range / 2);
    gallery.shoot(area, QStringLiteral("pro-photo-grid-scrolled"));
    grid->scrollContentTo(-grid->scrollGeometry().range);
    gallery.shoot(area, QStringLiteral("pro-photo-grid-scroll-bar-bottom"));
    grid->scrollContentTo(0);
    QWidget *content = grid->content();
    const QPoint start = grid->cellRect(0).center();
    send(content, QEvent::MouseMove, start);
    send(content, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // The shot has to fall between this move and the release, while the button is still down.
    send(content, QEvent::MouseMove, start + QPoint(130, 60), Qt::LeftButton);
    window->tileInformation(TileKind::Photo)->hide();
    gallery.shoot(area, QStringLiteral("pro-photo-grid-dragging"));
    grid->endRowDrag();
    send(content, QEvent::MouseButtonRelease, start + QPoint(130, 60), Qt::LeftButton);
    window->showAreaList(ContentArea::Photos);
    gallery.shoot(window.get(), QStringLiteral("pro-photo-list"));
    // Rows 2 and 4 chosen for "删除" together.
    {
        QTableView *list = area->listView();
        list->selectionModel()->select(list->model()->index(1, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Plain Select adds to the row chosen above; ClearAndSelect here would leave only this
        // one.
        list->selectionModel()->select(list->model()->index(3, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        gallery.shoot(area, QStringLiteral("pro-photo-list-two-selected"));
        list->clearSelection();
    }
    window->showAreaTiles(ContentArea::Photos);

    // The deletion question and the refill windows for photo 2.
    ConfirmDialog one(QStringLiteral("删除相片"), QStringLiteral("确定删除此张相片吗？"), QStringLiteral("确定删除"),
                      QStringLiteral("取消"), window.get());
    shootDialog(gallery, one, QStringLiteral("pro-photo-delete-confirm"));
    ConfirmDialog all(QStringLiteral("删除相片"), QStringLiteral("确定删除全部相片吗？"), QStringLiteral("确定删除"),
                      QStringLiteral("取消"), window.get());
    shootDialog(gallery, all, QStringLiteral("pro-photo-delete-all-confirm"));
    FileChooser files;
    RecordingNotifier quiet;
    // Stands in for the real refill: it does no work and reports false.
    const RefillRunner nothing = [](RefillMode, const QString &) { return false; };
    // Photo indexes count from zero, so 1 means photo 2.
    PhotoRefillChoiceDialog choice(window->project(), 1, files, quiet, nothing, ClockSeededRandom(), window.get());
    shootDialog(gallery, choice, QStringLiteral("pro-photo-refill-choice"));
    PhotoRefillListDialog list(window->project(), 1, files, quiet, nothing, window.get());
    list.photoList()->selectRow(2);
    shootDialog(gallery, list, QStringLiteral("pro-photo-refill-list"));
    JobProgressWindow::Timings waiting;
    // 3600 * 1000 ms is one hour, which keeps the refill from starting while its window is being
    // shot.
    waiting.startDelayMs = 3600 * 1000;
    PhotoRefillWindow refilling(window->project(), quiet, 1, RefillMode::ChosenExisting,
                                window->project().PhotoTable.cell(2, PhotoCol::Location), window.get(), waiting);
    shootDialog(gallery, refilling, QStringLiteral("pro-photo-refill-window"));
}

}  // namespace album::gallery
