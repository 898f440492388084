// Imports a batch of 4000 × 3000 photos into a fresh workspace that holds the
// shipped templates, and prints the photos per second next to the floor:
// libjpeg-turbo decoding each of the same files once at 1/8 scale, the same
// import without searching faces (no face cascade), and the face search alone
// on the pictures import decodes. The line "ratio=R" gives the import time
// per photo over the floor time per photo. Then a line per other photo
// format (PNG, WebP, HEIC) of 12-megapixel photos: the import time per photo
// and a full decode of the file alone.
//
//   albumstudio-bench-import [photos] [photos of each other format]   (default 60 and 8)
#include "BenchAlbum.h"
#include "FormatFigures.h"

#include "core/image/JpegReader.h"
#include "core/image/JpegWriter.h"
#include "core/image/faces/FaceFinder.h"
#include "core/photos/pictures/DecodedPhoto.h"
#include "core/photos/pictures/SlotPicture.h"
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
    if (!bench::CopyShippedTemplates(program)) {
        std::fprintf(stderr, "no shipped templates beside %s\n", qPrintable(ProgramFolder()));
        return 1;
    }

    // The photos: a few photo-like pictures, each file marked differently,
    // every fourth one portrait.
    std::printf("making %d photos of 4000 x 3000 ...\n", count);
    std::fflush(stdout);
    qint64 bytes = 0;
    const QStringList files = bench::WritePhotoLikeFiles(workspace.path() + QStringLiteral("/photos"), count, &bytes);
    if (files.isEmpty()) {
        std::fprintf(stderr, "cannot write the photos\n");
        return 1;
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

    if (InstalledFaceCascade().isEmpty())
        std::printf("no face cascade installed (opencv-data): faces are not searched\n");
    ImportJob job(project, notifier, SeededRandom(2026));
    timer.restart();
    const int added = job.run(files);
    const double importSeconds = double(timer.nsecsElapsed()) / 1e9;
    if (added != count) {
        std::fprintf(stderr, "only %d of %d photos were imported\n", added, count);
        return 1;
    }
    int instances = TemplateInstanceCount(project.settings);

    // The face search alone, on the pictures import decodes of each photo.
    const FaceFinder finder;
    double searchSeconds = 0;
    for (int r = 0; r < project.PhotoTable.rowCount(); ++r) {
        const QStringList row = project.PhotoTable.row(r);
        const DecodedPhoto photo = DecodePhotoForImport(project, row);
        timer.restart();
        const QList<QRect> faces = finder.find(photo.picture(), QSize(row[PhotoCol::Width].toInt(), row[PhotoCol::Height].toInt()));
        searchSeconds += double(timer.nsecsElapsed()) / 1e9;
        pixels += faces.size();
    }

    // The same photos again in a fresh workspace, without a face search.
    const QString plainProgram = workspace.path() + QStringLiteral("/plain/");
    bench::CopyShippedTemplates(plainProgram);
    Project plain(Edition::Lite, plainProgram);
    if (LoadTemplateLibrary(plain, notifier) != LibraryLoadOutcome::Loaded)
        return 1;
    for (const QString &folder : {plain.paths().photoThumbnails(), plain.paths().instancesRoot()})
        EnsureFolder(folder);
    ImportJob plainJob(plain, notifier, SeededRandom(2026));
    plainJob.setFaceCascade(QString());
    timer.restart();
    if (plainJob.run(files) != count)
        return 1;
    const double plainSeconds = double(timer.nsecsElapsed()) / 1e9;

    const double importPerPhoto = importSeconds / count;
    const double floorPerPhoto = floorSeconds / count;
    std::printf("templates: %lld, instances: %d\n", static_cast<long long>(project.TemplateTable.rowCount()), instances);
    std::printf("import: %.2f photos/s (%.1f ms per photo)\n", 1.0 / importPerPhoto, importPerPhoto * 1e3);
    std::printf("import without faces: %.1f ms per photo\n", plainSeconds / count * 1e3);
    std::printf("face search: %.1f ms per photo (%s)\n", searchSeconds / count * 1e3,
                finder.ready() ? "on the decoded picture" : "no cascade");
    std::printf("floor (1/8 decode): %.2f photos/s (%.1f ms per photo)\n", 1.0 / floorPerPhoto, floorPerPhoto * 1e3);
    std::printf("ratio=%.2f\n", importPerPhoto / floorPerPhoto);
    std::fflush(stdout);

    const int formatCount = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 8;
    if (!bench::PrintFormatFigures(formatCount)) {
        std::fprintf(stderr, "the photos of the other formats could not be written or imported\n");
        return 1;
    }
    return pixels > 0 ? 0 : 1;
}
