// Plays the reference album (ten 4000 x 3000 photos and a 60 s song), with
// the sample lyrics, the sample karaoke script and a caption, through the
// album preview's engine without a screen, on a clock of real time as the
// preview runs without a sound device.
//
// Prints, for the whole album played once:
//  - pictures shown per second and pictures left out (never shown);
//  - the time from opening to the first template picture;
//  - the picture's lag behind the clock (the picture due minus the picture
//    on screen, in ms; 0 when every tick shows the picture due), largest
//    and mean;
//  - the time from a seek to its picture, for seeks before playing (every
//    template played up to there for its hand-over picture) and after (the
//    hand-over pictures kept);
//  - the peak memory of the process while previewing.
//
//   albumstudio-bench-album-preview [--photos N] [--song-seconds S] [--tick-ms T]

#include "BenchFigures.h"
#include "BenchAlbum.h"
#include "ReferenceAlbum.h"

#include "core/effects/CaptionEditing.h"
#include "core/effects/CaptionLabel.h"
#include "core/effects/MotionPaths.h"
#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/music_lyrics/playback/SilentPlaybackClock.h"
#include "core/photos/import/ImportJob.h"
#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/platform/ProgramFolder.h"
#include "core/production/preview/AlbumPreviewEngine.h"
#include "core/project/Project.h"
#include "core/templates/RandomIndex.h"
#include "core/templates/TemplateLibraryLoader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using album::bench::Median;

using namespace album;

