/*
 * Takes pictures of the main window in both editions, on several screen sizes and in its layouts,
 * and of the small windows that belong to it. Each screen size gets a newly started window over
 * the same program folder, and it is closed at the end of its block. The areas, marks, bottom bar,
 * dialogs and hints are taken at 1366x768 only. These helpers share that one window, so each puts
 * back what it changed before the next begins. File names are joined from edition, subject, screen
 * and layout.
 */
#include "MainWindowShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/frame/ConfirmDialog.h"
#include "app/frame/HintWindow.h"
#include "app/frame/MessageBoxDialog.h"
#include "app/frame/SkinMark.h"
#include "app/main_window/BottomBar.h"
#include "app/main_window/CompanionSoftwareDialog.h"
#include "app/main_window/ExitDialog.h"
#include "app/main_window/MainWindow.h"
#include "app/main_window/PluginInstallerDialog.h"
#include "app/common/TileInformationWindow.h"
#include "app/main_window/TitleBar.h"
#include "app/main_window/WizardDialog.h"
#include "app/frame/DesktopServices.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace album::gallery {

namespace {

// The first part of each file name; an edition other than Lite counts as "pro".
QString editionName(Edition edition) { return edition == Edition::Lite ? QStringLiteral("lite") : QStringLiteral("pro"); }

QString screenName(QSize screen) { return QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()); }

// A main window laid out for `screen`, started and (unless `empty`) holding the sample album.
std::unique_ptr<TForm1> startWindow(Edition edition, QSize screen, const GalleryAlbum &album, bool empty = false)
{
    auto window = startMainWindow(edition, screen, album.programFolder());
    if (!empty)
        album.load(*window);
    // A longer pause than the one in shoot(), to let the new window finish its layout before the
    // caller changes or grabs it.
    settle(80);
    return window;
}

// Puts all four marks into one state at a time, so three pictures cover the twelve combinations of
// mark and state.
void shootMarks(Gallery &gallery, TForm1 &window, const QString &prefix)
{
    const std::pair<MarkState, const char *> states[] = {
        {MarkState::Normal, "normal"}, {MarkState::Hover, "hover"}, {MarkState::Pressed, "pressed"}};
    for (const auto &[state, name] : states) {
        for (TitleMark mark : {TitleMark::StartLayout, TitleMark::Restore, TitleMark::FullScreen, TitleMark::Close})
            window.titleBar()->markPicture(mark)->setState(state);
        gallery.shoot(window.titleBar(), prefix + QStringLiteral("-marks-") + QLatin1String(name));
    }
    // Back to normal, or the marks would still look pressed in later pictures of this window.
    for (TitleMark mark : {TitleMark::StartLayout, TitleMark::Restore, TitleMark::FullScreen, TitleMark::Close})
        window.titleBar()->markPicture(mark)->setState(MarkState::Normal);
}

void shootBottomBar(Gallery &gallery, TForm1 &window, const QString &prefix)
{
    BottomBar *bar = window.bottomBar();
    for (int i = 0; i < kBottomLabelCount; ++i) {
        BarLabel *label = bar->label(BottomLabel(i));
        // The event is made by hand because no real pointer is over the label. Its position is
        // given in the label's own coordinates and then on the screen.
        QEnterEvent enter(QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), label->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(label, &enter);
        gallery.shoot(bar, prefix + QStringLiteral("-bottom-bar-lit-%1").arg(i + 1));
        // Without the leave event this label would still count as under the mouse in the next
        // label's picture.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, &leave);
    }
}

void shootDialogs(Gallery &gallery, TForm1 &window, const QString &prefix)
{
    MessageBoxDialog message(&window);
    message.setText(QStringLiteral("没有添加相片文件！"));
    shootDialog(gallery, message, prefix + QStringLiteral("-message-box"));
    const std::pair<MarkState, const char *> states[] = {{MarkState::Hover, "hover"}, {MarkState::Pressed, "pressed"}};
    for (const auto &[state, name] : states) {
        // shootDialog() leaves no room between showing and grabbing, so these steps are written
        // out: the close mark gets its state after show() and before the picture.
        message.show();
        message.closePicture()->setState(state);
        gallery.shoot(&message, prefix + QStringLiteral("-message-box-close-") + QLatin1String(name));
        message.hide();
    }

    MessageBoxDialog longMessage(&window);
    QStringList files;
    for (int i = 1; i <= 12; ++i)
        files << QStringLiteral("/home/user/图片/损坏的相片%1.jpg").arg(i);
    // Twelve paths below the heading make thirteen lines, which shows how the box copes with a
    // long text.
    longMessage.setText(QStringLiteral("以下相片文件无法读取，未能添加：\n") + files.join(QLatin1Char('\n')));
    shootDialog(gallery, longMessage, prefix + QStringLiteral("-message-box-long"));

    WizardDialog wizard(window.edition(), window.hintWindow(), {}, &window);
    shootDialog(gallery, wizard, prefix + QStringLiteral("-wizard"));

    ExitDialog exit(&window);
    exit.setMessage(QStringLiteral("确定要退出本软件吗？"));
    shootDialog(gallery, exit, prefix + QStringLiteral("-exit"));

    ConfirmDialog deletion(QStringLiteral("删除音乐"), QStringLiteral("确定删除此音乐文件吗？"),
                           QStringLiteral("确定删除"), QStringLiteral("取消"), &window);
    shootDialog(gallery, deletion, prefix + QStringLiteral("-confirm"));

    PluginInstallerDialog installer(window.project().paths().programFolder(), window.desktop(), window.notifier(),
                                    &window);
    shootDialog(gallery, installer, prefix + QStringLiteral("-plugin-installer"));

    CompanionSoftwareDialog companions(window.project().paths().programFolder(), window.desktop(),
                                       window.notifier(), &window);
    shootDialog(gallery, companions, prefix + QStringLiteral("-companion-software"));
}

