// albumstudio-make: one album from a folder of photos and songs, without windows.

#include "MakeOptions.h"
#include "PlanReport.h"
#include "TerminalProgress.h"

#include "core/effects/CaptionEditing.h"
#include "core/effects/CaptionLabel.h"
#include "core/effects/MotionPaths.h"
#include "core/effects/PictureEffectEditing.h"
#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/photos/import/ImportJob.h"
#include "core/platform/Notifier.h"
#include "core/platform/ProgramFolder.h"
#include "core/production/AlbumOutput.h"
#include "core/production/InstalledTemplateLinks.h"
#include "core/production/OutputSizeList.h"
#include "core/production/ProductionJob.h"
#include "core/production/AlbumProduction.h"
#include "core/production/TemplatePlayList.h"
#include "core/production/opening/VideoClip.h"
#include "core/templates/RandomIndex.h"
#include "core/project/Project.h"
#include "core/workspace/Startup.h"
#include "core/platform/LibraryMessages.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace album;

namespace {

void printErr(const QString &text) { std::fprintf(stderr, "albumstudio-make: %s\n", text.toLocal8Bit().constData()); }

QStringList absolutePaths(const QStringList &files)
{
    QStringList absolute;
    for (const QString &file : files)
        absolute << QFileInfo(file).absoluteFilePath();
    return absolute;
}

int make(const MakeOptions &options)
{
    for (const QStringList *files : {&options.music, &options.lyrics, &options.karaoke}) {
        for (const QString &file : *files) {
            if (!QFileInfo(file).isFile()) {
                printErr(QStringLiteral("没有找到文件：") + file);
                return 1;
            }
        }
    }
    // The opening video is checked before any work is done.
    QString openingVideo;
    if (!options.openingVideo.isEmpty()) {
        openingVideo = QFileInfo(options.openingVideo).absoluteFilePath();
        try {
            VideoClip check(openingVideo);
        } catch (const VideoClipError &e) {
            printErr(e.text());
            return 1;
        }
    }
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/albumstudio-make-XXXXXX"));
    if (!work.isValid()) {
        printErr(QStringLiteral("无法创建临时文件夹：") + work.errorString());
        return 1;
    }
    QString error;
    if (!LinkInstalledTemplates(ProgramFolder(), work.path(), &error)) {
        printErr(error);
        return 1;
    }
    Project project(options.edition, work.path() + QLatin1Char('/'));
    StderrNotifier notifier;
    if (RunStartup(project, notifier).outcome != StartupOutcome::Ready)
        return 1;

    // Photos, in the given order.
    const RandomIndex random = options.seed ? SeededRandom(*options.seed) : ClockSeededRandom();
    ImportJob import(project, notifier, random);
    TerminalProgress importBar(QStringLiteral("导入相片"));
    import.setProgress([&](int done, int total) { importBar.show(done, total); });
    import.run(absolutePaths(options.photos));
    importBar.finish();
    if (!CheckPhotosPresent(project, notifier))
        return 1;

    // Songs, LRC lyrics and karaoke scripts, each paired with the song of
    // the same position. A file that cannot be read is named and left out.
    if (!options.music.isEmpty()) {
        MusicImportJob music(project, notifier);
        TerminalProgress musicBar(QStringLiteral("导入音乐"));
        music.setProgress([&](int done, int total) { musicBar.show(done, total); });
        music.run(absolutePaths(options.music));
        musicBar.finish();
    }
    if (!options.lyrics.isEmpty()) {
        LyricsImportJob lyrics(project, notifier);
        lyrics.run(absolutePaths(options.lyrics));
    }
    if (!options.karaoke.isEmpty())
        ImportKaraokeScripts(project, absolutePaths(options.karaoke), notifier);

    // Album type, television system, quality, frame size, picture format.
    project.settings.Edit_VCDSVCDDVD_leixing = options.type;
    project.settings.Edit_VCDSVCDDVD_zhishi = options.system;
    project.settings.Edit_huanmian_zhiliang = options.quality;
    project.settings.OpeningVideoPath = openingVideo;
    OutputSizeChoice size;
    size.PrepareSizeDialog(options.type, SizeListForType(options.type));
    size.chooseSize(options.size);
    if (options.type == QLatin1String("XLTP"))
        size.choosePictureFormat(options.format);

    if (options.plan) {
        BuildTemplatePlayList(project);
        std::fputs(PlanReport(project).toUtf8().constData(), stdout);
        return 0;
    }

    // Output path, as given.
    AlbumOutput output;
    if (options.type == QLatin1String("XLTP")) {
        if (!PreparePictureSequenceOutput(options.output, size.pictureFormat(), notifier, &output))
            return 1;
    } else {
        output = VideoAlbumOutput(options.output, QString());
    }

    // Captions and picture effects, added as the editors add them.
    const Table motionPaths = MotionPathTable(QSize(kCaptionPreviewWidth, kCaptionPreviewHeight));
    for (const CaptionInput &caption : options.captions) {
        if (!AddCaption(project.CaptionTable, motionPaths, caption, notifier))
            return 1;
    }
    for (const PictureEffectInput &effect : options.effects) {
        if (!AddPictureEffect(project.PictureEffectTable, effect, notifier))
            return 1;
    }

    AlbumProduction production(project, notifier, size.frameSize(), output, ProgramFolder());
    ProductionJob &job = production.job();
    job.setVideoCodec(options.codec);
    TerminalProgress bar(QStringLiteral("制作相册"));
    ProductionJob::Callbacks callbacks;
    long long firstValue = -1;
    callbacks.overall = [&](long long value, long long maximum) {
        // The second half of the overall bar counts the composed frames.
        if (firstValue < 0)
            firstValue = value;
        bar.show(value - firstValue, maximum - firstValue);
    };
    callbacks.foreignTemplate = [](const QString &movie) { printErr(QStringLiteral("不是本程序的模板：") + movie); };
    job.setCallbacks(callbacks);
    const ProductionOutcome outcome = job.run();
    bar.finish();
    for (const QString &line : job.errorLog().lines())
        printErr(line);
    switch (outcome) {
    case ProductionOutcome::Finished:
        std::fprintf(stderr, "%s\n", (QStringLiteral("相册已完成：") + output.edVideoOut).toLocal8Bit().constData());
        return 0;
    case ProductionOutcome::NothingToConvert:
        printErr(QStringLiteral("Nothing to convert."));
        return 1;
    default:
        return 1;
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // FFmpeg and Qt do not write on our terminal.
    album::RouteLibraryMessages();
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    MakeOptions options;
    QString error;
    if (!ParseMakeOptions(arguments, &options, &error)) {
        printErr(error);
        std::fputs("Try 'albumstudio-make --help'.\n", stderr);
        return 2;
    }
    if (options.help) {
        std::fputs(MakeHelpText().toUtf8().constData(), stdout);
        return 0;
    }
    return make(options);
}
