#include "MainCommandRunner.h"

#include "CompanionSoftwareDialog.h"
#include "MainWindow.h"
#include "effects/EffectCommands.h"
#include "frame/DesktopServices.h"
#include "music_lyrics/MusicLyricsCommands.h"
#include "music_lyrics/MusicLyricsPreviewCommands.h"
#include "photos/PhotoBrowserCommand.h"
#include "photos/PhotoCommands.h"
#include "photos/TemplatePreviewCommand.h"
#include "photos/PhotoCropCommand.h"
#include "photos/TemplateManagementCommand.h"
#include "production/OpeningVideoCommand.h"
#include "production/ProductionCommands.h"

#include "workspace/AlbumWizard.h"
#include "workspace/HelpPages.h"

namespace album {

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
    if (mainCommandInfo(command, m_window.edition()).needsPhotos && !photosPresent())
        return;
    switch (command) {
    case MainCommand::AddPhotos:
        AddPhotos(m_window);
        break;
    case MainCommand::AddMusic:
        AddMusic(m_window);
        break;
    case MainCommand::AddLyrics:
        AddLyrics(m_window);
        break;
    case MainCommand::AlbumLength:
        OpenAlbumLength(m_window);
        break;
    case MainCommand::Captions:
        OpenCaptionEditor(m_window);
        break;
    case MainCommand::PictureEffects:
        OpenPictureEffectEditor(m_window);
        break;
    case MainCommand::KaraokeSettings:
        OpenKaraokeSettings(m_window);
        break;
    case MainCommand::CropPhotos:
        CropPhotos(m_window);
        break;
    case MainCommand::ManageTemplates:
        ManageTemplates(m_window);
        break;
    case MainCommand::OtherSettings:
        OpenOtherSettings(m_window);
        break;
    case MainCommand::OpeningVideo:
        OpenOpeningVideo(m_window);
        break;
    case MainCommand::CompanionSoftware: {
        CompanionSoftwareDialog dialog(m_window.project().paths().programFolder(), m_window.desktop(),
                                       m_window.notifier(), &m_window);
        dialog.exec();
        break;
    }
    case MainCommand::Vcd:
        ProduceVideoAlbum(m_window, QStringLiteral("VCD"));
        break;
    case MainCommand::Svcd:
        ProduceVideoAlbum(m_window, QStringLiteral("SVCD"));
        break;
    case MainCommand::Dvd:
        ProduceVideoAlbum(m_window, QStringLiteral("DVD"));
        break;
    case MainCommand::Avi:
        ProduceVideoAlbum(m_window, QStringLiteral("AVI"));
        break;
    case MainCommand::PictureSequence:
        ProducePictureSequence(m_window);
        break;
    case MainCommand::Help:
        openHelp();
        break;
    case MainCommand::MakeAlbum:
        m_window.runWizardStep(WizardStep::MakeDvd);
        break;
    }
}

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
            OpenPhotoBrowser(m_window);
        break;
    case BottomLabel::Help:
        openHelp();
        break;
    case BottomLabel::Last:
        if (m_window.edition() == Edition::Lite)
            m_window.startWizard();
        else
            openHelp(QStringLiteral("muban"));
        break;
    }
}

}  // namespace album