void shootHints(Gallery &gallery, TForm1 &window, const QString &prefix)
{
    HintWindow hint(HintWindow::Timings{0, 1, 60000});
    hint.ShowFadingHint(QStringLiteral("支持多条文字特效,支持指定时间显示,颜色,字体,大小,字型等设置"));
    // Gives the hint time to appear before it is grabbed.
    settle(80);
    gallery.shoot(&hint, prefix + QStringLiteral("-hint"));
    hint.DismissFadingHint();

    const Project &project = window.project();
    // Each kind of tile is paired with the table its row comes from and the word for its file
    // name.
    const std::tuple<TileKind, const Table *, const char *> kinds[] = {
        {TileKind::Photo, &project.PhotoTable, "photo"},
        {TileKind::Music, &project.MusicTable, "music"},
        {TileKind::Lyrics, &project.LyricsTable, "lyrics"}};
    for (const auto &[kind, table, name] : kinds) {
        TileInformationWindow information(kind, HintWindow::Timings{0, 1, 60000});
        // Row 0 has to exist in all three tables, so this needs a window that holds the sample
        // album, not an empty one.
        information.showTile(*table, 0, QRect(0, 0, 10, 10));
        settle(80);
        gallery.shoot(&information, prefix + QStringLiteral("-information-") + QLatin1String(name));
        information.hideTile();
    }
}

}  // namespace

void shootMainWindows(Gallery &gallery, const GalleryAlbum &album)
{
    for (Edition edition : {Edition::Lite, Edition::Professional}) {
        const QString ed = editionName(edition);
        {
            // The inner block closes the empty window before the next one starts over the same
            // program folder.
            auto empty = startWindow(edition, QSize(1366, 768), album, true);
            gallery.shoot(empty.get(), ed + QStringLiteral("-main-empty"));
        }
        // The smallest screens: the Professional column closes its rows up to
        // stay above the bottom bar.
        for (QSize screen : {QSize(1024, 768), QSize(1024, 600)}) {
            // No layout is set here: the window stays as it started, and the file name calls that
            // Start.
            auto small = startWindow(edition, screen, album);
            gallery.shoot(small.get(),
                          ed + QStringLiteral("-main-") + screenName(screen) + QLatin1Char('-') + layoutModeWord(LayoutMode::Start));
        }
        for (QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
            // One window goes through all three layouts, which makes six layout pictures per
            // edition over the two screens.
            auto window = startWindow(edition, screen, album);
            for (LayoutMode mode : {LayoutMode::Start, LayoutMode::Restored, LayoutMode::FullScreen}) {
                window->setLayoutMode(mode);
                gallery.shoot(window.get(),
                              ed + QStringLiteral("-main-") + screenName(screen) + QLatin1Char('-') + layoutModeWord(mode));
            }
            if (screen != QSize(1366, 768))
                continue;
            // The loop above leaves the window in full screen, so the layout is set back before
            // the areas are taken.
            window->setLayoutMode(LayoutMode::Start);
            window->showAreaList(ContentArea::Photos);
            gallery.shoot(window.get(), ed + QStringLiteral("-main-photo-list"));
            // Music and lyrics are each taken twice, first as the area opens and then as a list;
            // each call sets the view for the picture after it.
            window->showArea(ContentArea::Music);
            gallery.shoot(window.get(), ed + QStringLiteral("-main-music-area"));
            window->showAreaList(ContentArea::Music);
            gallery.shoot(window.get(), ed + QStringLiteral("-main-music-list"));
            window->showArea(ContentArea::Lyrics);
            gallery.shoot(window.get(), ed + QStringLiteral("-main-lyrics-area"));
            window->showAreaList(ContentArea::Lyrics);
            gallery.shoot(window.get(), ed + QStringLiteral("-main-lyrics-list"));
            // Leaves the lyrics list, so that the helpers below start from the photos area.
            window->showArea(ContentArea::Photos);
            shootMarks(gallery, *window, ed);
            shootBottomBar(gallery, *window, ed);
            shootDialogs(gallery, *window, ed);
            shootHints(gallery, *window, ed);
        }
    }
}

}  // namespace album::gallery
