// Prints how long the photo browser renders one 4000 × 3000 photo at three
// display boxes (what the loading window waits for per photo), and how long
// the template preview takes to prepare a three-photo instance of a shipped
// template and to step one frame of it and of the closing movie at 800 × 450
// (next to the 30 ms pause per frame). Run it from the program folder.
#include "core/photos/browser/BrowserThumbnail.h"
#include "core/image/JpegWriter.h"
#include "core/platform/ProgramFolder.h"
#include "core/templates/LayeredPackage.h"
#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/templates/preview/PreviewTree.h"
#include "core/templates/preview/TemplatePreviewSession.h"
#include "core/project/Project.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

using namespace album;

namespace {

// A photo-like picture: gradients and edges, so the JPEG has work to do.
QImage photoLike(QSize size, int seed)
{
    // Three bytes per pixel, which is the step of the inner loop.
    QImage picture(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        // Fetched anew for each row, because QImage pads rows to a multiple of four bytes and they
        // need not follow each other directly.
        uchar *line = picture.scanLine(y);
        for (int x = 0; x < size.width(); ++x, line += 3) {
            // The wave stays between -1 and 1, so red runs from 20 to 200. Green reaches at most
            // 199 + 40 = 239 and blue 179, so no channel overflows its byte. The seed shifts the
            // wave and makes the pictures differ.
            const double wave = std::sin(x * 0.004 + seed) * std::cos(y * 0.006);
            line[0] = uchar(110 + 90 * wave);
            // The second term adds 40 on every other tile of a 300 x 220 chessboard, which gives
            // the JPEG its hard edges.
            line[1] = uchar(x * 200 / size.width() + ((x / 300 + y / 220) % 2) * 40);
            line[2] = uchar(y * 180 / size.height());
        }
    }
    return picture;
}

// Goes through nanoseconds to keep fractions of a millisecond, which matter for single frame
// steps.
double msSince(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

void browserThumbnails(const QString &folder)
{
    const QString photo = folder + QStringLiteral("/photo.jpg");
    WriteJpeg(photoLike(QSize(4000, 3000), 1), photo, 90);
    RenderBrowserThumbnail(photo, kBrowserOpeningBox);  // warm the file cache
    std::printf("photo browser, one 4000 x 3000 photo:\n");
    for (const QSize box : {kBrowserOpeningBox, BrowserDisplayBox(4), BrowserDisplayBox(20)}) {
        constexpr int rounds = 10;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rounds; ++i)
            RenderBrowserThumbnail(photo, box);
        std::printf("  box %4d x %-4d  %7.1f ms per photo\n", box.width(), box.height(), msSince(timer) / rounds);
    }
}

// Sets up the smallest project the preview session can run on: instance 1 with its movie and three
// slot pictures, the closing movie, and one photo row pointing at that instance. Then it times
// preparing, starting and stepping separately. Returns false after printing the reason if a step
// fails.
bool templatePreview(const QString &folder)
{
    const QString installed = ProgramFolder() + QStringLiteral("smxcwjj/");
    Project project(Edition::Lite, folder + QStringLiteral("/program"));
    try {
        LayeredPackage::UnwrapPackage(installed + QStringLiteral("wj_0_or_2/wjj_01/t16_heng3_collage.rar"),
                                      folder + QStringLiteral("/scratch1"), InstanceMoviePath(project, 1));
        LayeredPackage::UnwrapPackage(installed + QStringLiteral("wj_0_or_1/wj_1.rar"),
                                      folder + QStringLiteral("/scratch2"), ClosingMoviePath(project));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "cannot unwrap the installed templates (run from the program folder): %s\n", error.what());
        return false;
    }
    // Slots count from 1, and the instance number 1 is the same one the movie was unwrapped to.
    for (int k = 1; k <= 3; ++k)
        WriteJpeg(photoLike(QSize(1920, 1080), k), AlbumSlotPicture(project, 1, k), 90);
    // The row gets an empty cell for each column first, so the assignments by column index below
    // stay in range.
    QStringList row;
    for (int c = 0; c < PhotoCol::Count; ++c)
        row << QString();
    row[PhotoCol::InstanceFolder] = QStringLiteral("1");
    row[PhotoCol::TemplatePhotoCount] = QStringLiteral("3");
    project.PhotoTable.appendRow(row);

    // Row 0 is the one just appended. The project must outlive the session.
    TemplatePreviewSession session(project, 0);
    constexpr int rounds = 5;
    QElapsedTimer timer;
    timer.start();
    // The whole preparation is repeated and averaged; play() then starts from the last one.
    for (int i = 0; i < rounds; ++i) {
        if (!session.prepare()) {
            std::fprintf(stderr, "%s\n", qPrintable(session.failure()));
            return false;
        }
    }
    const double prepare = msSince(timer) / rounds;
    timer.restart();
    if (!session.play()) {
        std::fprintf(stderr, "%s\n", qPrintable(session.failure()));
        return false;
    }
    const double play = msSince(timer);

    // The two movies are summed apart, since a mean over both would hide which one is slow.
    double templateMs = 0, closingMs = 0;
    int templateSteps = 0, closingSteps = 0;
    // Steps as fast as the session allows, without the pause between frames, so the figures hold
    // only the work of a step.
    while (session.stepping()) {
        timer.restart();
        const QImage shown = session.tick();
        const double ms = msSince(timer);
        // A tick without a picture is left out of both the time and the count, so it cannot pull
        // the mean down.
        if (shown.isNull())
            continue;
        // Asked after the tick, so it describes the picture that was just timed.
        if (session.lastShown().closing) {
            closingMs += ms;
            ++closingSteps;
        } else {
            templateMs += ms;
            ++templateSteps;
        }
    }
    session.leave();
    std::printf("template preview, three-photo template (slot pictures 1920 x 1080):\n");
    std::printf("  preparing the preview tree   %7.1f ms\n", prepare);
    std::printf("  starting to play             %7.1f ms\n", play);
    // The max keeps the division defined when no frame was counted; the line then shows 0.00 ms
    // and 0 frames.
    std::printf("  template frame step          %7.2f ms  (%d frames, pause %d ms each)\n",
                templateMs / std::max(1, templateSteps), templateSteps, PreviewFrameWait(3, {}));
    std::printf("  closing frame step           %7.2f ms  (%d frames)\n", closingMs / std::max(1, closingSteps),
                closingSteps);
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    browserThumbnails(dir.path());
    // Uses the same temporary folder as the thumbnails; QTemporaryDir removes it when main
    // returns.
    return templatePreview(dir.path()) ? 0 : 1;
}
