/*
 * Takes pictures of the template management dialog at successive stages, over a
 * professional-edition main window with the sample album loaded. One dialog lives through the
 * whole run, so each picture builds on the state the earlier steps left: just opened, tiles
 * rendered, an instance selected, its template changed, another kind chosen. The dialog works on
 * that window's own project and is handed a callback that refreshes the window's areas.
 */
#include "TemplateManagementShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/main_window/MainWindow.h"
#include "app/photos/TemplateManagementDialog.h"
#include "app/photos/TemplateTilePictures.h"

#include "core/platform/Notifier.h"
#include "core/templates/AlbumInstances.h"
#include "core/templates/TemplateFit.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace album::gallery {

namespace {

std::unique_ptr<TForm1> startWindow(const GalleryAlbum &album)
{
    auto window = startMainWindow(Edition::Professional, QSize(1366, 768), album.programFolder());
    album.load(*window);
    window->refreshAreas();
    return window;
}

// Lets the tile pictures arrive (at most a minute).
void waitForTiles(TemplateManagementDialog &dialog, int templates)
{
    // On a timeout the run goes on with whatever tiles are ready instead of hanging.
    QElapsedTimer timer;
    timer.start();
    const TemplateTilePictures &pictures = dialog.tilePictures();
    while (pictures.finishedCount() < templates && timer.elapsed() < 60000)
        settle(20);
}

}  // namespace

void shootTemplateManagementWindows(Gallery &gallery, const GalleryAlbum &album)
{
    auto window = startWindow(album);
    RecordingNotifier quiet;
    Project &project = window->project();
    TemplateManagementDialog dialog(project, quiet, [&window] { window->refreshAreas(); }, window.get());
    dialog.show();
    gallery.shoot(&dialog, QStringLiteral("pro-template-management-opening"));

    waitForTiles(dialog, project.TemplateTable.rowCount());
    gallery.shoot(&dialog, QStringLiteral("pro-template-management"));

    // The first instance chosen: only the templates it may change to stay selectable.
    QListWidget *instances = dialog.instanceList();
    // An album without instances skips both the instance picture and the changed one.
    if (instances->count() > 0) {
        instances->item(0)->setSelected(true);
        gallery.shoot(&dialog, QStringLiteral("pro-template-management-instance"));

        const std::optional<TemplateInstance> first = FindInstance(project, 1);
        if (first) {
            // Clicks the change button for the first permitted template that differs from the
            // instance's current one and has a tile. The break limits this to a single change, so
            // the loop does not go on over a project that was just altered.
            for (int row : TemplatesForInstance(project, *first)) {
                QListWidgetItem *tile = dialog.templateTile(row);
                if (row != first->templateRow && tile) {
                    tile->setSelected(true);
                    dialog.changeButton()->click();
                    break;
                }
            }
        }
        gallery.shoot(&dialog, QStringLiteral("pro-template-management-changed"));
    }
    dialog.kindList()->setCurrentRow(dialog.kindList()->count() - 2);
    gallery.shoot(&dialog, QStringLiteral("pro-template-management-multi"));
    dialog.hide();
}

}  // namespace album::gallery
