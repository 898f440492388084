// Prints how long ShellThumbnail takes on 4000 × 3000 photos at grid-thumbnail
// size (150 × 150) and slot size (1920 × 1080), next to the floor: the same
// file decoded once by libjpeg-turbo at the DCT scale the rendering needs.
#include "core/image/ExifOrientation.h"
#include "core/image/JpegReader.h"
#include "core/image/JpegWriter.h"
#include "core/image/ShellThumbnail.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using namespace album;

namespace {

// A photo-like picture: smooth gradients, some edges and a little noise, so
// the JPEG has a realistic size and entropy.
QImage photoLike(int width, int height, quint32 seed)
{
    QImage picture(width, height, QImage::Format_RGB888);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        uchar *line = picture.scanLine(y);
        for (int x = 0; x < width; ++x, line += 3) {
            const double wave = std::sin(x * 0.004 + seed) * std::cos(y * 0.006);
            const int edge = ((x / 300 + y / 220) % 2) * 40;
            const int noise = int(random.bounded(24));
            line[0] = uchar(std::clamp(int(110 + 90 * wave) + edge + noise, 0, 255));
            line[1] = uchar(std::clamp(int(x * 200 / width) + noise, 0, 255));
            line[2] = uchar(std::clamp(int(y * 180 / height) + edge / 2 + noise, 0, 255));
        }
    }
    return picture;
}

struct Photo {
    QString path;
    bool turned = false;  // shown portrait: it is asked for at the turned size
};

double millisecondsPerCall(const std::vector<Photo> &photos, int rounds, const std::function<void(const Photo &)> &call)
{
    for (const Photo &photo : photos)
        call(photo);  // warm the file cache
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round)
        for (const Photo &photo : photos)
            call(photo);
    return double(timer.nsecsElapsed()) / 1e6 / double(rounds * photos.size());
}

}  // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    std::vector<Photo> photos;
    for (int i = 0; i < 3; ++i) {
        const QString path = dir.filePath(QStringLiteral("photo_%1.jpg").arg(i));
        QByteArray bytes = EncodeJpeg(photoLike(4000, 3000, quint32(i + 1)), 90);
        if (i == 2) {
            // The third photo is tagged as turned a quarter, as cameras do.
            const QByteArray payload = MakeExifOrientationApp1(6, true);
            const int length = int(payload.size()) + 2;
            bytes.insert(2, QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + payload);
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        photos.push_back({path, i == 2});
        std::printf("photo %d: 4000 x 3000, %.1f MB%s\n", i + 1, bytes.size() / 1e6, i == 2 ? ", Exif orientation 6" : "");
    }

    const int rounds = 5;
    const struct {
        const char *name;
        QSize size;
    } targets[] = {{"grid thumbnail 150 x 150", {150, 150}}, {"slot picture 1920 x 1080", {1920, 1080}}};
    for (const auto &target : targets) {
        const int eighths = ChooseDctScale(QSize(4000, 3000), target.size);
        const double rendering = millisecondsPerCall(photos, rounds, [&](const Photo &photo) {
            const QSize size = photo.turned ? target.size.transposed() : target.size;
            ShellThumbnail(photo.path, size.width(), size.height());
        });
        const double floor = millisecondsPerCall(photos, rounds, [&](const Photo &photo) {
            JpegReader(photo.path).decode(eighths);
        });
        std::printf("%s: ShellThumbnail %.1f ms, floor (decode at %d/8) %.1f ms, overhead %.1f ms (%.0f%%)\n",
                    target.name, rendering, eighths, floor, rendering - floor, (rendering - floor) / floor * 100);
    }
    const double full = millisecondsPerCall(photos, 2, [](const Photo &photo) { JpegReader(photo.path).decode(8); });
    std::printf("for comparison, a full-size decode: %.1f ms\n", full);
    return 0;
}
