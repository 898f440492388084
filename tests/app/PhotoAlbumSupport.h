#pragma once

#include "WindowTestSupport.h"

#include "app/photos/PhotoGrid.h"
#include "app/photos/PhotoGridContent.h"
#include "app/photos/PhotoGridScrollBar.h"

#include <QStringList>

namespace album::test {

// A main window whose pointer tracker waits until a test runs it by hand, so
// that a test's pointer is never taken for the real one.
MainWindowTimings handTrackedTimings();

// Imports `files` into the window's album with the import job, drawing the
// first template that holds `photoCount` photos each time (the first
// template otherwise), and shows the photo grid as "添加相片" does. Returns
// how many photos were added.
int importPhotos(TForm1 &window, const QStringList &files, const QString &photoCount = QStringLiteral("1"));

// The photo area's grid.
PhotoGrid *photoGrid(TForm1 &window);

// Sizes the photo area so that its grid's viewport is `viewport`.
void setPhotoViewport(TForm1 &window, QSize viewport);

// Where cell i's middle is in the grid's content panel.
QPoint cellMiddle(const PhotoGrid &grid, int i);

// The grid thumbnail of each photo, in album order.
QList<QByteArray> thumbnailFiles(const Project &project);

// Answers modal windows one after the other: each step is given the modal
// window that is open and says whether it answered it. Message boxes are
// recorded and closed as by ModalAnswerer.
class ModalScript {
public:
    using Step = std::function<bool(QWidget *modal)>;
    explicit ModalScript(QList<Step> steps);

    const QStringList &messages() const { return m_answerer.messages; }
    const QStringList &windows() const { return m_answerer.otherWindows; }
    bool finished() const { return m_next >= m_steps.size(); }

private:
    QList<Step> m_steps;
    int m_next = 0;
    ModalAnswerer m_answerer;
};

// A step that presses the button captioned `text` in a modal window of
// `objectName` (any window when empty).
ModalScript::Step pressButton(const QString &text, const QString &objectName = {});

}  // namespace album::test
