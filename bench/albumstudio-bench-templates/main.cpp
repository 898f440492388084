// Renders every installed template, frame by frame, at 1280 x 720 (the
// production bench's frame size) with slot pictures as the import writes them
// for camera photos (4:3 landscape, 3:4 portrait) under the default crop
// settings, and prints the movie render cost per frame of each template and
// their average, each template weighing the same. Run it from the program
// folder (it reads the packed templates there).
//
//   albumstudio-bench-templates [--size WxH] [NAME_PART]

#include "core/image/JpegWriter.h"
#include "core/image/PhotoFitting.h"
#include "core/platform/ProgramFolder.h"
#include "core/render/player/TemplatePlayer.h"
#include "core/templates/BarList.h"
#include "core/templates/IniText.h"
#include "core/templates/IniTextDecoding.h"
#include "core/templates/PackagePayload.h"
#include "core/templates/SampleSlotPicture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace album;

namespace {

// Zero frames marks a movie that could not be played; main stops on it before using the time.
struct Figure {
    QString name;
    int frames = 0;
    double msPerFrame = 0;
};

// Creates the parent folder first, which main relies on after deleting the instance folder. True
// means the whole array was written; an empty array also counts as written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The slot pictures of one template as the import writes them.
void writeSlotPictures(const QByteArray &parameters, const QString &instance)
{
    const IniText ini = IniText::parse(DecodeIniBytes(parameters));
    const QString section = QStringLiteral("1");
    // The three lists run in parallel, one entry per slot, and the kinds decide how many slots
    // there are. Where a size list is shorter, value(k) hands SlotSide an empty string instead of
    // reading past the end.
    const QStringList widths = SplitBarList(ini.value(section, QStringLiteral("xpkd")));
    const QStringList heights = SplitBarList(ini.value(section, QStringLiteral("xpgd")));
    const QStringList kinds = SplitBarList(ini.value(section, QStringLiteral("szhz")));
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        // A "shuheng" slot alternates by position: index 0 gets a landscape photo, index 1 a
        // portrait one. Kinds other than "shu" and "shuheng" get landscape.
        const bool portrait = kinds[k] == QLatin1String("shu") || (kinds[k] == QLatin1String("shuheng") && k % 2 == 1);
        const QSize photo = portrait ? QSize(3000, 4000) : QSize(4000, 3000);
        const SlotLayout layout =
            LayoutPhotoForSlot(photo, QSize(SlotSide(widths.value(k)), SlotSide(heights.value(k))));
        // File numbers start at 1, so index 0 becomes picture_1.rar, which holds JPEG data despite
        // its ending. The folder must exist by now; writing the movie has created it.
        WriteJpeg(SampleSlotPicture(int(k) + 1, layout.canvas),
                  instance + QStringLiteral("picture_%1.rar").arg(k + 1), kSlotPictureJpegQuality);
    }
}

// Renders every frame of `movie`, holding each frame as production does. No
// frames in the figure when the movie cannot be played.
Figure measure(const QString &name, const QString &movie, QSize frameSize)
{
    Figure figure{name};
    TemplatePlayer player(frameSize);
    if (!player.Movie(movie) || !player.poll())
        return figure;
    figure.frames = player.TotalFrames();
    // Asks for the first frame before the clock starts, so the cost of the first request stays out
    // of the average.
    player.FrameNum(0);
    QElapsedTimer clock;
    clock.start();
    // QImage shares its pixels, so this keeps the previous frame referenced while the next one is
    // rendered; any copy that forces on the player is part of the measured time.
    QImage held;
    for (int f = 0; f < figure.frames; ++f)
        held = player.FrameNum(f);
    // Nanoseconds to milliseconds, then per frame: 250,000,000 ns over 100 frames is 2.5 ms.
    figure.msPerFrame = clock.nsecsElapsed() / 1e6 / figure.frames;
    return figure;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QSize frameSize(1280, 720);
    const qsizetype sizeAt = args.indexOf(QStringLiteral("--size"));
    if (sizeAt >= 0 && sizeAt + 1 < args.size()) {
        const QStringList parts = args[sizeAt + 1].split(QLatin1Char('x'));
        frameSize = QSize(parts.value(0).toInt(), parts.value(1).toInt());
        // Removes the option and its value, so the name part is the first remaining argument
        // whether it came before or after the size.
        args.remove(sizeAt, 2);
    }
    // Empty when no argument is left, which turns the name filter off.
    const QString only = args.value(0);

    const QString base = ProgramFolder() + QStringLiteral("smxcwjj/wj_0_or_2/");
    // This folder's listing drives the run; the parameters are read below from wjj_02 under the
    // same file name.
    const QStringList names = QDir(base + QStringLiteral("wjj_01")).entryList({QStringLiteral("*.rar")}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "no templates below %s\n", qPrintable(base));
        return 1;
    }
    QTemporaryDir work;
    const QString instance = work.path() + QStringLiteral("/tp_wjj/tp_wjj/tp_wjj_1/");
    const QString movie = instance + QStringLiteral("w_j_1.rar");
    // Picture 0 is written once, outside the instance folder, so it survives the clearing between
    // templates. Slot pictures count from 1.
    const QImage handOver = SampleSlotPicture(0, frameSize);
    QDir().mkpath(work.path() + QStringLiteral("/tp_wjj/pic"));
    WriteJpeg(handOver, work.path() + QStringLiteral("/tp_wjj/pic/picture_0.rar"), kDefaultJpegQuality);

    std::vector<Figure> figures;
    for (const QString &file : names) {
        const QString name = QFileInfo(file).completeBaseName();
        if (!only.isEmpty() && !name.contains(only))
            continue;
        // All templates are unpacked to the same paths. Without clearing, a template with 3 slots
        // after one with 5 would still find picture_4 and picture_5.
        QDir(instance).removeRecursively();
        if (!writeBytes(movie, ReadPackagePayload(base + QStringLiteral("wjj_01/") + file)))
            return 1;
        // Comes after the movie, whose writing recreates the folder, and before measuring, so the
        // pictures are in place when the movie is played.
        writeSlotPictures(ReadPackagePayload(base + QStringLiteral("wjj_02/") + file), instance);
        const Figure figure = measure(name, movie, frameSize);
        if (figure.frames == 0) {
            std::fprintf(stderr, "%s: cannot be played\n", qPrintable(name));
            return 1;
        }
        std::printf("%-28s %4d frames  %6.2f ms per frame\n", qPrintable(name), figure.frames, figure.msPerFrame);
        // Shows each result at once even when the output goes to a pipe or a file.
        std::fflush(stdout);
        figures.push_back(figure);
    }
    // Reached when the name part matches no template; it also keeps the average and the lowest and
    // highest below from working on an empty list.
    if (figures.empty())
        return 1;
    double sum = 0;
    // Averages the per-frame figures, not the total time: 2 ms over 100 frames and 4 ms over 300
    // frames give 3 ms, not 3.5.
    for (const Figure &figure : figures)
        sum += figure.msPerFrame;
    // Yields iterators into figures, so the names can be printed with the times. With a single
    // template both point to the same entry.
    const auto [low, high] = std::minmax_element(figures.begin(), figures.end(),
                                                 [](const Figure &a, const Figure &b) { return a.msPerFrame < b.msPerFrame; });
    std::printf("templates=%zu size=%dx%d\n", figures.size(), frameSize.width(), frameSize.height());
    std::printf("movie render per frame: average %.2f ms, lowest %.2f ms (%s), highest %.2f ms (%s)\n",
                sum / figures.size(), low->msPerFrame, qPrintable(low->name), high->msPerFrame, qPrintable(high->name));
    return 0;
}
