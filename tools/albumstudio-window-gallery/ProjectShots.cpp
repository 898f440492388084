/*
 * Shoots the windows around saving and opening a project, for each edition, with sample names and
 * paths in place of real project files. A loaded main window carries the title, the project menu
 * and the dialogs. The recent list is emptied for the first menu shot and filled for the second,
 * so those steps depend on their order. The saving and opening windows get a start delay too long
 * to run out, which keeps them from touching the disk or the project.
 */
#include "ProjectShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/frame/ConfirmDialog.h"
#include "app/frame/FileChooser.h"
#include "app/main_window/MainWindow.h"
#include "app/main_window/MissingMediaDialog.h"
#include "app/main_window/ProjectCommandRunner.h"
#include "app/main_window/ProjectOpeningWindow.h"
#include "app/main_window/ProjectSavingWindow.h"
#include "app/main_window/SaveChangesDialog.h"
#include "app/main_window/WizardDialog.h"

#include <QLabel>
#include <QMenu>

namespace album::gallery {

namespace {

// Neither saving nor opening starts while the window is shot.
constexpr int kNeverMs = 24 * 3600 * 1000;

// Listed newest first. The menu and the wizard both use this list, and its last name is a long
// one, to show how such an entry fits.
QStringList sampleRecent()
{
    return {QStringLiteral("/home/user/相册/2026春节全家福.vqalbum"), QStringLiteral("/home/user/相册/婚礼.vqalbum"),
            QStringLiteral("/home/user/视频/毕业二十周年同学聚会纪念相册（精选版）.vqalbum")};
}

// Builds references to files that are only named, each with an absolute path and one relative to a
// project folder.
QList<MediaReference> sampleMissing()
{
    QList<MediaReference> missing;
    for (const char *name : {"IMG_2041.jpg", "外婆的八十大寿.jpg", "月亮代表我的心.mp3"}) {
        MediaReference reference;
        // Numbered from the size before the append, so the ids run m1, m2, m3.
        reference.id = QStringLiteral("m%1").arg(missing.size() + 1);
        reference.absolutePath = QStringLiteral("/media/usb/旧相册/") + QString::fromUtf8(name);
        reference.path = QStringLiteral("../旧相册/") + QString::fromUtf8(name);
        missing.append(reference);
    }
    return missing;
}

}  // namespace

void shootProjectWindows(Gallery &gallery, const GalleryAlbum &album)
{
    for (Edition edition : {Edition::Lite, Edition::Professional}) {
        const QString ed = edition == Edition::Lite ? QStringLiteral("lite") : QStringLiteral("pro");
        auto window = startMainWindow(edition, QSize(1366, 768), album.programFolder());
        album.load(*window);
        settle(80);

        // The title names the album and marks its changes; a long name is
        // shortened before the title's marks, also on a small screen.
        window->showAlbumTitle(QStringLiteral("2026春节全家福* - ") + mainWindowCaption(),
                               QStringLiteral("2026春节全家福*"));
        gallery.shoot(window.get(), ed + QStringLiteral("-main-project-title"));
        {
            // The small window has its own block, so it is gone before the menu and dialog shots
            // go on with the larger one.
            auto small = startMainWindow(edition, QSize(1024, 600), album.programFolder());
            const QString longName = QStringLiteral("毕业二十周年同学聚会纪念相册（精选版）第二部分：重返母校与师生座谈会*");
            small->showAlbumTitle(longName + QStringLiteral(" - ") + mainWindowCaption(), longName);
            gallery.shoot(small.get(), ed + QStringLiteral("-main-project-title-long-1024x600"));
        }

        // Entries already remembered are removed first, so the empty menu is really empty and the
        // later one holds just the samples.
        RecentProjects &recent = window->projects().recent();
        for (const QString &file : recent.files())
            recent.remove(file);
        // The menu is placed in screen coordinates, 32 pixels below the label's top left corner: a
        // label at (10, 10) puts it at (10, 42). The call must return with the menu still open,
        // since the shot comes after it.
        window->projects().showMenu(window->programIconLabel()->mapToGlobal(QPoint(0, 32)));
        settle(80);
        gallery.shoot(window->projects().menu(), ed + QStringLiteral("-project-menu-empty"));
        window->projects().menu()->hide();
        const QStringList samples = sampleRecent();
        // Added from last to first, because the file added last counts as the most recent. The
        // first sample goes in last and so heads the list, as it does in the wizard.
        for (auto it = samples.crbegin(); it != samples.crend(); ++it)
            recent.add(*it);
        window->projects().showMenu(window->programIconLabel()->mapToGlobal(QPoint(0, 32)));
        settle(80);
        gallery.shoot(window->projects().menu(), ed + QStringLiteral("-project-menu"));
        window->projects().menu()->hide();

        WizardDialog wizard(edition, window->hintWindow(), samples, window.get());
        shootDialog(gallery, wizard, ed + QStringLiteral("-wizard-recent-projects"));

        SaveChangesDialog question(window.get());
        shootDialog(gallery, question, ed + QStringLiteral("-project-save-question"));

        ConfirmDialog recovery(QStringLiteral("恢复相册"), QStringLiteral("上次没有正常退出，是否恢复当时的相册？"),
                               QStringLiteral("恢复"), QStringLiteral("放弃"), window.get());
        shootDialog(gallery, recovery, ed + QStringLiteral("-project-recovery"));

        // Only the missing list is filled, so the dialog has just the three sample files to ask
        // about.
        ProjectMedia media;
        media.missing = sampleMissing();
        FileChooser files;
        MissingMediaDialog missing(media, files, window.get());
        shootDialog(gallery, missing, ed + QStringLiteral("-project-missing-files"));

        // The delay is 24 * 3600 * 1000 = 86,400,000 ms, one day, which still fits an int. The
        // sample path is therefore shown but not written.
        ProjectSavingWindow saving(window->project(), QStringLiteral("/home/user/相册/2026春节全家福.vqalbum"), true,
                                   nullptr, window.get(), kNeverMs);
        shootDialog(gallery, saving, ed + QStringLiteral("-project-saving"));

        // An empty document is enough here: with the same one-day delay, opening does not begin
        // and the loaded project stays as it is.
        ProjectOpeningWindow opening(window->project(), window->notifier(), AlbumDocument(), {}, window.get(),
                                     JobProgressWindow::Timings{kNeverMs});
        shootDialog(gallery, opening, ed + QStringLiteral("-project-opening"));
    }
}

}  // namespace album::gallery
