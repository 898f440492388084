/*
 * Produces benchmark input: synthetic photos and a copy of the installed templates. PhotoLike
 * computes its pixels from the arguments alone, so equal seeds give equal pictures, and
 * WritePhotoLikeFiles draws three base pictures once, then marks, encodes and saves a variant of
 * one for each file. CopyShippedTemplates mirrors three folders through copyTree. The functions
 * share no state and report failure as false or an empty list.
 */
#include "BenchAlbum.h"

#include "core/image/JpegWriter.h"
#include "core/platform/FolderOps.h"
#include "core/platform/ProgramFolder.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace album::bench {

namespace {

bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    bool any = false;
    while (it.hasNext()) {
        const QString source = it.next();
        // `from` carries no trailing slash, so the cut-off rest starts with one: "/a/b/c.png"
        // under "/a/b" leaves "/c.png".
        const QString target = to + source.mid(from.size());
        EnsureFolder(QFileInfo(target).path());
        // QFile::copy refuses to overwrite, so an older target has to go first.
        QFile::remove(target);
        any = QFile::copy(source, target) || any;
    }
    return any;
}

}  // namespace

QImage PhotoLike(int width, int height, quint32 seed)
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
            // A checkerboard of 300 x 220 cells: with seed 1 the first cell adds 40 and its right
            // neighbour, (1 + 0 + 1) % 2, adds 0.
            const int edge = ((x / 300 + y / 220 + int(seed)) % 2) * 40;
            const int noise = int(random.bounded(24));
            // The sum can reach 110 + 90 + 40 + 23 = 263, which would wrap around in a uchar
            // without the clamp.
            line[0] = uchar(std::clamp(int(110 + 90 * wave) + edge + noise, 0, 255));
            line[1] = uchar(std::clamp(int(x * 200 / width) + noise, 0, 255));
            line[2] = uchar(std::clamp(int(y * 180 / height) + edge / 2 + noise, 0, 255));
        }
    }
    return picture;
}

bool CopyShippedTemplates(const QString &program)
{
    QString installed = ProgramFolder();
    if (!installed.endsWith(QLatin1Char('/')))
        installed += QLatin1Char('/');
    bool all = true;
    // copyTree stands before the &&, so the remaining folders are still copied after one has
    // failed.
    for (const char *folder : {"smxcwjj/wj_0_or_2/wjj_01", "smxcwjj/wj_0_or_2/wjj_02", "smxcwjj/wj_0_or_1"})
        all = copyTree(installed + QLatin1String(folder), program + QLatin1String(folder)) && all;
    return all;
}

QStringList WritePhotoLikeFiles(const QString &folder, int count, qint64 *bytes)
{
    const QImage landscape[2] = {PhotoLike(4000, 3000, 1), PhotoLike(4000, 3000, 2)};
    const QImage portrait = PhotoLike(3000, 4000, 3);
    QStringList files;
    EnsureFolder(folder);
    for (int i = 0; i < count; ++i) {
        QImage picture = i % 4 == 3 ? portrait : landscape[i % 2];
        // Painting detaches `picture` from the shared base, which stays unmarked. The temporary
        // painter ends with this statement, before the encoder reads the pixels.
        QPainter(&picture).fillRect(100 + 37 * i, 200 + 23 * i, 400, 300, QColor::fromHsv((i * 47) % 360, 200, 220));
        const QString path = folder + QStringLiteral("/photo_%1.jpg").arg(i + 1, 3, 10, QLatin1Char('0'));
        QFile file(path);
        const QByteArray jpeg = EncodeJpeg(picture, 90);
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
            return {};
        *bytes += jpeg.size();
        files << path;
    }
    return files;
}

}  // namespace album::bench
