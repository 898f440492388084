// How many of the faces in real photos of people the slot pictures keep: for
// every photo of the table of hand-marked faces (marked-faces.tsv) and every
// cut that loses part of it — landscape photos into portrait slots, portrait
// photos into landscape slots and the free-slot crop rules — the share of the
// marked faces wholly inside the part shown, for the cut from the top-left
// corner (photos without faces), a centred cut, the cut round the faces found
// at import and, as the best the placing can do, round the marked faces. The
// "cover" cuts follow a free-slot picture on into a template's cover asset of
// another shape, which the player cuts again (centred without faces).
//
//   albumstudio-bench-faces [ROOT] [TABLE]
//
// ROOT is where the photos' packages are ("/" when installed; a folder they
// were unpacked into with "dpkg -x" otherwise). Photos not found are named
// and left out.
#include "core/image/CropWindow.h"
#include "core/image/PhotoFitting.h"
#include "core/image/faces/FaceFinder.h"
#include "core/render/player/PictureFit.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace album;

namespace {

struct Photo {
    QString name;
    QImage picture;
    QList<QRect> marked;
};

QList<QRect> boxesOf(const QString &text)
{
    QList<QRect> boxes;
    for (const QString &box : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList n = box.split(QLatin1Char(','));
        if (n.size() == 4)
            boxes << QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
    }
    return boxes;
}

QRect scaledBox(const QRect &r, double f, QPoint at)
{
    return QRect(at.x() + qRound(r.x() * f), at.y() + qRound(r.y() * f), qRound(r.width() * f), qRound(r.height() * f));
}

// Photos put side by side at one height, or one above the other at one width.
Photo composed(const QString &name, bool side, int length, const QList<const Photo *> &parts)
{
    QList<QImage> scaled;
    QList<double> factors;
    int total = 0;
    for (const Photo *p : parts) {
        const double f = double(length) / (side ? p->picture.height() : p->picture.width());
        factors << f;
        scaled << p->picture.scaled(p->picture.size() * f, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        total += side ? scaled.last().width() : scaled.last().height();
    }
    Photo group{name, QImage(side ? QSize(total, length) : QSize(length, total), QImage::Format_RGB32), {}};
    QPainter painter(&group.picture);
    int at = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QPoint corner = side ? QPoint(at, 0) : QPoint(0, at);
        painter.drawImage(corner, scaled[i]);
        for (const QRect &face : parts[i]->marked)
            group.marked << scaledBox(face, factors[i], corner);
        at += side ? scaled[i].width() : scaled[i].height();
    }
    return group;
}

int facesInside(const QRect &window, const QList<QRect> &faces)
{
    int n = 0;
    for (const QRect &face : faces)
        n += window.contains(face) ? 1 : 0;
    return n;
}

// The part of the photo that a cover asset of `box` shows of the slot
// picture of `layout`, which shows `shown` (drawn pixels) of the photo:
// the cover's window on the canvas placed round `canvasFaces` (centred
// without), taken back to the photo's pixels.
QRect coverInPhoto(const SlotLayout &layout, QSize photo, const QRect &shown, QSize box,
                   const QList<QRect> &canvasFaces)
{
    const QSize canvas = layout.canvas;
    const double scale = std::max(double(box.width()) / canvas.width(), double(box.height()) / canvas.height());
    const double w = box.width() / scale, h = box.height() / scale;
    QPointF corner((canvas.width() - w) / 2.0, (canvas.height() - h) / 2.0);
    if (!canvasFaces.isEmpty()) {
        const QRect window = ChooseCropWindow(canvas, QSize(int(std::ceil(w - 1e-6)), int(std::ceil(h - 1e-6))),
                                              canvasFaces);
        corner = QPointF(std::clamp<double>(window.x(), 0, canvas.width() - w),
                         std::clamp<double>(window.y(), 0, canvas.height() - h));
    }
    const double fx = double(photo.width()) / layout.drawn.width(), fy = double(photo.height()) / layout.drawn.height();
    const QRectF inPhoto((shown.x() + corner.x()) * fx, (shown.y() + corner.y()) * fy, w * fx, h * fy);
    return inPhoto.toAlignedRect() & QRect(QPoint(0, 0), photo);
}

struct Tally {
    int faces = 0, topLeft = 0, centred = 0, found = 0, marked = 0;
};

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/");
    const QString tablePath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(MARKED_FACES_TABLE);
    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(tablePath));
        return 1;
    }
    const FaceFinder finder;
    if (!finder.ready()) {
        std::fprintf(stderr, "no face cascade installed (opencv-data)\n");
        return 1;
    }

    QList<Photo> photos;
    QHash<QString, qsizetype> byName;
    QTextStream in(&table);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() < 4)
            continue;
        if (cells[1] == QLatin1String("side") || cells[1] == QLatin1String("stack")) {
            QList<const Photo *> parts;
            for (const QString &part : cells[3].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (byName.contains(part))
                    parts << &photos[byName.value(part)];
            }
            if (parts.size() < 2) {
                std::printf("left out: %s (its photos are missing)\n", qPrintable(cells[0]));
                continue;
            }
            Photo group = composed(cells[0], cells[1] == QLatin1String("side"), cells[2].toInt(), parts);
            byName.insert(group.name, photos.size());
            photos << group;
            continue;
        }
        const QString path = root + QLatin1Char('/') + cells[2];
        const QImage picture(path);
        if (picture.isNull()) {
            std::printf("left out: %s (%s of %s not found)\n", qPrintable(cells[0]), qPrintable(path),
                        qPrintable(cells[1]));
            continue;
        }
        byName.insert(cells[0], photos.size());
        photos << Photo{cells[0], picture.convertToFormat(QImage::Format_RGB32), boxesOf(cells[3])};
    }

    const struct {
        const char *what;
        QSize slot;
        FitSettings settings;
    } landscapeCuts[] = {{"slot 540x720", {540, 720}, {}}, {"slot 405x720", {405, 720}, {}},
                         {"full screen", {0, 0}, {}}},
      portraitCuts[] = {{"slot 720x540", {720, 540}, {}}, {"slot 1920x1080", {1920, 1080}, {}},
                        {"enlarged", {0, 0}, {}}};

    std::printf("%-16s %-10s %-15s %5s %5s %8s %8s %6s %6s\n", "photo", "size", "cut", "faces", "found", "top-left",
                "centred", "ours", "marked");
    const struct {
        const char *what;
        QSize box;
    } landscapeCovers[] = {{"cover 1000x1000", {1000, 1000}}, {"cover 1440x960", {1440, 960}}},
      portraitCovers[] = {{"cover 640x1080", {640, 1080}}, {"cover 760x760", {760, 760}}};
    Tally landscapeTally, portraitTally, landscapeCoverTally, portraitCoverTally;
    for (const Photo &photo : photos) {
        const QSize size = photo.picture.size();
        const QList<QRect> found = finder.find(photo.picture, size);
        const bool landscape = size.width() >= size.height();
        Tally &tally = landscape ? landscapeTally : portraitTally;
        for (const auto &cut : landscape ? landscapeCuts : portraitCuts) {
            const SlotLayout layout = LayoutPhotoForSlot(size, cut.slot, cut.settings);
            const QRect topLeft = ShownPartOfPhoto(layout, size, {});
            if (topLeft.size() == size)
                continue;  // nothing is cut
            const QRect centred(QPoint((size.width() - topLeft.width()) / 2, (size.height() - topLeft.height()) / 2),
                                topLeft.size());
            const QRect ours = ShownPartOfPhoto(layout, size, found);
            const QRect best = ShownPartOfPhoto(layout, size, photo.marked);
            const int n = int(photo.marked.size());
            const int t = facesInside(topLeft, photo.marked), c = facesInside(centred, photo.marked);
            const int o = facesInside(ours, photo.marked), b = facesInside(best, photo.marked);
            std::printf("%-16s %4dx%-5d %-15s %5d %5d %8d %8d %6d %6d\n", qPrintable(photo.name), size.width(),
                        size.height(), cut.what, n, int(found.size()), t, c, o, b);
            tally.faces += n;
            tally.topLeft += t;
            tally.centred += c;
            tally.found += o;
            tally.marked += b;
        }
        // Free-slot pictures cut again by a template's cover asset.
        const SlotLayout free = LayoutPhotoForSlot(size, {0, 0});
        for (const auto &cover : landscape ? landscapeCovers : portraitCovers) {
            const auto through = [&](const QList<QRect> &faces) {
                return coverInPhoto(free, size, ShownPartOfDrawn(free, size, faces), cover.box,
                                    FacesOnCanvas(free, size, faces));
            };
            const QRect topLeft = through({});
            const QRect centred(QPoint((size.width() - topLeft.width()) / 2, (size.height() - topLeft.height()) / 2),
                                topLeft.size());
            const int n = int(photo.marked.size());
            const int t = facesInside(topLeft, photo.marked), c = facesInside(centred, photo.marked);
            const int o = facesInside(through(found), photo.marked), b = facesInside(through(photo.marked), photo.marked);
            std::printf("%-16s %4dx%-5d %-15s %5d %5d %8d %8d %6d %6d\n", qPrintable(photo.name), size.width(),
                        size.height(), cover.what, n, int(found.size()), t, c, o, b);
            Tally &coverTally = landscape ? landscapeCoverTally : portraitCoverTally;
            coverTally.faces += n;
            coverTally.topLeft += t;
            coverTally.centred += c;
            coverTally.found += o;
            coverTally.marked += b;
        }
    }
    std::printf("\nshare of marked faces wholly inside the part shown\n");
    std::printf("%-36s %6s %9s %9s %9s %9s\n", "", "faces", "top-left", "centred", "ours", "marked");
    for (const auto &[what, t] : {std::pair{"landscape photos, portrait cuts", landscapeTally},
                                  std::pair{"portrait photos, landscape cuts", portraitTally},
                                  std::pair{"landscape photos, template covers", landscapeCoverTally},
                                  std::pair{"portrait photos, template covers", portraitCoverTally}}) {
        const auto share = [&](int n) { return t.faces > 0 ? 100.0 * n / t.faces : 0.0; };
        std::printf("%-36s %6d %8.0f%% %8.0f%% %8.0f%% %8.0f%%\n", what, t.faces, share(t.topLeft), share(t.centred),
                    share(t.found), share(t.marked));
    }
    return 0;
}
