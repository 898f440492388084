// Imports a batch of 4000 × 3000 photos into a fresh workspace that holds the
// shipped templates, and prints the photos per second next to the floor:
// libjpeg-turbo decoding each of the same files once at 1/8 scale. The last
// line is "ratio=R", the import time per photo over the floor time per photo.
//
//   albumstudio-bench-import [photos]   (default 60)
#include "core/image/JpegReader.h"
#include "core/image/JpegWriter.h"
#include "core/photos/import/ImportJob.h"
#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/platform/ProgramFolder.h"
#include "core/templates/TemplateLibraryLoader.h"
#include "core/project/Project.h"
#include "core/project/TemplateInstanceCount.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace album;

namespace {

// A photo-like picture: smooth gradients, hard edges and a little noise, so
// the JPEG has a realistic size and entropy.
QImage photoLike(int width, int height, quint32 seed)
{
    QImage picture(width, height, QImage::Format_RGB888);
    QRandomGenerator random(seed);
    std::vector<double> across(width), down(height);
    for (int x = 0; x < width; ++x)
        across[x] = std::sin(x * 0.004 + seed);
    for (int y = 0; y < height; ++y)
        down[y] = std::cos(y * 0.006 + seed * 0.5);
    for (int y = 0; y < height; ++y) {
        uchar *line = picture.scanLine(y);
        for (int x = 0; x < width; ++x, line += 3) {
            const double wave = across[x] * down[y];
            const int edge = ((x / 300 + y / 220 + int(seed)) % 2) * 40;
            const int noise = int(random.bounded(24));
            line[0] = uchar(std::clamp(int(110 + 90 * wave) + edge + noise, 0, 255));
            line[1] = uchar(std::clamp(int(x * 200 / width) + noise, 0, 255));
            line[2] = uchar(std::clamp(int(y * 180 / height) + edge / 2 + noise, 0, 255));
        }
    }
    return picture;
}

bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    bool any = false;
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        EnsureFolder(QFileInfo(target).path());
        QFile::remove(target);
        any = QFile::copy(source, target) || any;
    }
    return any;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;

    QTemporaryDir workspace;
    if (!workspace.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString program = workspace.path() + QStringLiteral("/program/");
    QString installed = ProgramFolder();
    if (!installed.endsWith(QLatin1Char('/')))
        installed += QLatin1Char('/');
    // The shipped templates, copied from the built program folder.
    const bool templates = copyTree(installed + QStringLiteral("smxcwjj/wj_0_or_2/wjj_01"),
                                    program + QStringLiteral("smxcwjj/wj_0_or_2/wjj_01"))
                           && copyTree(installed + QStringLiteral("smxcwjj/wj_0_or_2/wjj_02"),
                                       program + QStringLiteral("smxcwjj/wj_0_or_2/wjj_02"))
                           && copyTree(installed + QStringLiteral("smxcwjj/wj_0_or_1"),
                                       program + QStringLiteral("smxcwjj/wj_0_or_1"));
    if (!templates) {
        std::fprintf(stderr, "no shipped templates beside %s\n", qPrintable(installed));
        return 1;
    }

    // The photos: a few photo-like pictures, each file marked differently,
    // every fourth one portrait.
    std::printf("making %d photos of 4000 x 3000 ...\n", count);
    std::fflush(stdout);
    const QImage landscape[2] = {photoLike(4000, 3000, 1), photoLike(4000, 3000, 2)};
    const QImage portrait = photoLike(3000, 4000, 3);
    QStringList files;
    qint64 bytes = 0;
    for (int i = 0; i < count; ++i) {
        QImage picture = i % 4 == 3 ? portrait : landscape[i % 2];
        QPainter(&picture).fillRect(100 + 37 * i, 200 + 23 * i, 400, 300, QColor::fromHsv((i * 47) % 360, 200, 220));
        const QString path = workspace.path() + QStringLiteral("/photos/photo_%1.jpg").arg(i + 1, 3, 10, QLatin1Char('0'));
        EnsureFolder(QFileInfo(path).path());
        QFile file(path);
        const QByteArray jpeg = EncodeJpeg(picture, 90);
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        bytes += jpeg.size();
        files << path;
    }
    std::printf("average file size: %.2f MB\n", double(bytes) / count / 1e6);

    // The floor: each file decoded once at 1/8 scale (files already cached).
    QElapsedTimer timer;
    timer.start();
    qint64 pixels = 0;
    for (const QString &path : files) {
        JpegReader reader(path);
        pixels += reader.decode(1).sizeInBytes();
    }
    const double floorSeconds = double(timer.nsecsElapsed()) / 1e9;

    Project project(Edition::Lite, program);
    StderrNotifier notifier;
    if (LoadTemplateLibrary(project, notifier) != LibraryLoadOutcome::Loaded || project.TemplateTable.isEmpty()) {
        std::fprintf(stderr, "the shipped templates did not load\n");
        return 1;
    }
    for (const QString &folder : {project.paths().photoThumbnails(), project.paths().instancesRoot()})
        EnsureFolder(folder);

    ImportJob job(project, notifier, SeededRandom(2026));
    timer.restart();
    const int added = job.run(files);
    const double importSeconds = double(timer.nsecsElapsed()) / 1e9;
    if (added != count) {
        std::fprintf(stderr, "only %d of %d photos were imported\n", added, count);
        return 1;
    }
    int instances = TemplateInstanceCount(project.settings);

    const double importPerPhoto = importSeconds / count;
    const double floorPerPhoto = floorSeconds / count;
    std::printf("templates: %lld, instances: %d\n", static_cast<long long>(project.TemplateTable.rowCount()), instances);
    std::printf("import: %.2f photos/s (%.1f ms per photo)\n", 1.0 / importPerPhoto, importPerPhoto * 1e3);
    std::printf("floor (1/8 decode): %.2f photos/s (%.1f ms per photo)\n", 1.0 / floorPerPhoto, floorPerPhoto * 1e3);
    std::printf("ratio=%.2f\n", importPerPhoto / floorPerPhoto);
    return pixels > 0 ? 0 : 1;
}
