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
#include "core/workspace/album_project/AlbumAutosave.h"
#include "core/workspace/album_project/AlbumOpening.h"
#include "core/workspace/album_project/ProjectMedia.h"
#include "core/platform/LibraryMessages.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace album;

namespace {

void printErr(const QString &text) { std::fprintf(stderr, "albumstudio-make: %s\n", text.toLocal8Bit().constData()); }

// Relative names are resolved against the current directory, so the project receives paths that do
// not depend on it. The order is kept, because lyrics and scripts are matched to songs by
// position.
QStringList absolutePaths(const QStringList &files)
{
    QStringList absolute;
    for (const QString &file : files)
        absolute << QFileInfo(file).absoluteFilePath();
    return absolute;
}

// Photos, songs, lyrics and scripts of the command line, imported as the
// windows import them.
void importFiles(const MakeOptions &options, Project &project, Notifier &notifier, const RandomIndex &random)
{
    // Photos, in the given order.
    ImportJob import(project, notifier, random);
    // The progress callback holds the bar by reference, so the bar has to live until run() has
    // returned.
    TerminalProgress importBar(QStringLiteral("导入相片"));
    import.setProgress([&](int done, int total) { importBar.show(done, total); });
    import.run(absolutePaths(options.photos));
    importBar.finish();

    // Songs, LRC lyrics and karaoke scripts, each paired with the song of
    // the same position. A file that cannot be read is named and left out.
    if (!options.music.isEmpty()) {
        // Songs go in before lyrics and karaoke scripts, which need the songs to be there to be
        // paired with them.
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
}

// The album of a saved project, opened as the windows open it: its packed
// files are unpacked into the working folder, the others looked for beside
// the project and where they were; those found nowhere are named and left out.
bool openProject(const QString &file, Project &project, Notifier &notifier, const RandomIndex &random)
{
    QString message;
    // An empty result means that the file could not be opened; the reason is then in message, and
    // the project has not been touched yet.
    const std::optional<OpenedProject> opened = OpenProjectFile(file, &message);
    if (!opened) {
        printErr(message);
        return false;
    }
    const ProjectMedia media = FindProjectMedia(*opened, file, ProjectUnpackFolder(project.paths()));
    for (const QString &problem : media.problems)
        printErr(problem);
    if (!media.missing.isEmpty())
        printErr(SkippedMediaMessage(media.missing));
    AlbumOpeningJob job(project, notifier, random);
    TerminalProgress bar(QStringLiteral("打开相册工程"));
    job.setProgress([&](int done, int total) { bar.show(done, total); });
    const bool rebuilt = job.run(opened->document, media.found);
    bar.finish();
    // False here makes the whole run fail, unlike the media problems above, which are only
    // printed.
    return rebuilt;
}

// Does the whole job and returns the exit code of the program: 0 for a finished album or a printed
// plan, 1 for a failure. Cheap checks come first, then the temporary program folder, the project,
// its settings, and last the production.
int make(const MakeOptions &options)
{
    // One missing song, lyrics file or script ends the run before anything is created. Photos are
    // not checked here; CheckPhotosPresent decides after the import whether the album can go on.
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
            // The clip is constructed only to see whether it throws, and is released again at the
            // end of the try block.
            VideoClip check(openingVideo);
        } catch (const VideoClipError &e) {
            printErr(e.text());
            return 1;
        }
    }
    // The folder is deleted with this object, on each return below. It is declared before the
    // project so that it outlives it.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/albumstudio-make-XXXXXX"));
    if (!work.isValid()) {
        printErr(QStringLiteral("无法创建临时文件夹：") + work.errorString());
        return 1;
    }
    QString error;
    // The working folder gets its templates from the installed program folder before the project
    // is created on it and RunStartup runs.
    if (!LinkInstalledTemplates(ProgramFolder(), work.path(), &error)) {
        printErr(error);
        return 1;
    }
    Project project(options.edition, work.path() + QLatin1Char('/'));
    StderrNotifier notifier;
    if (RunStartup(project, notifier).outcome != StartupOutcome::Ready)
        return 1;

    // The seed is optional rather than a plain number, so --seed 0 still counts as given. The same
    // source of random numbers serves both ways of filling the project.
    const RandomIndex random = options.seed ? SeededRandom(*options.seed) : ClockSeededRandom();
    if (!options.project.isEmpty()) {
        if (!openProject(options.project, project, notifier, random))
            return 1;
    } else {
        importFiles(options, project, notifier, random);
    }
    if (!CheckPhotosPresent(project, notifier))
        return 1;

