/*
 * Prepares albums and answers modal windows for the photo tests. Photos go in through the real
 * import job with a scripted draw, after which the window is refreshed so that the grid can be
 * measured and clicked. A ModalScript holds a queue of steps and moves a position along it each
 * time the answerer offers it a window.
 */
#include "PhotoAlbumSupport.h"

#include "app/common/ContentAreaPanel.h"

#include "core/photos/pictures/GridThumbnail.h"
#include "core/photos/import/ImportJob.h"
#include "core/platform/Notifier.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace album::test {

MainWindowTimings handTrackedTimings()
{
    MainWindowTimings timings;
    // One hour, longer than a test runs.
    timings.pointerTrackerMs = 3600 * 1000;
    return timings;
}

int importPhotos(TForm1 &window, const QStringList &files, const QString &photoCount)
{
    Project &project = window.project();
    // The job passes only the number of candidates, so the list being drawn from is recognised by
    // its row count. If the first holding a photo count of "1" is row 3 of 12, draw(12) gives 3.
    const RandomIndex draw = [&project, photoCount](int n) {
        for (const Table *list : {&project.library.ListView_hengzhaopian_suijishu,
                                  &project.library.ListView_shuzhaopian_suijishu}) {
            if (list->rowCount() != n)
                continue;
            for (int r = 0; r < n; ++r) {
                if (list->cell(r, OrientationCol::PhotoCount) == photoCount)
                    return r;
            }
        }
        // Row 0 exists in any list that is not empty.
        return 0;
    };
    RecordingNotifier notices;
    ImportJob job(project, notices, draw);
    const int added = job.run(files);
    EXPECT_TRUE(notices.messages.isEmpty()) << notices.messages.join('\n').toStdString();
    window.showAreaTiles(ContentArea::Photos);
    window.refreshAreas();
    return added;
}

PhotoGrid *photoGrid(TForm1 &window)
{
    return qobject_cast<PhotoGrid *>(window.area(ContentArea::Photos)->tileView());
}

void setPhotoViewport(TForm1 &window, QSize viewport)
{
    ContentAreaPanel *area = window.area(ContentArea::Photos);
    // The button row takes its height from the area.
    area->resize(viewport.width(), viewport.height() + ContentAreaPanel::kButtonRowHeight);
    QCoreApplication::processEvents();
}

QPoint cellMiddle(const PhotoGrid &grid, int i) { return grid.cellRect(i).center(); }

QList<QByteArray> thumbnailFiles(const Project &project)
{
    QList<QByteArray> files;
    for (int n = 1; n <= project.PhotoTable.rowCount(); ++n) {
        QFile file(GridThumbnailPath(project, n));
        // A thumbnail that cannot be read gives an empty entry, so indexes still match album rows.
        files.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

ModalScript::ModalScript(QList<Step> steps)
    : m_steps(std::move(steps)), m_answerer([this](QWidget *modal) {
          // A step may open a further modal window and answer it from a
          // nested event loop: the next step is due before this one returns.
          if (finished())
              return false;
          const int step = m_next++;
          if (m_steps[step](modal))
              return true;
          // Rewinds only if no nested step ran: with step 0 refusing, 1 goes back to 0, but a
          // position of 2 stays.
          if (m_next == step + 1)
              m_next = step;
          return false;
      })
{
}

ModalScript::Step pressButton(const QString &text, const QString &objectName)
{
    // Captures by value because the step runs after this function has returned.
    return [text, objectName](QWidget *modal) {
        if (!objectName.isEmpty() && modal->objectName() != objectName)
            return false;
        for (QPushButton *button : modal->findChildren<QPushButton *>()) {
            if (button->text() == text && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    };
}

}  // namespace album::test
