/*
 * Turns a command or a bottom label into a call to the subsystem that does the work, handing over
 * the window's shared context. Commands pass through run, which checks the need for photos once
 * before its switch; labels pass through runBottomLabel, which has its own check where one
 * applies. Two cases go back to the window instead of opening something here: making an album
 * queues a wizard step, and the area labels switch the visible panel.
 */
#include "app/main_window/MainCommandRunner.h"

#include "app/main_window/CompanionSoftwareDialog.h"
#include "app/main_window/MainWindow.h"
#include "app/effects/EffectCommands.h"
#include "app/frame/DesktopServices.h"
#include "app/music_lyrics/MusicLyricsCommands.h"
#include "app/music_lyrics/MusicLyricsPreviewCommands.h"
#include "app/photos/PhotoBrowserCommand.h"
#include "app/photos/PhotoCommands.h"
#include "app/photos/TemplatePreviewCommand.h"
#include "app/photos/PhotoCropCommand.h"
#include "app/photos/TemplateManagementCommand.h"
#include "app/production/AlbumPreviewCommand.h"
#include "app/production/OpeningVideoCommand.h"
#include "app/production/ProductionCommands.h"

#include "core/workspace/AlbumWizard.h"
#include "core/workspace/HelpPages.h"

namespace album {

// Shows the message itself when the album is empty, so callers just return on false and add no
// message of their own.
bool MainCommandRunner::photosPresent()
{
    if (!m_window.project().PhotoTable.isEmpty())
        return true;
    m_window.notifier().MessageBox(QString::fromUtf8(kNoPhotosAddedMessage));
    return false;
}

void MainCommandRunner::openHelp(const QString &section)
{
    m_window.desktop().openUrl(helpPageUrl(m_window.project().paths().programFolder(), section));
}

void MainCommandRunner::run(MainCommand command)
{
    // Whether photos are needed is asked per edition, so the same command can be refused in one
    // edition and run in another.
    if (mainCommandInfo(command, m_window.edition()).needsPhotos && !photosPresent())
        return;
    switch (command) {
    case MainCommand::AddPhotos:
        AddPhotos(m_window.context());
        break;
    case MainCommand::AddMusic:
        AddMusic(m_window.context());
        break;
    case MainCommand::AddLyrics:
        AddLyrics(m_window.context());
        break;
    case MainCommand::AlbumLength:
        OpenAlbumLength(m_window.context());
        break;
    case MainCommand::Captions:
        OpenCaptionEditor(m_window.context());
        break;
    case MainCommand::PictureEffects:
        OpenPictureEffectEditor(m_window.context());
        break;
    case MainCommand::KaraokeSettings:
        OpenKaraokeSettings(m_window.context());
        break;
    case MainCommand::CropPhotos:
        CropPhotos(m_window.context());
        break;
    case MainCommand::ManageTemplates:
        ManageTemplates(m_window.context());
        break;
    case MainCommand::OtherSettings:
        OpenOtherSettings(m_window.context());
        break;
    case MainCommand::OpeningVideo:
        OpenOpeningVideo(m_window.context());
        break;
    case MainCommand::CompanionSoftware: {
        CompanionSoftwareDialog dialog(m_window.project().paths().programFolder(), m_window.desktop(),
                                       m_window.notifier(), &m_window);
        // The dialog lives on the stack and exec blocks here, so run returns only after the user
        // has closed it.
        dialog.exec();
        break;
    }
    // The five video formats share one production call and differ only in the format name passed
    // to it.
    case MainCommand::Vcd:
        ProduceVideoAlbum(m_window.context(), QStringLiteral("VCD"));
        break;
    case MainCommand::Svcd:
        ProduceVideoAlbum(m_window.context(), QStringLiteral("SVCD"));
        break;
    case MainCommand::Dvd:
        ProduceVideoAlbum(m_window.context(), QStringLiteral("DVD"));
        break;
    case MainCommand::Avi:
        ProduceVideoAlbum(m_window.context(), QStringLiteral("AVI"));
        break;
    case MainCommand::Mp4:
        ProduceVideoAlbum(m_window.context(), QStringLiteral("MP4"));
        break;
    case MainCommand::PictureSequence:
        ProducePictureSequence(m_window.context());
        break;
    case MainCommand::Help:
        openHelp();
        break;
    case MainCommand::MakeAlbum:
        // Produces nothing directly: the window stores the step and its timer later calls run
        // again with the command chosen for that step, after this call has returned.
        m_window.runWizardStep(WizardStep::MakeDvd);
        break;
    }
}

// Labels do not consult the needsPhotos entry that run uses, which is why the photo browser case
// checks for photos itself.
void MainCommandRunner::runBottomLabel(BottomLabel label)
{
    switch (label) {
    case BottomLabel::PhotoArea:
        m_window.showArea(ContentArea::Photos);
        break;
    case BottomLabel::MusicArea:
        m_window.showArea(ContentArea::Music);
        break;
    case BottomLabel::LyricsArea:
        m_window.showArea(ContentArea::Lyrics);
        break;
    case BottomLabel::PhotoBrowser:
        if (photosPresent())
            OpenPhotoBrowser(m_window.context());
        break;
    case BottomLabel::Help:
        openHelp();
        break;
    case BottomLabel::Last:
        // The last label has two meanings: the Lite edition starts the wizard, any other edition
        // opens a section of the help.
        if (m_window.edition() == Edition::Lite)
            m_window.startWizard();
        else
            openHelp(QStringLiteral("muban"));
        break;
    case BottomLabel::AlbumPreview:
        PreviewAlbum(m_window.context(), m_window.albumPreviewPlayback());
        break;
    }
}

}  // namespace album
