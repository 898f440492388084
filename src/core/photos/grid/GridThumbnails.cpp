/*
 * Loads a run of grid thumbnails in parallel, one result per requested row and in row order. The
 * paths are built on the calling thread, so the workers touch only the path list and the result
 * vector.
 */
#include "core/photos/grid/GridThumbnails.h"

#include "core/image/BmpFile.h"
#include "core/image/PictureError.h"
#include "core/photos/pictures/GridThumbnail.h"

#include <QFileInfo>

#include <algorithm>
#include <thread>
#include <vector>

namespace album {

namespace {

QImage readThumbnail(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    try {
        return ReadBmp(path);
    } catch (const PictureError &) {
        // PictureError is turned into a null image here because an exception leaving a thread's
        // function would end the program.
        return {};
    }
}

}  // namespace

QVector<QImage> ReadGridThumbnails(const Project &project, int first, int count)
{
    QVector<QImage> pictures(std::max(0, count));
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(GridThumbnailPath(project, first + i + 1));
    // Each worker takes every k-th thumbnail; a few files are not worth a thread.
    constexpr int kPerWorker = 32;
    // 100 thumbnails give 3 workers if there are that many cores; below 64 the calling thread
    // works alone. hardware_concurrency may return 0, hence the inner max.
    const int workers =
        std::clamp(count / kPerWorker, 1, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
    auto work = [&pictures, &paths, workers](int worker) {
        for (int i = worker; i < paths.size(); i += workers)
            pictures[i] = readThumbnail(paths[i]);
    };
    {
        std::vector<std::jthread> helpers;
        for (int worker = 1; worker < workers; ++worker)
            helpers.emplace_back(work, worker);
        // The calling thread is worker 0. The jthreads join when `helpers` leaves this block, so
        // the pictures are complete before they are returned.
        work(0);
    }
    return pictures;
}

}  // namespace album
