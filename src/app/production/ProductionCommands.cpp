/*
 * Takes the user through making an album as a chain of modal windows: frame size, file name,
 * lyrics type, production and, in some cases, conversion. Both album commands collect their
 * answers first and return early when a step is cancelled or fails, then hand over to the shared
 * produce(). Each window is a local object that is asked for its results after exec() returns.
 * Some settings are written along the way, so cancelling a later step does not undo them.
 */
#include "app/production/ProductionCommands.h"

#include "app/production/OtherSettingsDialog.h"
#include "app/production/OutputSizeDialog.h"
#include "app/production/ProductionWindow.h"
#include "app/production/TranscodingWindow.h"
#include "app/frame/DesktopServices.h"
#include "app/frame/FileChooser.h"
#include "app/common/AppContext.h"
#include "app/music_lyrics/LyricsTypeDialog.h"

#include "core/production/AlbumOutput.h"
#include "core/project/Mp4CodecSetting.h"
#include "core/workspace/AlbumWizard.h"

#include <QUrl>

namespace album {

namespace {

// The size dialog of `type`; false when it was closed without "开始制作".
bool chooseSize(AppContext &context, OutputSizeDialog &sizes, const QString &type)
{
    // A reference, so clear() below empties the context's own step and not a copy. A type that
    // matches neither branch, such as "XLTP", leaves the step pending.
    QString &pendingStep = context.state().pendingWizardStep;
    // The wizard's DVD step makes its album with the preselected size; its
    // MP4 album (Lite "MP4高清视频") waits for the user's size.
    if (type == QLatin1String("DVD") && pendingStep == WizardStep::MakeDvd)
        sizes.confirmByItself([&context] { context.state().pendingWizardStep.clear(); });
    else if (type == QLatin1String("MP4") && pendingStep == WizardStep::MakeDvd)
        pendingStep.clear();
    // The dialog must be accepted and its choice must also be free of the cancel marker.
    return sizes.exec() == QDialog::Accepted && !sizes.choice().cancelled();
}

// The lyrics type window, the production window and, for a Lite DVD album,
// the conversion that the production window asked for.
void produce(AppContext &context, const OutputSizeChoice &choice, const AlbumOutput &output, bool mayTranscode)
{
    const QSize frameSize = choice.frameSize();
    // Recorded before production starts, so an album that is stopped early still leaves its size,
    // written like "720x576", and its folder in the settings.
    Project &project = context.project();
    // What the project file keeps of the last album made.
    project.settings.LastOutputSize = QStringLiteral("%1x%2").arg(frameSize.width()).arg(frameSize.height());
    project.settings.LastOutputFolder = AlbumOutputFolder(output);
    // Asked only when there is both music and a karaoke style. The result of exec() is not looked
    // at, so closing this window does not hold up the production.
    if (!project.MusicTable.isEmpty() && !project.KaraokeStyleTable.isEmpty()) {
        LyricsTypeDialog lyricsType(project, &context.window());
        lyricsType.exec();
    }
    ProductionWindow::Timings timings;
    // Only the start delay is replaced; the other timings keep their defaults.
    timings.startDelayMs = context.timings().productionStartMs;
    ProductionWindow production(project, context.notifier(), context.desktop(), frameSize, output, timings, &context.window());
    // Has to be set before exec(), because the job starts while the window is showing.
    production.setVideoCodec(Mp4CodecName(choice.codec()));
    production.exec();

    const ProductionOutcome outcome = production.outcome();
    // A stopped album counts as made, since stopping leaves a valid, shorter file that can still
    // be converted. With target "DVD" there is nothing to convert, as only DVD albums get here
    // with mayTranscode set.
    const bool made = outcome == ProductionOutcome::Finished || outcome == ProductionOutcome::Stopped;
    if (!made || !mayTranscode || !production.transcodeWhenDone()
        || production.transcodeTarget() == QLatin1String("DVD"))
        return;
    TranscodingWindow::Timings transcoding;
    transcoding.startDelayMs = context.timings().transcodingStartMs;
    TranscodingWindow converter(project.paths(), output.edVideoOut, frameSize,
                                production.transcodeTarget(), production.overallMaximum(), context.notifier(),
                                transcoding, &context.window());
    converter.exec();
    // The production window has closed by now but lives until this function returns, so its check
    // box can still be read.
    if (production.openFolderWhenDone())
        context.desktop().openUrl(QUrl::fromLocalFile(AlbumOutputFolder(output)));
}

}  // namespace

void ProduceVideoAlbum(AppContext &context, const QString &type)
{
    AlbumTypeOutput typeOutput;
    // An unknown type ends here, before any setting is touched or window shown.
    if (!AlbumTypeOutputFor(type, &typeOutput))
        return;
    context.project().settings.Edit_VCDSVCDDVD_leixing = type;
    OutputSizeDialog sizes(type, &context.window());
    sizes.setCodec(Mp4CodecSetting(context.project().settings));
    if (!chooseSize(context, sizes, type))
        return;
    // Stored only when the dialog offered the codec, so making a DVD leaves the remembered one
    // alone. It is kept even if the file name is then cancelled.
    if (sizes.choice().offersCodecChoice())
        SetMp4CodecSetting(context.project().settings, sizes.choice().codec());
    const QString name =
        context.files().saveFile(&context.window(), FileKind::Albums, QStringLiteral("保存相册"),
                                 fileDialogFilter(typeOutput.filter), {}, AlbumFoldersOf(context.project()));
    if (name.isEmpty())
        return;
    const bool lite = context.edition() == Edition::Lite;
    produce(context, sizes.choice(), VideoAlbumOutput(name, typeOutput.extension),
            lite && type == QLatin1String("DVD"));
}

void ProducePictureSequence(AppContext &context)
{
    const QString type = QStringLiteral("XLTP");
    context.project().settings.Edit_VCDSVCDDVD_leixing = type;
    OutputSizeDialog sizes(type, &context.window());
    if (!chooseSize(context, sizes, type))
        return;
    // The picture format chosen with the size decides both the file filter and how the output is
    // prepared.
    const QString format = sizes.choice().pictureFormat();
    const QString name = context.files().saveFile(&context.window(), FileKind::Albums, QStringLiteral("保存序列图片"),
                                                 fileDialogFilter(PictureSequenceFilter(format)), {},
                                                 AlbumFoldersOf(context.project()));
    if (name.isEmpty())
        return;
    AlbumOutput output;
    // If preparing fails, the command ends before produce() and the last output size and folder
    // keep their old values.
    if (!PreparePictureSequenceOutput(name, format, context.notifier(), &output))
        return;
    produce(context, sizes.choice(), output, false);
}

void OpenOtherSettings(AppContext &context)
{
    OtherSettingsDialog dialog(context.project(), &context.window());
    dialog.exec();
}

}  // namespace album
