// Makes the reference album (ten 4000 x 3000 photos, a 60 s song) through
// albumstudio-make, import included, and the floor: ffmpeg encoding the first
// photo, scaled smoothly to the album's picture, with the song for the album's
// length.
//
//  - DVD (the default): DVD PAL in high quality; the floor is ffmpeg's own
//    PAL DVD preset on a 720 x 576 still.
//  - MP4 (--type MP4): an MP4 album of --size (default 1920x1080) with --codec
//    h264 or h265; the floor is libx264 / libx265 on a still of that size at
//    the album's preset and CRF, taken from the album's output profile.
//    The album's file size, and its quality: the mean SSIM of its decoded
//    frames against the same album (same seed) made as a BMP picture sequence.
//
// Alternating, three runs each; prints both medians, frames per second of
// each, the album's peak memory, and last "ratio=R", R = median album time /
// median floor time.
//
//   albumstudio-bench-album [--type DVD|MP4] [--size WxH] [--codec h264|h265]
//                           [--quality gaoqing_huazhi|yiban_huazhi]
//                           [--photos N] [--song-seconds S] [--runs N]

#include "BenchFigures.h"
#include "MeasuredRun.h"
#include "ReferenceAlbum.h"

#include "core/production/OutputSizeList.h"
#include "core/production/encoder/OutputProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using album::bench::Median;

