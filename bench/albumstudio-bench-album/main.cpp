// Makes the reference album (ten 4000 x 3000 photos, a 60 s song, DVD PAL,
// high quality) through albumstudio-make, import included, and the floor:
// ffmpeg encoding one photo scaled to 720 x 576 with the song to the same DVD
// preset for the album's length. Alternating, three runs each; prints both
// medians, frames per second of each, the album's peak memory, and last
// "ratio=R", R = median album time / median floor time.
//
//   albumstudio-bench-album [--photos N] [--song-seconds S] [--runs N]

#include "MeasuredRun.h"
#include "ReferenceAlbum.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int option(const QStringList &arguments, const QString &name, int fallback)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

// The album's frames: its play list's frames + 100, from the make tool's plan.
long long albumFrames(const QString &make, const QStringList &arguments)
{
    QProcess plan;
    plan.start(make, arguments + QStringList{QStringLiteral("--plan")});
    if (!plan.waitForFinished(600000) || plan.exitCode() != 0)
        return 0;
    const QStringList lines = QString::fromUtf8(plan.readAllStandardOutput()).split(QLatin1Char('\n'));
    long long frames = 100;
    int column = -1;
    bool inPlayList = false;
    for (const QString &line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        const int found = cells.indexOf(QStringLiteral("模板swf总帧数"));
        if (found >= 0 && cells.contains(QStringLiteral("解压后的模板地址"))) {
            column = found;
            inPlayList = true;
            continue;
        }
        if (inPlayList && column >= 0 && cells.size() > column)
            frames += cells[column].toLongLong();
    }
    return frames;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int photoCount = option(arguments, QStringLiteral("--photos"), 10);
    const int songSeconds = option(arguments, QStringLiteral("--song-seconds"), 60);
    const int runs = option(arguments, QStringLiteral("--runs"), 3);

    QTemporaryDir work;
    const ReferenceAlbum album = makeReferenceAlbum(work.path(), photoCount, QSize(4000, 3000), songSeconds);
    if (!album.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(album.error));
        return 1;
    }
    const QString make = QCoreApplication::applicationDirPath() + QStringLiteral("/albumstudio-make");
    const QString output = work.filePath(QStringLiteral("album.mpg"));
    QStringList makeArguments{QStringLiteral("--type"),    QStringLiteral("DVD"),           QStringLiteral("--system"),
                              QStringLiteral("PAL"),       QStringLiteral("--quality"),     QStringLiteral("gaoqing_huazhi"),
                              QStringLiteral("--seed"),    QStringLiteral("1"),             QStringLiteral("--music"),
                              album.song,                  QStringLiteral("-o"),            output};
    makeArguments += album.photos;
    const long long frames = albumFrames(make, makeArguments);
    if (frames <= 100) {
        std::fprintf(stderr, "the album plan failed\n");
        return 1;
    }
    const QString seconds = QString::number(frames / 25.0, 'f', 2);
    const QStringList floorArguments{QStringLiteral("-v"),      QStringLiteral("error"), QStringLiteral("-y"),
                                     QStringLiteral("-loop"),   QStringLiteral("1"),     QStringLiteral("-i"),
                                     album.floorPicture,        QStringLiteral("-i"),    album.song,
                                     QStringLiteral("-target"), QStringLiteral("pal-dvd"), QStringLiteral("-t"),
                                     seconds,                   work.filePath(QStringLiteral("floor.mpg"))};

    std::vector<double> albumTimes;
    std::vector<double> floorTimes;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        QFile::remove(output);
        const MeasuredRun a = runMeasured(make, makeArguments);
        if (a.exitCode != 0) {
            std::fprintf(stderr, "albumstudio-make failed (%d)\n", a.exitCode);
            return 1;
        }
        const MeasuredRun b = runMeasured(QStringLiteral("ffmpeg"), floorArguments);
        if (b.exitCode != 0) {
            std::fprintf(stderr, "ffmpeg failed (%d)\n", b.exitCode);
            return 1;
        }
        albumTimes.push_back(a.seconds);
        floorTimes.push_back(b.seconds);
        peak = std::max(peak, a.peakKilobytes);
        std::printf("run %d: album %.2f s (peak %.0f MB), floor %.2f s\n", i + 1, a.seconds, a.peakKilobytes / 1024.0,
                    b.seconds);
        std::fflush(stdout);
    }
    const double albumMedian = median(albumTimes);
    const double floorMedian = median(floorTimes);
    std::printf("album: %d photos of 4000x3000, %d s song, DVD PAL, %lld frames (%s s)\n", photoCount, songSeconds,
                frames, qPrintable(seconds));
    std::printf("album median: %.2f s, %.1f frames/s, peak memory %.0f MB\n", albumMedian, frames / albumMedian,
                peak / 1024.0);
    std::printf("floor median: %.2f s, %.1f frames/s\n", floorMedian, frames / floorMedian);
    std::printf("ratio=%.2f\n", floorMedian > 0 ? albumMedian / floorMedian : 0.0);
    return 0;
}
