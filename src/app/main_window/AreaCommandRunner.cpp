/*
 * Carries out the commands of the photo, music and lyrics areas by passing them to the functions
 * that do the work. A command enters through run, which splits photos from the other two areas;
 * selectedRow then supplies the row it applies to. A row activated directly enters through
 * rowActivated, which brings its own row. The class works on the main window's state through
 * m_window and hands m_window.context() to the functions it calls.
 */
#include "app/main_window/AreaCommandRunner.h"

#include "app/common/AreaTileView.h"
#include "app/common/ContentAreaPanel.h"
#include "app/main_window/MainWindow.h"
#include "app/common/TileInformationWindow.h"
#include "app/music_lyrics/MusicLyricsCommands.h"
#include "app/music_lyrics/MusicLyricsPreviewCommands.h"
#include "app/photos/PhotoBrowserCommand.h"
#include "app/photos/PhotoCommands.h"
#include "app/photos/TemplatePreviewCommand.h"
#include "app/photos/PhotoCropCommand.h"
#include "app/photos/TemplateManagementCommand.h"

namespace album {

// While the photo area shows tiles, the chosen cell is read from the window state, where it is
// kept as text: "3" gives row 3. Empty or non-numeric text fails the conversion and falls through
// to the panel's own selection, which also serves the photo list and the other areas.
int AreaCommandRunner::selectedRow(ContentArea area) const
{
    ContentAreaPanel *panel = m_window.area(area);
    if (area == ContentArea::Photos && !panel->listShowing()) {
        bool ok = false;
        const int cell = m_window.state().Edit_xiangpian_down_id.toInt(&ok);
        if (ok)
            return cell;
    }
    return panel->selectedRow();
}

void AreaCommandRunner::run(ContentArea area, AreaCommand command)
{
    // Comes before the dispatch, so a fading hint goes away for any command, even one the area
    // ignores.
    m_window.hintWindow()->DismissFadingHint();
    if (area == ContentArea::Photos)
        runPhotoCommand(command);
    else
        runMusicLyricsCommand(area, command);
}

void AreaCommandRunner::runPhotoCommand(AreaCommand command)
{
    switch (command) {
    case AreaCommand::ShowTiles:
        m_window.showAreaTiles(ContentArea::Photos);
        break;
    case AreaCommand::ShowList:
        m_window.showAreaList(ContentArea::Photos);
        break;
    case AreaCommand::DeleteOne:
        // The list can pass on several selected rows at once, while the tile view deletes the
        // single row from selectedRow.
        if (m_window.area(ContentArea::Photos)->listShowing())
            DeleteSelectedPhotos(m_window.context(), m_window.area(ContentArea::Photos)->selectedListRows());
        else
            DeleteSelectedPhoto(m_window.context(), selectedRow(ContentArea::Photos));
        break;
    case AreaCommand::DeleteAll:
        DeleteEveryPhoto(m_window.context());
        break;
    case AreaCommand::CropPhotos:
        // With an empty photo table the user gets a message and cropping is not started.
        if (m_window.project().PhotoTable.isEmpty())
            m_window.notifier().MessageBox(QString::fromUtf8(kNoPhotosAddedMessage));
        else
            CropPhotos(m_window.context());
        break;
    case AreaCommand::TemplatePreview:
        // The tile information window is hidden before the preview starts; rowActivated keeps the
        // same order.
        m_window.tileInformation(TileKind::Photo)->hideTile();
        PreviewPhotoInTemplate(m_window.context(), selectedRow(ContentArea::Photos));
        break;
    // Commands that belong to music and lyrics, such as Bind, have no effect here.
    default:
        break;
    }
}

void AreaCommandRunner::runMusicLyricsCommand(ContentArea area, AreaCommand command)
{
    // Anything but Music counts as Lyrics, so this must not be called for Photos; run sees to
    // that.
    const BindingArea side = area == ContentArea::Music ? BindingArea::Music : BindingArea::Lyrics;
    // Read once, before the switch, so each command works with the selection as it was when it
    // arrived. The commands for a whole area receive it too.
    const int row = selectedRow(area);
    switch (command) {
    case AreaCommand::ShowTiles:
        m_window.showAreaTiles(area);
        break;
    case AreaCommand::ShowList:
        m_window.showAreaList(area);
        break;
    case AreaCommand::DeleteOne:
        // The flag tells one row from the whole area: false here, true for DeleteAll.
        DeleteMusicOrLyrics(m_window.context(), side, false, row);
        break;
    case AreaCommand::DeleteAll:
        DeleteMusicOrLyrics(m_window.context(), side, true, row);
        break;
    case AreaCommand::Bind:
        RunBindingCommand(m_window.context(), side, BindingCommand::ManualBind, row);
        break;
    case AreaCommand::Unbind:
        RunBindingCommand(m_window.context(), side, BindingCommand::UnbindOne, row);
        break;
    case AreaCommand::UnbindAll:
        RunBindingCommand(m_window.context(), side, BindingCommand::UnbindAll, row);
        break;
    case AreaCommand::AutoBind:
        RunBindingCommand(m_window.context(), side, BindingCommand::AutoBind, row);
        break;
    case AreaCommand::MusicPreview:
        PreviewMusic(m_window.context(), row);
        break;
    case AreaCommand::LyricsPreview:
        PreviewLyrics(m_window.context(), row);
        break;
    case AreaCommand::LyricsSettings:
        OpenLyricsSettings(m_window.context(), row);
        break;
    default:
        break;
    }
}

// Uses the given row instead of asking selectedRow, so the result does not depend on the
// selection. Activating a row previews it, in a template for photos.
void AreaCommandRunner::rowActivated(ContentArea area, int row)
{
    switch (area) {
    case ContentArea::Photos:
        m_window.tileInformation(TileKind::Photo)->hideTile();
        PreviewPhotoInTemplate(m_window.context(), row);
        break;
    case ContentArea::Music:
        PreviewMusic(m_window.context(), row);
        break;
    case ContentArea::Lyrics:
        PreviewLyrics(m_window.context(), row);
        break;
    }
}

void AreaCommandRunner::endRowDrag(ContentArea area)
{
    // The panel may have no tile view, in which case there is no drag to end.
    if (AreaTileView *tiles = m_window.area(area)->tileView())
        tiles->endRowDrag();
}

}  // namespace album
