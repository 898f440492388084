// Prints how long the photo grid takes to arrange 500 photos (reading every
// grid thumbnail and laying out the cells), in wall-clock and in processor
// time (the first grows when other jobs share the machine), how long
// scrolling and hovering take once arranged, and how long one exchange by
// dragging takes. Runs on Qt's offscreen platform unless another one is
// asked for.
#include "BenchFigures.h"
#include "app/frame/SkinStyle.h"
#include "app/photos/PhotoGrid.h"
#include "app/photos/PhotoGridContent.h"
#include "core/project/PhotoList.h"
#include "core/photos/grid/GridThumbnails.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/platform/FolderOps.h"
#include "core/project/Project.h"
#include "core/project/TemplateInstanceCount.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using album::bench::Median;

using namespace album;

namespace {

constexpr int kPhotos = 500;
constexpr int kRounds = 5;

// A thumbnail as the import writes it: a 150-pixel picture in a white frame.
QImage thumbnail(int i)
{
    QImage picture(150, 112 + (i % 3) * 19, QImage::Format_RGB888);
    picture.fill(QColor::fromHsv((i * 37) % 360, 150, 200));
    QPainter p(&picture);
    p.drawText(picture.rect(), Qt::AlignCenter, QString::number(i + 1));
    p.end();
    return FrameThumbnail(picture);
}

void fillAlbum(Project &project)
{
    EnsureFolder(project.paths().photoThumbnails());
    for (int i = 0; i < kPhotos; ++i) {
        QStringList row(PhotoCol::Count);
        row[PhotoCol::Number] = QString::number(i + 1);
        row[PhotoCol::Location] = QStringLiteral("/photos/photo%1.jpg").arg(i + 1);
        row[PhotoCol::FileName] = QStringLiteral("photo%1").arg(i + 1);
        row[PhotoCol::Type] = QStringLiteral(".jpg");
        row[PhotoCol::Width] = QStringLiteral("4000");
        row[PhotoCol::Height] = QStringLiteral("3000");
        row[PhotoCol::Orientation] = QStringLiteral("heng_zhao");
        row[PhotoCol::InstanceFolder] = QString::number(i + 1);
        row[PhotoCol::TemplatePhotoCount] = QStringLiteral("1");
        row[PhotoCol::SlotPicture] = QStringLiteral("picture_1");
        project.PhotoTable.appendRow(row);
        thumbnail(i).save(GridThumbnailPath(project, i + 1), "BMP");
    }
    SetTemplateInstanceCount(project.settings, kPhotos);
    RebuildPhotoList(project);
}

// Processor time used by all threads of this process so far.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// How many jobs the machine ran at once lately: wall-clock figures grow with it.
double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : 0;
}

void move(QWidget *widget, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void button(QWidget *widget, QEvent::Type type, QPoint pos)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applySkin(app);

    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    Project project(Edition::Lite, folder.path());
    fillAlbum(project);

    PhotoGrid grid(project, nullptr);
    grid.resize(880, 528);
    grid.show();
    QCoreApplication::processEvents();

    // Arranging: every thumbnail read, every cell laid out.
    std::vector<double> arranging;
    std::vector<double> arrangingCpu;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        const double cpu = processCpuMs();
        timer.start();
        grid.reload();
        arranging.push_back(double(timer.nsecsElapsed()) / 1e6);
        arrangingCpu.push_back(processCpuMs() - cpu);
    }
    // Of that, reading the thumbnails alone, and turning them into pixmaps.
    std::vector<double> reading;
    std::vector<double> converting;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const QVector<QImage> pictures = ReadGridThumbnails(project, 0, kPhotos);
        reading.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        for (const QImage &picture : pictures)
            QPixmap::fromImage(picture);
        converting.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // Drawing one screenful of cells.
    std::vector<double> painting;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        grid.content()->repaint();
        painting.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // Scrolling by the wheel through the whole album and back, and hovering every cell.
    const int reads = grid.thumbnailReads();
    QElapsedTimer scrolling;
    scrolling.start();
    int steps = 0;
    for (int top = 0; top >= -grid.scrollGeometry().range; top -= 200, ++steps) {
        grid.scrollContentTo(top);
        grid.content()->repaint();
    }
    const double scrollMs = double(scrolling.nsecsElapsed()) / 1e6 / std::max(1, steps);
    grid.scrollContentTo(0);
    QElapsedTimer hovering;
    hovering.start();
    for (int i = 0; i < grid.cellCount(); ++i)
        move(grid.content(), grid.cellRect(i).center());
    const double hoverUs = double(hovering.nsecsElapsed()) / 1e3 / grid.cellCount();
    // One exchange by dragging cell 0 onto cell 1 (tables and renamed files).
    QElapsedTimer exchanging;
    exchanging.start();
    const QPoint start = grid.cellRect(0).center();
    button(grid.content(), QEvent::MouseButtonPress, start);
    move(grid.content(), start + QPoint(200, 0), Qt::LeftButton);
    button(grid.content(), QEvent::MouseButtonRelease, start + QPoint(200, 0));
    const double exchangeMs = double(exchanging.nsecsElapsed()) / 1e6;
    const bool exchanged = project.PhotoList.cell(0, PhotoListCol::FileName) == QLatin1String("photo2");

    std::printf("photo grid, %d photos in an 880 x 528 viewport (%d columns, content %d high)\n", kPhotos,
                grid.arrangement().columns, grid.arrangement().content.height());
    std::printf("  arranging (reading %d thumbnails, laying out): %.1f ms (median of %d)\n", kPhotos,
                Median(arranging), kRounds);
    std::printf("    processor time of all its threads:           %.1f ms (the machine ran %.1f jobs at once)\n",
                Median(arrangingCpu), loadAverage());
    std::printf("    of which reading the thumbnails:             %.1f ms\n", Median(reading));
    std::printf("    and turning them into pixmaps:               %.1f ms\n", Median(converting));
    std::printf("  drawing one screenful:                         %.2f ms\n", Median(painting));
    std::printf("  scrolling one row and drawing:                 %.2f ms\n", scrollMs);
    std::printf("  hovering a cell:                               %.1f us\n", hoverUs);
    std::printf("  exchanging two photos by dragging:             %.1f ms%s\n", exchangeMs,
                exchanged ? "" : " (NOT EXCHANGED)");
    std::printf("  thumbnails read while scrolling and hovering:  %d\n", grid.thumbnailReads() - reads);
    return exchanged && grid.thumbnailReads() == reads ? 0 : 1;
}
