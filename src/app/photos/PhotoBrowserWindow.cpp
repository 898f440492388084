/*
 * Shows the album's photos as thumbnails that are rendered one by one on a worker thread while a
 * loading window is up. The first show starts a one-shot timer that leads to fill(); size, zoom
 * and deletion call fill() directly. m_box ties the zoom to the list: applyZoom() sets it, and
 * fill() takes the icon size, grid spacing and rendering size from it. Each item carries its
 * PhotoTable row, which the preview and delete commands read back through selectedRow(), because
 * an item's position in the list need not equal its row.
 */
#include "app/photos/PhotoBrowserWindow.h"
#include "app/photos/BrowserLoadingWindow.h"
#include "app/photos/PhotoCommands.h"
#include "app/photos/PhotoCropCommand.h"
#include "app/photos/TemplatePreviewCommand.h"

#include "app/frame/HoverHint.h"
#include "app/common/ContentAreaPanel.h"
#include "app/common/AppContext.h"
#include "app/frame/HintWindow.h"

#include "core/photos/browser/BrowserThumbnail.h"
#include "core/platform/ColourNumber.h"
#include "core/workspace/MainCommands.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <future>

namespace album {

namespace {

constexpr char kNoPhotosFound[] = "没有找到相片文件！";
constexpr char kNoPhotosToPreview[] = "没有找到相片文件，不能预览效果！";
constexpr char kNothingSelected[] = "没有选中相片文件！";

// Renders one thumbnail on a worker thread while the windows' events go on,
// so a large photo never holds the window up. Null when the photo cannot be
// decoded.
QImage renderAside(const QString &path, QSize box)
{
    // The path and box are captured by value, so the worker shares no variable with the window's
    // thread.
    auto job = std::async(std::launch::async, [path, box] { return RenderBrowserThumbnail(path, box); });
    // Waits in steps of 5 ms and handles pending events between them; a plain get() here would
    // freeze painting and input until the photo is decoded.
    while (job.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    // An exception thrown in the worker is kept in the future and thrown again by get(), so it has
    // to be caught here, on the calling thread.
    try {
        return job.get();
    } catch (const std::exception &) {
        return {};
    }
}

}  // namespace

PhotoBrowserWindow::PhotoBrowserWindow(AppContext &context, PhotoBrowserTimings timings, QWidget *parent)
    : SkinnedDialog(QStringLiteral("相片浏览"), kBrowserDefaultSize, parent ? parent : &context.window()),
      m_context(context),
      m_timings(timings),
      m_box(kBrowserOpeningBox),
      m_fillTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("TForm54"));
    // One timeout gives one fill; a repeating timer would render the whole album again and again.
    m_fillTimer->setSingleShot(true);
    m_fillTimer->setInterval(m_timings.fillDelayMs);
    connect(m_fillTimer, &QTimer::timeout, this, &PhotoBrowserWindow::fill);
    // build() has to come first, because arrange() uses every control without a null check.
    build();
    arrange();
    placeOnScreen();
}