namespace {

int option(const QStringList &arguments, const QString &name, int fallback)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

double ms(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

// The process's peak resident memory in MB since the last resetPeakMemory().
double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The reference album imported into a program folder with the shipped
// templates, as the windows import it.
std::unique_ptr<Project> referenceProject(const QString &program, const ReferenceAlbum &material,
                                          Notifier &notifier)
{
    if (!bench::CopyShippedTemplates(program))
        return nullptr;
    auto project = std::make_unique<Project>(Edition::Professional, program);
    if (LoadTemplateLibrary(*project, notifier) != LibraryLoadOutcome::Loaded)
        return nullptr;
    for (const QString &folder : {project->paths().photoThumbnails(), project->paths().instancesRoot()})
        EnsureFolder(folder);
    if (ImportJob(*project, notifier, SeededRandom(1)).run(material.photos) != material.photos.size()
        || MusicImportJob(*project, notifier).run({material.song}) != 1)
        return nullptr;
    const QString samples = ProgramFolder() + QStringLiteral("/yinyuegeci/");
    LyricsImportJob(*project, notifier).run({samples + QStringLiteral("甜蜜蜜.lrc")});
    ImportKaraokeScripts(*project, {samples + QStringLiteral("甜蜜蜜.ksc")}, notifier);
    CaptionInput caption;
    caption.text = QStringLiteral("生日快乐");
    caption.secondEntry = QStringLiteral("05  秒");
    caption.motionEntry = 2;
    AddCaption(project->CaptionTable, MotionPathTable(QSize(kCaptionPreviewWidth, kCaptionPreviewHeight)), caption,
               notifier);
    return project;
}

struct SeekFigures {
    std::vector<double> ms;
    bool allArrived = true;
};

// Seeks to the middle of every template span in `order` and waits for each picture.
SeekFigures seekThrough(AlbumPreviewEngine &engine, const std::vector<int> &order)
{
    SeekFigures figures;
    for (const int span : order) {
        const PreviewSpan &s = engine.timeline().spans()[span];
        const long long frame = s.firstFrame + s.frames / 2;
        QElapsedTimer timer;
        timer.start();
        engine.seek(frame);
        const bool arrived = engine.waitFor(frame, 30000);
        figures.ms.push_back(ms(timer));
        figures.allArrived = figures.allArrived && arrived && engine.take(frame).frame == frame;
    }
    return figures;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const int photoCount = option(arguments, QStringLiteral("--photos"), 10);
    const int songSeconds = option(arguments, QStringLiteral("--song-seconds"), 60);
    const int tickMs = std::max(1, option(arguments, QStringLiteral("--tick-ms"), 5));

    QTemporaryDir workspace;
    StderrNotifier notifier;
    std::printf("making the reference album (%d photos of 4000 x 3000, a %d s song) ...\n", photoCount, songSeconds);
    std::fflush(stdout);
    const ReferenceAlbum material =
        makeReferenceAlbum(workspace.path(), photoCount, QSize(4000, 3000), songSeconds, QSize(960, 540));
    if (!material.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(material.error));
        return 1;
    }
    const std::unique_ptr<Project> project =
        referenceProject(workspace.path() + QStringLiteral("/program/"), material, notifier);
    if (!project) {
        std::fprintf(stderr, "the reference album could not be made\n");
        return 1;
    }

    resetPeakMemory();
    AlbumPreviewEngine engine(*project, project->paths().programFolder());
    QElapsedTimer opening;
    opening.start();
    const QString error = engine.open();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const PreviewTimeline &timeline = engine.timeline();
    const long long total = timeline.totalFrames();
    // The first template picture: the black opening picture comes before it.
    engine.setClock(1);
    const bool firstArrived = engine.waitFor(1, 30000);
    const double firstMs = ms(opening);
    std::printf("album: %lld pictures (%.1f s), %lld spans at %dx%d\n", total, total / 25.0,
                (long long)timeline.spans().size(), engine.frameSize().width(), engine.frameSize().height());
    std::printf("first picture: %.0f ms%s\n", firstMs, firstArrived ? "" : " (did not arrive)");

    // Seeks before playing: forwards through the templates, each one further.
    std::vector<int> forwards;
    for (int span = 0; span < timeline.spans().size(); ++span)
        forwards.push_back(span);
    const SeekFigures cold = seekThrough(engine, forwards);

    // Played once from the start on a clock of real time, started once the
    // first pictures are there as the window starts it.
    engine.seek(0);
    engine.waitFor(2, 30000);
    SilentPlaybackClock clock;
    clock.open(QStringLiteral("album"), total * 1000 / 25);
    clock.play();
    QElapsedTimer playing;
    playing.start();
    const PreviewEngineCounts before = engine.counts();
    long long shown = 0;
    long long onScreen = -1;
    long long largestLag = 0;
    double lagSum = 0;
    long long ticks = 0;
    for (;;) {
        const qint64 position = clock.position();
        const long long due = std::min(position * 25 / 1000, total - 1);
        engine.setClock(due);
        const PreviewPicture picture = engine.take(due);
        if (!picture.isNull()) {
            ++shown;
            onScreen = picture.frame;
        }
        if (onScreen >= 0) {
            const long long lag = (due - onScreen) * 40;
            largestLag = std::max(largestLag, lag);
            lagSum += double(lag);
            ++ticks;
        }
        if (clock.state() != PlaybackState::Playing)
            break;
        QThread::msleep(tickMs);
    }
    const double seconds = ms(playing) / 1000.0;
    const PreviewEngineCounts after = engine.counts();
    std::printf("played: %.1f s, %lld of %lld pictures shown, %.1f pictures per second\n", seconds, shown, total,
                shown / seconds);
    std::printf("left out: %lld (the engine skipped %lld)\n", total - shown, after.dropped - before.dropped);
    std::printf("picture behind the clock: largest %lld ms, mean %.1f ms\n", largestLag,
                ticks ? lagSum / double(ticks) : 0.0);

    // Seeks after playing, backwards and across: the hand-over pictures are kept.
    std::vector<int> across;
    for (int span = int(timeline.spans().size()) - 1; span >= 0; span -= 2)
        across.push_back(span);
    for (int span = 0; span < timeline.spans().size(); span += 3)
        across.push_back(span);
    const SeekFigures warm = seekThrough(engine, across);
    std::printf("seek before playing: median %.0f ms, largest %.0f ms%s\n", Median(cold.ms),
                *std::max_element(cold.ms.begin(), cold.ms.end()), cold.allArrived ? "" : " (some did not arrive)");
    std::printf("seek after playing: median %.0f ms, largest %.0f ms%s\n", Median(warm.ms),
                *std::max_element(warm.ms.begin(), warm.ms.end()), warm.allArrived ? "" : " (some did not arrive)");
    std::printf("peak memory while previewing: %.0f MB\n", peakMemoryMb());
    for (const QString &problem : engine.problems())
        std::printf("problem: %s\n", qPrintable(problem));
    engine.close();
    return 0;
}
