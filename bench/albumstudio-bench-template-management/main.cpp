// Opens the template management window on an album of the shipped templates
// and prints how long it takes: to open and show (tile pictures still on their
// way), until every tile picture is rendered, to close while the pictures
// are still being rendered, and to change one instance's template.
//
//   albumstudio-bench-template-management [photos] [rounds]   (default 40, 5)
#include "BenchFigures.h"
#include "app/frame/SkinStyle.h"
#include "app/photos/TemplateManagementDialog.h"
#include "app/photos/TemplateTilePictures.h"

#include "core/photos/import/ImportJob.h"
#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/platform/ProgramFolder.h"
#include "core/production/InstalledTemplateLinks.h"
#include "core/templates/AlbumInstances.h"
#include "core/photos/template_change/InstanceTemplateChange.h"
#include "core/templates/TemplateFit.h"
#include "core/templates/TemplateLibraryLoader.h"
#include "core/templates/TemplateSampleFrame.h"
#include "core/project/Project.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <ctime>
#include <vector>

using album::bench::Median;

using namespace album;

namespace {

// Reads the running timer without stopping it, so one timer can give several figures, as the
// opening rounds below do for the window and then for its tiles.
double ms(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

// CPU time of the calling thread, in milliseconds: on a busy machine the
// wall-clock figures say more about the other programs than about ours.
double threadCpuMs()
{
    // This clock counts the calling thread alone, so work done on other threads does not appear in
    // it. Its absolute value means nothing here; callers subtract two readings. For example, 2 s
    // and 500,000 ns give 2000 + 0.5 = 2000.5 ms.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Has to happen before the QApplication is constructed, because the platform plugin is picked
    // there. A value already set in the environment wins, so the bench can also be run on a real
    // screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applySkin(app);
    // Text that is not a number converts to 0 and is raised to 1, so the default of 40 applies
    // just when the argument is absent.
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 40;
    const int rounds = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;

    // Declared before the project and the windows, so the folder is deleted after they are gone.
    QTemporaryDir workspace;
    const QString program = workspace.path() + QStringLiteral("/program/");
    QString error;
    if (!workspace.isValid() || !LinkInstalledTemplates(ProgramFolder(), program, &error)) {
        std::fprintf(stderr, "cannot prepare the workspace: %s\n", qPrintable(error));
        return 1;
    }
    Project project(Edition::Professional, program);
    StderrNotifier notifier;
    // An empty template table is refused as well: further down the template count is a divisor and
    // the timing samples must not be empty.
    if (LoadTemplateLibrary(project, notifier) != LibraryLoadOutcome::Loaded || project.TemplateTable.isEmpty()) {
        std::fprintf(stderr, "the shipped templates did not load\n");
        return 1;
    }
    for (const QString &folder : {project.paths().photoThumbnails(), project.paths().instancesRoot()})
        EnsureFolder(folder);

    QStringList files;
    for (int i = 0; i < count; ++i) {
        // Every fourth picture is portrait (i = 3, 7, 11 ...), so 40 photos hold 10 portraits and
        // both orientations reach the import.
        const bool portrait = i % 4 == 3;
        QImage picture(portrait ? QSize(900, 1200) : QSize(1200, 900), QImage::Format_RGB32);
        // Steps of 47 degrees give neighbouring photos clearly different hues: i = 8 gives 376 %
        // 360 = 16, and its rectangle gets the opposite hue, 196.
        picture.fill(QColor::fromHsv((i * 47) % 360, 150, 210));
        QPainter(&picture).fillRect(100, 100, 300, 200, QColor::fromHsv((i * 47 + 180) % 360, 200, 120));
        const QString path = workspace.path() + QStringLiteral("/photos/photo_%1.jpg").arg(i + 1, 3, 10, QLatin1Char('0'));
        EnsureFolder(workspace.path() + QStringLiteral("/photos"));
        if (!picture.save(path, "JPG", 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        files << path;
    }
    // The seed is fixed so that runs with the same photo count can be compared.
    if (ImportJob(project, notifier, SeededRandom(2026)).run(files) != count) {
        std::fprintf(stderr, "the import did not add every photo\n");
        return 1;
    }
    const int templates = project.TemplateTable.rowCount();
    const int instances = int(AlbumInstances(project).size());
    std::printf("%d templates, %d photos in %d instances, %d rounds\n", templates, count, instances, rounds);

    // One tile picture after the other on this thread, for comparison.
    std::vector<double> direct, directCpu;
    for (int r = 0; r < templates; ++r) {
        QElapsedTimer timer;
        timer.start();
        // Wall clock and CPU time are taken around the same call; a large gap between them points
        // to waiting or to a busy machine rather than to rendering work.
        const double cpuStart = threadCpuMs();
        const SampleFrame frame = RenderTemplateSampleFrame(project.TemplateTable.cell(r, TemplateCol::Location),
                                                            TemplateManagementDialog::tilePictureSize(),
                                                            workspace.path() + QStringLiteral("/direct"));
        direct.push_back(ms(timer));
        directCpu.push_back(threadCpuMs() - cpuStart);
        // A template that fails is reported and the loop goes on; its time stays among the
        // samples.
        if (frame.picture.isNull())
            std::fprintf(stderr, "template %d: %s\n", r + 1, qPrintable(frame.error));
    }

    std::vector<double> open, allTiles, earlyClose, change;
    for (int round = 0; round < rounds; ++round) {
        {
            // Started before the constructor, so building the window counts as part of opening it.
            // The window is destroyed at the end of this inner block, after both figures are
            // taken, which keeps closing out of them.
            QElapsedTimer timer;
            timer.start();
            TemplateManagementDialog dialog(project, notifier, {});
            dialog.show();
            // One pass over the pending events lets the window handle its show events before the
            // opening time is read.
            QApplication::processEvents();
            open.push_back(ms(timer));
            // The event loop runs in slices of at most 5 ms, so the finished count is looked at
            // again soon after a picture arrives. After 120 s the wait ends and the time reached
            // is recorded.
            while (dialog.tilePictures().finishedCount() < templates && timer.elapsed() < 120000)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            allTiles.push_back(ms(timer));
        }
    }
    // Closing early: the time the window waits for the picture being rendered.
    for (int round = 0; round < rounds; ++round) {
        // Held by pointer so that reset() destroys the window at a chosen moment, with the timer
        // around nothing else. The single event pass before it shows the window without waiting
        // for its tiles.
        auto dialog = std::make_unique<TemplateManagementDialog>(project, notifier, std::function<void()>{});
        dialog->show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        dialog.reset();
        earlyClose.push_back(ms(timer));
    }

    const std::optional<TemplateInstance> first = FindInstance(project, 1);
    // Stays empty when instance 1 does not exist, and then the loop below does not run.
    QList<int> choices = first ? TemplatesForInstance(project, *first) : QList<int>();
    RecordingNotifier quiet;
    for (int round = 0; round < rounds * 2 && !choices.isEmpty(); ++round) {
        // Walks through the choices and starts over at the end: with 3 choices and 10 changes the
        // indexes go 0, 1, 2, 0 and so on.
        const int row = choices[round % choices.size()];
        QElapsedTimer timer;
        timer.start();
        if (!ChangeInstanceTemplate(project, 1, row, quiet)) {
            std::fprintf(stderr, "change failed: %s\n", qPrintable(quiet.messages.join(' ')));
            return 1;
        }
        change.push_back(ms(timer));
    }

    std::printf("open and show (median):          %8.1f ms\n", Median(open));
    std::printf("all %d tile pictures (median):   %8.1f ms  (%.1f ms each)\n", templates, Median(allTiles),
                Median(allTiles) / templates);
    // The slowest figure dereferences max_element, which is valid because at least one template
    // was loaded and each one added a sample.
    std::printf("one tile picture, this thread:   %8.1f ms (median), %.1f ms (slowest); CPU %.1f ms (median)\n",
                Median(direct), *std::max_element(direct.begin(), direct.end()), Median(directCpu));
    std::printf("close while rendering (median):  %8.1f ms\n", Median(earlyClose));
    std::printf("change instance 1 (median):      %8.1f ms\n", Median(change));
    return 0;
}