    // Album type, television system, quality, frame size, picture format.
    // A project keeps its own choices unless the command line gives others.
    const bool fromProject = !options.project.isEmpty();
    // The choice made here is used for the size list, the settings and the output below. A project
    // saved as DVD stays DVD even though options.type also has a default, because only typeGiven
    // lets the command line win.
    const QString type = fromProject && !options.typeGiven ? project.settings.Edit_VCDSVCDDVD_leixing : options.type;
    // An empty size list doubles as the test for an unknown type.
    const QList<QSize> sizes = SizeListForType(type);
    if (sizes.isEmpty()) {
        printErr(QStringLiteral("不能制作这种相册：") + type);
        return 1;
    }
    // Sizes depend on the type, so this check has to wait until the type is settled. The default
    // in options.size is never used: without --size the type's own default entry is chosen below.
    if (options.sizeGiven && !sizes.contains(options.size)) {
        printErr(QStringLiteral("--size: %1x%2 is not a size of %3").arg(options.size.width()).arg(options.size.height()).arg(type));
        return 1;
    }
    project.settings.Edit_VCDSVCDDVD_leixing = type;
    // A new album takes the option even when it was not given, which then supplies the default; a
    // saved project changes only on an explicit option. The quality follows the same rule.
    if (!fromProject || options.systemGiven)
        project.settings.Edit_VCDSVCDDVD_zhishi = options.system;
    if (!fromProject || options.qualityGiven)
        project.settings.Edit_huanmian_zhiliang = options.quality;
    if (!fromProject)
        project.settings.OpeningVideoPath = openingVideo;
    OutputSizeChoice size;
    size.PrepareSizeDialog(type, sizes);
    // The dialog state must be prepared with the type and its sizes before a size is chosen from
    // them.
    size.chooseSize(options.sizeGiven ? options.size : sizes[DefaultSizeIndexForType(type, sizes)]);
    if (type == QLatin1String("XLTP"))
        size.choosePictureFormat(options.format);

    // The plan stops here, before an output is prepared or captions and effects are added. It goes
    // to standard output, while progress and messages use standard error, so it can be redirected
    // on its own.
    if (options.plan) {
        BuildTemplatePlayList(project);
        std::fputs(PlanReport(project).toUtf8().constData(), stdout);
        return 0;
    }

    // Output path, as given.
    AlbumOutput output;
    // A picture sequence needs its output prepared, which can fail; for the other types the output
    // is only described here.
    if (type == QLatin1String("XLTP")) {
        if (!PreparePictureSequenceOutput(options.output, size.pictureFormat(), notifier, &output))
            return 1;
    } else {
        output = VideoAlbumOutput(options.output, QString());
    }

    // Captions and picture effects, added as the editors add them.
    const Table motionPaths = MotionPathTable(QSize(kCaptionPreviewWidth, kCaptionPreviewHeight));
    // The first caption that is refused ends the run, so no album is made with some of its
    // captions left out. Effects are handled alike.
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
    // A saved project keeps its own codec unless --codec was given.
    job.setVideoCodec(fromProject && !options.codecGiven ? project.settings.Mp4VideoCodecSetting : options.codec);
    TerminalProgress bar(QStringLiteral("制作相册"));
    ProductionJob::Callbacks callbacks;
    // Negative means that no value has arrived yet. The first value becomes the zero point of the
    // bar: if it is 100 of 200, the bar shows 0 of 100, and a later 150 shows 50 of 100.
    long long firstValue = -1;
    callbacks.overall = [&](long long value, long long maximum) {
        // The second half of the overall bar counts the composed frames.
        if (firstValue < 0)
            firstValue = value;
        bar.show(value - firstValue, maximum - firstValue);
    };
    callbacks.foreignTemplate = [](const QString &movie) { printErr(QStringLiteral("不是本程序的模板：") + movie); };
    // The callbacks refer to bar and firstValue by reference and must be set before run() so that
    // the job can report through them.
    job.setCallbacks(callbacks);
    const ProductionOutcome outcome = job.run();
    bar.finish();
    // The log is printed for each outcome, success included, and only after the bar has ended its
    // line, so the messages do not run into it.
    for (const QString &line : job.errorLog().lines())
        printErr(line);
    switch (outcome) {
    case ProductionOutcome::Finished:
        std::fprintf(stderr, "%s\n", (QStringLiteral("相册已完成：") + output.edVideoOut).toLocal8Bit().constData());
        return 0;
    case ProductionOutcome::NothingToConvert:
        printErr(QStringLiteral("Nothing to convert."));
        return 1;
    // Other outcomes have no message of their own here; the log lines above are what this function
    // prints about them.
    default:
        return 1;
    }
}

}  // namespace

// Sets up the environment, reads the command line and hands over to make(). Exit code 2 means that
// the command line was not understood; 0 and 1 come from the help text or from make().
int main(int argc, char **argv)
{
    // Qt reads the platform when the application object is created, so this has to come first. The
    // offscreen platform needs no display; a value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // FFmpeg and Qt do not write on our terminal.
    album::RouteLibraryMessages();
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    // The first argument is the program name, which ParseMakeOptions does not expect.
    arguments.removeFirst();
    MakeOptions options;
    QString error;
    if (!ParseMakeOptions(arguments, &options, &error)) {
        printErr(error);
        std::fputs("Try 'albumstudio-make --help'.\n", stderr);
        return 2;
    }
    // Help is looked at only after parsing has succeeded, so a command line with an error reports
    // that error instead.
    if (options.help) {
        std::fputs(MakeHelpText().toUtf8().constData(), stdout);
        return 0;
    }
    return make(options);
}