namespace {

QString textOption(const QStringList &arguments, const QString &name, const QString &fallback)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : fallback;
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

// Mean SSIM of the album's decoded frames against the picture sequence
// (luma and all planes), the pictures turned into the album's BT.709 YUV 4:2:0
// first. Negative when ffmpeg fails.
struct Similarity {
    double luma = -1;
    double all = -1;
};

Similarity meanSsim(const QString &album, const QString &sequenceFolder, const QString &extension)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-nostats"), QStringLiteral("-i"), album,
                  QStringLiteral("-framerate"), QStringLiteral("25"), QStringLiteral("-start_number"),
                  QStringLiteral("1"), QStringLiteral("-i"),
                  QDir(sequenceFolder).filePath(QStringLiteral("%02d.") + extension), QStringLiteral("-lavfi"),
                  QStringLiteral("[0:v]format=yuv420p[a];"
                                 "[1:v]scale=out_color_matrix=bt709:out_range=tv,format=yuv420p[b];"
                                 "[a][b]ssim"),
                  QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    Similarity result;
    if (!ffmpeg.waitForFinished(1800000) || ffmpeg.exitCode() != 0)
        return result;
    const QString log = QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("SSIM Y:([0-9.]+).*All:([0-9.]+)")).match(log);
    if (m.hasMatch()) {
        result.luma = m.captured(1).toDouble();
        result.all = m.captured(2).toDouble();
    }
    return result;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int photoCount = option(arguments, QStringLiteral("--photos"), 10);
    const int songSeconds = option(arguments, QStringLiteral("--song-seconds"), 60);
    const int runs = option(arguments, QStringLiteral("--runs"), 3);
    const bool mp4 = textOption(arguments, QStringLiteral("--type"), QStringLiteral("DVD")) == QLatin1String("MP4");
    const QSize mp4Size = album::ParseSizeText(textOption(arguments, QStringLiteral("--size"), QStringLiteral("1920x1080")));
    const bool hevc = textOption(arguments, QStringLiteral("--codec"), QStringLiteral("h264")) == QLatin1String("h265");
    const QString quality = textOption(arguments, QStringLiteral("--quality"), QStringLiteral("gaoqing_huazhi"));
    if (mp4 && !album::Mp4SizeList().contains(mp4Size)) {
        std::fprintf(stderr, "--size is not an MP4 album size\n");
        return 1;
    }

    QTemporaryDir work;
    const QSize floorSize = mp4 ? mp4Size : QSize(720, 576);
    const ReferenceAlbum album = makeReferenceAlbum(work.path(), photoCount, QSize(4000, 3000), songSeconds, floorSize);
    if (!album.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(album.error));
        return 1;
    }
    const QString make = QCoreApplication::applicationDirPath() + QStringLiteral("/albumstudio-make");
    const QString output = work.filePath(mp4 ? QStringLiteral("album.mp4") : QStringLiteral("album.mpg"));
    const QString sizeText = QStringLiteral("%1x%2").arg(mp4Size.width()).arg(mp4Size.height());
    const QStringList common{QStringLiteral("--system"), QStringLiteral("PAL"), QStringLiteral("--quality"), quality,
                             QStringLiteral("--seed"),   QStringLiteral("1"),   QStringLiteral("--music"),   album.song};
    QStringList makeArguments = common;
    if (mp4) {
        makeArguments += {QStringLiteral("--type"), QStringLiteral("MP4"), QStringLiteral("--size"), sizeText,
                          QStringLiteral("--codec"), hevc ? QStringLiteral("h265") : QStringLiteral("h264")};
    } else {
        makeArguments += {QStringLiteral("--type"), QStringLiteral("DVD")};
    }
    makeArguments += QStringList{QStringLiteral("-o"), output} + album.photos;
    const long long frames = albumFrames(make, makeArguments);
    if (frames <= 100) {
        std::fprintf(stderr, "the album plan failed\n");
        return 1;
    }
    const QString seconds = QString::number(frames / 25.0, 'f', 2);
    QStringList floorArguments{QStringLiteral("-v"),    QStringLiteral("error"), QStringLiteral("-y"),
                               QStringLiteral("-loop"), QStringLiteral("1"),     QStringLiteral("-i"),
                               album.floorPicture,      QStringLiteral("-i"),    album.song};
    const album::OutputProfile profile = album::mp4Profile(mp4Size, album::TvSystem::PAL,
                                                           quality != QLatin1String("yiban_huazhi"),
                                                           hevc ? album::Mp4Codec::H265 : album::Mp4Codec::H264, {});
    if (mp4) {
        floorArguments += {QStringLiteral("-c:v"),   hevc ? QStringLiteral("libx265") : QStringLiteral("libx264"),
                           QStringLiteral("-preset"), QString::fromLatin1(profile.preset),
                           QStringLiteral("-crf"),    QString::number(profile.crf),
                           QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                           QStringLiteral("-r"),      QStringLiteral("25"),
                           QStringLiteral("-c:a"),    QStringLiteral("aac"),
                           QStringLiteral("-t"),      seconds,
                           work.filePath(QStringLiteral("floor.mp4"))};
    } else {
        floorArguments += {QStringLiteral("-target"), QStringLiteral("pal-dvd"), QStringLiteral("-t"), seconds,
                           work.filePath(QStringLiteral("floor.mpg"))};
    }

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
    const double albumMedian = Median(albumTimes);
    const double floorMedian = Median(floorTimes);
    if (mp4) {
        std::printf("album: %d photos of 4000x3000, %d s song, MP4 %s %s, %s, CRF %d, preset %s, %lld frames (%s s)\n",
                    photoCount, songSeconds, qPrintable(sizeText), hevc ? "H.265" : "H.264", qPrintable(quality),
                    profile.crf, profile.preset, frames, qPrintable(seconds));
    } else {
        std::printf("album: %d photos of 4000x3000, %d s song, DVD PAL, %lld frames (%s s)\n", photoCount, songSeconds,
                    frames, qPrintable(seconds));
    }
    std::printf("album median: %.2f s, %.1f frames/s, peak memory %.0f MB\n", albumMedian, frames / albumMedian,
                peak / 1024.0);
    std::printf("floor median: %.2f s, %.1f frames/s\n", floorMedian, frames / floorMedian);
    const qint64 albumBytes = QFileInfo(output).size();
    const qint64 floorBytes = QFileInfo(work.filePath(mp4 ? QStringLiteral("floor.mp4") : QStringLiteral("floor.mpg"))).size();
    std::printf("file size: album %.2f MB, floor %.2f MB\n", albumBytes / 1e6, floorBytes / 1e6);
    if (mp4) {
        // The same album as pictures: what the MP4 would show without loss.
        const QString sequence = work.filePath(QStringLiteral("pictures"));
        QStringList sequenceArguments = common;
        sequenceArguments += {QStringLiteral("--type"), QStringLiteral("XLTP"), QStringLiteral("--format"),
                              QStringLiteral("BMP"),    QStringLiteral("--size"), sizeText,
                              QStringLiteral("-o"),     sequence};
        sequenceArguments += album.photos;
        const MeasuredRun pictures = runMeasured(make, sequenceArguments);
        const Similarity ssim = pictures.exitCode == 0 ? meanSsim(output, sequence, QStringLiteral("BMP")) : Similarity{};
        QDir(sequence).removeRecursively();
        std::printf("ssim: Y %.4f, all %.4f (decoded album against its BMP pictures)\n", ssim.luma, ssim.all);
    }
    std::printf("ratio=%.2f\n", floorMedian > 0 ? albumMedian / floorMedian : 0.0);
    return 0;
}