void PhotoBrowserWindow::build()
{
    HintWindow *hint = m_context.areas().hintWindow();
    const auto makeButton = [&](const QString &text, const QString &hintText) {
        auto *button = new QPushButton(text, body());
        // In a dialog, a push button with autoDefault takes over the Enter key when it gets focus.
        // With it off, Enter stays with the preview button, which is made the default below.
        button->setAutoDefault(false);
        // Four characters fill a 60 pixel button: the sides stay narrow.
        button->setStyleSheet(QStringLiteral("QPushButton { padding-left: 1px; padding-right: 1px; }"
                                             "QPushButton:pressed { padding-left: 2px; }"));
        attachHoverHint(button, hint, hintText);
        return button;
    };
    m_enlarge = makeButton(QStringLiteral("放大窗口"), QStringLiteral("放大当前窗口"));
    m_fullScreen = makeButton(QStringLiteral("全屏窗口"), QStringLiteral("全屏当前窗口"));
    m_restore = makeButton(QStringLiteral("默认窗口"), QStringLiteral("恢复当前默认窗口大小"));
    m_preview = makeButton(QStringLiteral("预览效果"), QStringLiteral("预览相片使用的模板效果"));
    m_crop = makeButton(QStringLiteral("剪裁"), QStringLiteral("对相片进行剪裁,达到更好的显示效果"));
    m_remove = makeButton(QStringLiteral("删除"), QStringLiteral("删除一张相片"));
    m_removeAll = makeButton(QStringLiteral("全删"), QStringLiteral("删除全部相片"));
    m_preview->setDefault(true);
    connect(m_enlarge, &QPushButton::clicked, this, [this] { setBrowserSize(BrowserSize::Enlarged); });
    connect(m_fullScreen, &QPushButton::clicked, this, [this] { setBrowserSize(BrowserSize::FullScreen); });
    connect(m_restore, &QPushButton::clicked, this, [this] { setBrowserSize(BrowserSize::Default); });
    connect(m_preview, &QPushButton::clicked, this, &PhotoBrowserWindow::previewSelected);
    connect(m_crop, &QPushButton::clicked, this, &PhotoBrowserWindow::cropPhotos);
    connect(m_remove, &QPushButton::clicked, this, &PhotoBrowserWindow::removeSelected);
    connect(m_removeAll, &QPushButton::clicked, this, &PhotoBrowserWindow::removeEvery);

    m_zoom = new QSlider(Qt::Horizontal, body());
    m_zoom->setObjectName(QStringLiteral("TrackBar1"));
    // Range and value are set before valueChanged is connected, so setting up the slider cannot
    // start a fill while the window is still being built.
    m_zoom->setRange(kBrowserZoomMin, kBrowserZoomMax);
    m_zoom->setValue(kBrowserZoomMin);
    m_zoom->setSingleStep(1);
    m_zoom->setPageStep(2);
    attachHoverHint(m_zoom, hint, QStringLiteral("按住鼠标左键,然后左右移动,即可放大或缩小相片浏览"));
    // A drag takes effect where it is released; keys and clicks beside the
    // handle at once.
    connect(m_zoom, &QSlider::sliderReleased, this, &PhotoBrowserWindow::applyZoom);
    // While the handle is held down the value changes continuously, and each change could mean
    // rendering every photo again; those changes are skipped and sliderReleased applies the final
    // value.
    connect(m_zoom, &QSlider::valueChanged, this, [this] {
        if (!m_zoom->isSliderDown())
            applyZoom();
    });

    m_list = new QListWidget(body());
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setWrapping(true);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: yellow; }")
                              .arg(colourFromNumber(kBrowserBackground).name()));
}

void PhotoBrowserWindow::arrange()
{
    const BrowserLayout layout = LayoutBrowser(size());
    // The layout is in window coordinates; the controls live in the body.
    const QPoint offset = -body()->pos();
    // One table pairs each control with its rectangle; a control added in build() needs an entry
    // here to follow the window's size.
    const std::pair<QWidget *, QRect> places[] = {
        {m_enlarge, layout.enlarge}, {m_fullScreen, layout.fullScreen}, {m_restore, layout.restore},
        {m_zoom, layout.zoom},       {m_preview, layout.preview},       {m_crop, layout.crop},
        {m_remove, layout.remove},   {m_removeAll, layout.removeAll},   {m_list, layout.list},
    };
    for (const auto &[widget, rect] : places)
        widget->setGeometry(rect.translated(offset));
}

void PhotoBrowserWindow::placeOnScreen()
{
    // The centred position is counted from the screen's own corner, so the origin of the main
    // window's screen is added: on a monitor starting at x = 1920, a centred x of 460 becomes
    // 2380. Without a screen the origin is (0, 0).
    const QPoint origin = m_context.window().screen() ? m_context.window().screen()->geometry().topLeft() : QPoint();
    move(origin + CentredOnScreen(size(), m_context.areas().screenSize()));
}

void PhotoBrowserWindow::resizeEvent(QResizeEvent *event)
{
    SkinnedDialog::resizeEvent(event);
    // A resize can arrive before build() has run. The list is the last control build() creates, so
    // once it exists the others do too.
    if (m_list)
        arrange();
}

void PhotoBrowserWindow::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    // Showing the window again after it was hidden does not start another delayed fill.
    if (m_started)
        return;
    m_started = true;
    m_fillTimer->start();
}

void PhotoBrowserWindow::setBrowserSize(BrowserSize kind)
{
    // The new size must be in force before the next two calls, as both work from size(). The
    // thumbnail box is not touched: a larger window shows more thumbnails, not bigger ones.
    setFixedSize(BrowserWindowSize(kind, m_context.areas().screenSize()));
    arrange();
    placeOnScreen();
    fill();
}

void PhotoBrowserWindow::applyZoom()
{
    const QSize box = BrowserDisplayBox(m_zoom->value());
    // An unchanged box would give the same thumbnails, so the costly fill is skipped. The first
    // comparison is with the opening box set in the constructor, which is not read from the
    // slider.
    if (box == m_box)
        return;
    m_box = box;
    fill();
}

