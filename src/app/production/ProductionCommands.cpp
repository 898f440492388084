#include "app/production/ProductionCommands.h"

#include "app/production/OtherSettingsDialog.h"
#include "app/production/OutputSizeDialog.h"
#include "app/production/ProductionWindow.h"
#include "app/production/TranscodingWindow.h"
#include "app/frame/DesktopServices.h"
#include "app/frame/FileChooser.h"
#include "app/main_window/MainWindow.h"
#include "app/music_lyrics/LyricsTypeDialog.h"

#include "core/production/AlbumOutput.h"
#include "core/workspace/AlbumWizard.h"

#include <QUrl>

namespace album {

namespace {

// The size dialog of `type`; false when it was closed without "开始制作".
bool chooseSize(TForm1 &window, OutputSizeDialog &sizes, const QString &type)
{
    // The wizard's DVD step makes its album with the preselected size.
    if (type == QLatin1String("DVD") && window.state().pendingWizardStep == WizardStep::MakeDvd)
        sizes.confirmByItself([&window] { window.state().pendingWizardStep.clear(); });
    return sizes.exec() == QDialog::Accepted && !sizes.choice().cancelled();
}

// The lyrics type window, the production window and, for a Lite DVD album,
// the conversion that the production window asked for.
void produce(TForm1 &window, QSize frameSize, const AlbumOutput &output, bool mayTranscode)
{
    Project &project = window.project();
    if (!project.MusicTable.isEmpty() && !project.KaraokeStyleTable.isEmpty()) {
        LyricsTypeDialog lyricsType(project, &window);
        lyricsType.exec();
    }
    ProductionWindow::Timings timings;
    timings.startDelayMs = window.timings().productionStartMs;
    ProductionWindow production(project, window.notifier(), window.desktop(), frameSize, output, timings, &window);
    production.exec();

    const ProductionOutcome outcome = production.outcome();
    const bool made = outcome == ProductionOutcome::Finished || outcome == ProductionOutcome::Stopped;
    if (!made || !mayTranscode || !production.transcodeWhenDone()
        || production.transcodeTarget() == QLatin1String("DVD"))
        return;
    TranscodingWindow::Timings transcoding;
    transcoding.startDelayMs = window.timings().transcodingStartMs;
    TranscodingWindow converter(project.paths(), output.edVideoOut, frameSize,
                                production.transcodeTarget(), production.overallMaximum(), window.notifier(),
                                transcoding, &window);
    converter.exec();
    if (production.openFolderWhenDone())
        window.desktop().openUrl(QUrl::fromLocalFile(AlbumOutputFolder(output)));
}

}  // namespace

void ProduceVideoAlbum(TForm1 &window, const QString &type)
{
    AlbumTypeOutput typeOutput;
    if (!AlbumTypeOutputFor(type, &typeOutput))
        return;
    window.project().settings.Edit_VCDSVCDDVD_leixing = type;
    OutputSizeDialog sizes(type, &window);
    if (!chooseSize(window, sizes, type))
        return;
    const QString name =
        window.files().saveFile(&window, QStringLiteral("保存相册"), fileDialogFilter(typeOutput.filter));
    if (name.isEmpty())
        return;
    const bool lite = window.edition() == Edition::Lite;
    produce(window, sizes.choice().frameSize(), VideoAlbumOutput(name, typeOutput.extension),
            lite && type == QLatin1String("DVD"));
}

void ProducePictureSequence(TForm1 &window)
{
    const QString type = QStringLiteral("XLTP");
    window.project().settings.Edit_VCDSVCDDVD_leixing = type;
    OutputSizeDialog sizes(type, &window);
    if (!chooseSize(window, sizes, type))
        return;
    const QString format = sizes.choice().pictureFormat();
    const QString name = window.files().saveFile(&window, QStringLiteral("保存序列图片"),
                                                 fileDialogFilter(PictureSequenceFilter(format)));
    if (name.isEmpty())
        return;
    AlbumOutput output;
    if (!PreparePictureSequenceOutput(name, format, window.notifier(), &output))
        return;
    produce(window, sizes.choice().frameSize(), output, false);
}

void OpenOtherSettings(TForm1 &window)
{
    OtherSettingsDialog dialog(window.project(), &window);
    dialog.exec();
}

}  // namespace album
