// Prints how long the crop tool takes on a 4000 × 3000 photo: the photo
// fitted into the window's panel when it is selected, and the slot picture
// (1920 × 1080) rendered again from the whole normal part, a quarter of the
// photo and a small part (the decode scale grows as the part shrinks).
#include "core/photos/crop/CropPreview.h"
#include "core/photos/crop/SlotCrop.h"
#include "core/photos/crop/SlotRecrop.h"
#include "core/image/JpegWriter.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace album;

namespace {

double millisecondsPerCall(int rounds, const std::function<void()> &call)
{
    call();  // warm the file cache
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round)
        call();
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

}  // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    QImage picture(4000, 3000, QImage::Format_RGB888);
    {
        QPainter painter(&picture);
        for (int i = 0; i < 40; ++i)
            painter.fillRect(i * 100, 0, 100, 3000, QColor::fromHsv(i * 9, 180, 60 + i * 4));
        painter.fillRect(0, 1500, 4000, 1500, QColor(40, 120, 60, 120));
    }
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    WriteJpeg(picture, photo, 90);

    Project project(Edition::Lite, dir.path() + QStringLiteral("/program/"));
    QStringList row(PhotoCol::Count);
    row[PhotoCol::Location] = photo;
    row[PhotoCol::FileName] = QStringLiteral("photo");
    row[PhotoCol::Width] = QStringLiteral("4000");
    row[PhotoCol::Height] = QStringLiteral("3000");
    row[PhotoCol::InstanceFolder] = QStringLiteral("1");
    row[PhotoCol::SlotPicture] = QStringLiteral("picture_1");
    row[PhotoCol::SlotWidth] = QStringLiteral("1920");
    row[PhotoCol::SlotHeight] = QStringLiteral("1080");
    project.PhotoTable.appendRow(row);

    const int rounds = 5;
    const double preview = millisecondsPerCall(rounds, [&] { PhotoFittedInBox(photo, QSize(690, 490)); });
    std::printf("photo fitted into the 690 x 490 panel: %.1f ms\n", preview);

    StderrNotifier notifier;
    const QRect normal = DefaultCropRect(project, 0);
    const struct {
        const char *name;
        QRect crop;
    } parts[] = {
        {"the normal part", normal},
        {"a quarter of the photo", QRect(0, 0, 2000, 1125)},
        {"a small part (400 x 225)", QRect(1800, 1400, 400, 225)},
    };
    for (const auto &part : parts) {
        const double ms = millisecondsPerCall(rounds, [&] { RecropSlotPicture(project, 0, part.crop, notifier); });
        std::printf("slot picture 1920 x 1080 from %s: %.1f ms\n", part.name, ms);
    }
    return 0;
}