void PhotoBrowserWindow::fill()
{
    // A size or zoom change may come before the opening delay is over; stopping the timer keeps
    // the list from being filled a second time.
    m_fillTimer->stop();
    m_list->clear();
    m_list->setIconSize(m_box);
    m_list->setGridSize(BrowserIconSpacing(m_box));

    struct Photo {
        int row;
        QString location;
    };
    // Rows and paths are copied out first, because events are handled while the thumbnails render
    // and the callback should not depend on the table meanwhile.
    QList<Photo> photos;
    const Table &table = m_context.project().PhotoTable;
    for (int r = 0; r < table.rowCount(); ++r)
        photos.append({r, table.cell(r, PhotoCol::Location)});

    // All thumbnails of one fill get the same box, even if m_box changes while events are handled.
    const QSize box = m_box;
    // The callback refers to locals of this function, which stay alive because exec() returns
    // before they go out of scope.
    BrowserLoadingWindow loading(
        int(photos.size()),
        [&](int i) {
            const QImage thumbnail = renderAside(photos[i].location, box);
            if (thumbnail.isNull())
                return;  // a photo that cannot be shown gets no item
            // The list owns its items.
            auto *item =
                new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnail)), BrowserCaption(photos[i].location), m_list);
            // The row is stored because skipped photos shift the positions: with three photos and
            // the second unreadable, items 0 and 1 hold rows 0 and 2.
            item->setData(Qt::UserRole, photos[i].row);
            item->setToolTip(photos[i].location);
        },
        m_timings.loadingDelayMs, this);
    loading.exec();
    // Counted and announced after the loading window has closed, also when no photo gave an item.
    ++m_fills;
    Q_EMIT filled();
}

int PhotoBrowserWindow::rowOfItem(int index) const
{
    const QListWidgetItem *item = m_list->item(index);
    // item() gives null for an index outside the list, which becomes -1 here.
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

int PhotoBrowserWindow::selectedRow() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // The list allows a single selection, so the first selected item is the only one.
    return selected.isEmpty() ? -1 : selected.first()->data(Qt::UserRole).toInt();
}

void PhotoBrowserWindow::previewSelected()
{
    // An empty album and a missing selection get different messages, so the album is checked
    // before the selection.
    if (m_context.project().PhotoTable.isEmpty()) {
        m_context.notifier().MessageBox(QString::fromUtf8(kNoPhotosToPreview));
        return;
    }
    const int row = selectedRow();
    if (row < 0) {
        m_context.notifier().MessageBox(QString::fromUtf8(kNothingSelected));
        return;
    }
    PreviewPhotoInTemplate(m_context, row, m_timings.preview);
}

void PhotoBrowserWindow::cropPhotos()
{
    if (m_context.project().PhotoTable.isEmpty()) {
        m_context.notifier().MessageBox(QString::fromUtf8(kNoPhotosAddedMessage));
        return;
    }
    CropPhotos(m_context);
}

void PhotoBrowserWindow::removeSelected()
{
    if (m_context.project().PhotoTable.isEmpty()) {
        m_context.notifier().MessageBox(QString::fromUtf8(kNoPhotosFound));
        return;
    }
    const int row = selectedRow();
    if (row < 0) {
        m_context.notifier().MessageBox(QString::fromUtf8(kNothingSelected));
        return;
    }
    // The main window shows the photo list with the same photo selected, as
    // the deletion there works on the selected row.
    m_context.areas().showAreaList(ContentArea::Photos);
    m_context.areas().area(ContentArea::Photos)->listView()->selectRow(row);
    DeleteSelectedPhoto(m_context, row);
    // DeleteSelectedPhoto() returns no outcome, so the list is filled afresh even when the user
    // declined. This also replaces the row numbers stored in the items, which a deletion can make
    // stale.
    fill();
}

void PhotoBrowserWindow::removeEvery()
{
    if (m_context.project().PhotoTable.isEmpty()) {
        m_context.notifier().MessageBox(QString::fromUtf8(kNoPhotosFound));
        return;
    }
    DeleteEveryPhoto(m_context);
    fill();
}

void PhotoBrowserWindow::done(int result)
{
    // Without this, closing the browser during the opening delay would leave a timeout pending
    // that could still start a fill.
    m_fillTimer->stop();
    m_list->clear();
    SkinnedDialog::done(result);
}

}  // namespace album
