// Makes a 10-photo album at 1280 x 720 as DVD PAL and prints its frames per
// second, then the frames per second of the floor: the encoder taking the
// same number of frames of one still picture with the same preset and no
// composition. The last line is "ratio=R", R = production fps / floor fps.
// With --preview the production also makes the production window's picture
// of the frame being encoded (four times a second, 574 x 322), as the
// window does. With --opening SECONDS the album starts with an opening video
// of that length (1280 x 720 AVI with sound, every picture different); the
// frames per second then count its pictures too.

#include "SampleOpening.h"

#include "core/image/BmpFile.h"
#include "core/photos/import/ImportJob.h"
#include "core/platform/Notifier.h"
#include "core/platform/ProgramFolder.h"
#include "core/production/AlbumOutput.h"
#include "core/production/EncodingJob.h"
#include "core/production/InstalledTemplateLinks.h"
#include "core/image/FrameFile.h"
#include "core/production/FramePreview.h"
#include "core/production/ProductionJob.h"
#include "core/render/player/TemplatePlayer.h"
#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/templates/RandomIndex.h"
#include "core/project/Project.h"
#include "core/workspace/Startup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

using namespace album;

namespace {

constexpr int kPhotos = 10;
const QSize kFrame(1280, 720);

QStringList writePhotos(const QString &folder)
{
    QStringList files;
    for (int i = 0; i < kPhotos; ++i) {
        const QSize size = i % 3 == 2 ? QSize(1200, 1600) : QSize(1600, 1200);
        QImage photo(size, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, QColor::fromHsv(i * 36, 200, 240));
        gradient.setColorAt(1, QColor::fromHsv((i * 36 + 120) % 360, 220, 120));
        painter.fillRect(photo.rect(), gradient);
        painter.end();
        const QString path = folder + QStringLiteral("/photo%1.jpg").arg(i + 1, 2, 10, QLatin1Char('0'));
        photo.save(path, "JPEG", 90);
        files << path;
    }
    return files;
}

double floorFramesPerSecond(const QString &folder, long long frames)
{
    QImage still(kFrame, QImage::Format_RGB32);
    still.fill(QColor(90, 120, 160));
    const QString picture = folder + QStringLiteral("/still.bmp");
    WriteBmp(still, picture);
    QStringList pictures;
    for (long long i = 0; i < frames; ++i)
        pictures << picture;
    EncoderLog log;
    EncodingJob job(log, {});
    EncodingSettings settings;
    settings.frameSize = kFrame;
    settings.videoOut = settings.audioOut = folder + QStringLiteral("/floor.mpg");
    QElapsedTimer clock;
    clock.start();
    if (job.run(pictures, {}, settings) != EncodingOutcome::Converted) {
        std::fprintf(stderr, "floor failed: %s\n", job.errorText().toLocal8Bit().constData());
        return 0;
    }
    return frames / (clock.nsecsElapsed() / 1e9);
}

// Per-frame costs of the parts of composition, on the first instance's movie.
void printBreakdown(const Project &project, const QString &folder)
{
    TemplatePlayer player(kFrame);
    if (!player.Movie(InstanceMoviePath(project, 1)))
        return;
    const int frames = player.TotalFrames();
    QElapsedTimer clock;
    clock.start();
    QImage last;
    for (int f = 0; f < frames; ++f)
        last = player.FrameNum(f);
    const double render = clock.nsecsElapsed() / 1e6 / frames;
    const QString file = folder + QStringLiteral("/breakdown.bmp");
    FrameFileWriter writer;
    clock.restart();
    for (int f = 0; f < frames; ++f)
        writer.write(last, file);
    const double write = clock.nsecsElapsed() / 1e6 / frames;
    clock.restart();
    for (int f = 0; f < frames; ++f)
        last.load(file);
    const double read = clock.nsecsElapsed() / 1e6 / frames;
    // Production hands the frame to the encoder in memory; the floor reads
    // its still picture from the file every frame.
    std::printf("per frame: movie render %.2f ms, frame file write %.2f ms (beside the encoder), "
                "frame file read %.2f ms (floor only)\n",
                render, write, read);
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir work;
    QString error;
    if (!work.isValid() || !LinkInstalledTemplates(ProgramFolder(), work.path(), &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    Project project(Edition::Professional, work.path() + QLatin1Char('/'));
    StderrNotifier notifier;
    if (RunStartup(project, notifier).outcome != StartupOutcome::Ready)
        return 1;
    ImportJob import(project, notifier, SeededRandom(7));
    if (import.run(writePhotos(work.path())) != kPhotos) {
        std::fprintf(stderr, "import failed\n");
        return 1;
    }

    const QStringList arguments = QCoreApplication::arguments();
    const int openingIndex = int(arguments.indexOf(QStringLiteral("--opening")));
    if (openingIndex >= 0) {
        const int openingSeconds = arguments.value(openingIndex + 1).toInt();
        project.settings.OpeningVideoPath = WriteSampleOpening(work.path(), openingSeconds);
        if (openingSeconds <= 0 || project.settings.OpeningVideoPath.isEmpty()) {
            std::fprintf(stderr, "--opening needs a number of seconds\n");
            return 1;
        }
    }

    const AlbumOutput output = VideoAlbumOutput(work.path() + QStringLiteral("/album"), QStringLiteral(".mpg"));
    ProductionJob job(project, notifier, kFrame, output);
    const bool withPreview = QCoreApplication::arguments().contains(QStringLiteral("--preview"));
    FramePreview preview(QSize(574, 322), 250);
    QElapsedTimer clock;
    double openingSeconds = 0;  // until the first composed frame after the opening video
    {
        ProductionJob::Callbacks callbacks;
        callbacks.frame = [&](const QImage &frame, long long number) {
            if (withPreview)
                preview.offer(frame);
            if (openingSeconds == 0 && job.openingFrames() > 0 && number > job.openingFrames())
                openingSeconds = clock.nsecsElapsed() / 1e9;
        };
        job.setCallbacks(callbacks);
    }
    clock.start();
    const ProductionOutcome outcome = job.run();
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (outcome != ProductionOutcome::Finished) {
        std::fprintf(stderr, "production failed\n");
        return 1;
    }
    const long long frames = job.pictureCount();
    const double production = frames / seconds;
    std::printf("photos=%d instances=%s frames=%lld size=%dx%d DVD PAL\n", kPhotos,
                qPrintable(project.settings.Edit_mobanleijia_sum), frames, kFrame.width(), kFrame.height());
    if (job.openingFrames() > 0)
        std::printf("opening video: %lld frames (1280x720 AVI with sound) included; start step and opening "
                    "%.2f s, %.1f frames/s; the rest %.1f frames/s\n",
                    job.openingFrames(), openingSeconds, (job.openingFrames() + 1) / openingSeconds,
                    (frames - job.openingFrames() - 1) / (seconds - openingSeconds));
    std::printf("production: %.2f s, %.1f frames/s\n", seconds, production);
    if (withPreview)
        std::printf("preview pictures made: %d\n", preview.pictures());
    printBreakdown(project, work.path());

    // "停止制作" during the album: from the stop to the end of the job (the
    // conversion closed, the work files gone), as the production window sees it.
    project.settings.OpeningVideoPath.clear();
    {
        ProductionJob stopped(project, notifier, kFrame, VideoAlbumOutput(work.path() + QStringLiteral("/stopped"), QStringLiteral(".mpg")));
        QElapsedTimer sinceStop;
        ProductionJob::Callbacks callbacks;
        callbacks.frame = [&](const QImage &, long long number) {
            if (number == 200 && !sinceStop.isValid()) {
                sinceStop.start();
                stopped.stop();
            }
        };
        stopped.setCallbacks(callbacks);
        if (stopped.run() == ProductionOutcome::Stopped && sinceStop.isValid())
            std::printf("stop at frame 200 answered in %.0f ms\n", sinceStop.nsecsElapsed() / 1e6);
    }
    const double floor = floorFramesPerSecond(work.path(), frames);
    std::printf("floor (encoder, one still picture): %.1f frames/s\n", floor);
    std::printf("ratio=%.3f\n", floor > 0 ? production / floor : 0.0);
    return 0;
}
