// The "相片剪裁" window on a real album: opened from the command and the
// photo area's menu, the frame dragged, resized and nudged, the crop applied
// to the slot picture on disk.

#include "WindowTestSupport.h"

#include "app/common/ContentAreaPanel.h"
#include "app/photos/CropFrameView.h"
#include "app/photos/PhotoCropDialog.h"

#include "core/photos/crop/CropTexts.h"
#include "core/photos/crop/SlotCrop.h"
#include "core/photos/pictures/SlotPicture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// Adds `count` photos in four colour quadrants ("quadrants1" ...) through "添加相片".
void addQuadrantPhotos(MainWindowFixture &f, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        // The four quadrants make the pictures depend on position, so a crop of another part gives
        // another slot picture.
        QImage picture(1200, 900, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(0, 0, 600, 450, Qt::red);
        painter.fillRect(600, 0, 600, 450, Qt::green);
        painter.fillRect(0, 450, 600, 450, Qt::blue);
        // The hue differs per photo, 0, 40 and 80 for the first three, so that no two of them are
        // the same picture.
        painter.fillRect(600, 450, 600, 450, QColor::fromHsv(i * 40, 255, 255));
        // The painter has to let go of the image before it is saved.
        painter.end();
        const QString path = f.dir.at(QStringLiteral("photos/quadrants%1.jpg").arg(i + 1));
        writeFile(path, QByteArray());
        ASSERT_TRUE(picture.save(path, "JPG", 90));
        paths << path;
    }
    // The file dialog's answer must be queued before the click that asks for it.
    f.files.openAnswers.append(paths);
    ModalAnswerer answerer;
    QTest::mouseClick(f.window->commandButton(MainCommand::AddPhotos), Qt::LeftButton);
    // The import may still be going on after the click, so the row count is the sign that every
    // photo has arrived.
    ASSERT_TRUE(waitFor([&] { return f.window->project().PhotoTable.rowCount() == count; }, 30000));
    ASSERT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

// Runs `act` once on the crop window when it opens, then closes it with "关闭"
// if `act` left it open.
struct CropWindowAnswer {
    std::function<void(PhotoCropDialog &)> act;
    bool seen = false;

    bool operator()(QWidget *modal)
    {
        auto *dialog = qobject_cast<PhotoCropDialog *>(modal);
        // Other modal windows, and the crop window once it has been handled, are left to the
        // answerer.
        if (!dialog || seen)
            return false;
        // Set before the action runs, because the action sends clicks and keys and the window
        // could be offered again meanwhile.
        seen = true;
        act(*dialog);
        // An action that closed the window itself, as with Escape, leaves nothing to click.
        if (dialog->isVisible())
            QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        return true;
    }
};

// Sent straight to the widget with no button held, so it counts as pointing and not as dragging,
// and the cursor can be read as soon as the call returns.
void sendHover(QWidget *widget, QPointF pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Moves in two steps with a stop halfway, so the view has to handle a drag made of several moves
// and end at the last one.
void drag(QWidget *widget, QPoint from, QPoint to)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(widget, (from + to) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

// Whether `frame` has the proportions of `shape`, to the pixel rounding takes.
bool hasShape(QRect frame, QSize shape)
{
    // Compares heights: for a frame of 400 × 300 and a shape of 4 × 3, 400 × 3 / 4 = 300, a
    // difference of 0. A height of 301 would still pass, 302 would not.
    return std::abs(double(frame.width()) * shape.height() / shape.width() - frame.height()) <= 1.0;
}

TEST(PhotoCropWindowTest, DragResizeAndCropChangeTheSlotPicture)
{
    MainWindowFixture f(Edition::Professional);
    addQuadrantPhotos(f, 2);
    Project &project = f.window->project();
    const QString slotPath = SlotPicturePath(project, project.PhotoTable.row(1));
    // The bytes on disk before the crop, to be compared once it has been applied.
    const QByteArray before = readBytes(slotPath);
    ASSERT_FALSE(before.isEmpty());
    const QSize canvasBefore = QImage(slotPath, "JPEG").size();
    const QRect normal = DefaultCropRect(project, 1);
    const QSize shape = CropAspect(project, 1);
    // The id counts from 0, so "1" selects the second photo, the one the window must open on.
    f.window->state().Edit_xiangpian_down_id = QStringLiteral("1");

    CropWindowAnswer answer;
    // Runs inside the nested event loop of the crop window. An ASSERT in it ends this function
    // only, and the window is then closed by CropWindowAnswer.
    answer.act = [&](PhotoCropDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("TFormJiancai"));
        EXPECT_EQ(dialog.size(), QSize(980, 640));
        EXPECT_TRUE(dialog.cropButton()->isDefault());
        EXPECT_EQ(dialog.photoList()->count(), 2);
        EXPECT_EQ(dialog.photoList()->item(1)->text(), QStringLiteral("quadrants2"));
        EXPECT_FALSE(dialog.photoList()->item(1)->icon().isNull());
        ASSERT_EQ(dialog.currentRow(), 1);
        CropFrameView *view = dialog.view();
        ASSERT_TRUE(view->hasPhoto());
        EXPECT_EQ(view->frame(), normal);
        EXPECT_EQ(dialog.sizeLabel()->text(), CropSizeText(normal.size()));
        // Screen pixels per photo pixel, the photos being 1200 wide. Shown 600 wide the scale is
        // 0.5, and a drag of 60 on the screen moves the frame by 120 in the photo.
        const double scale = view->photoOnScreen().width() / 1200.0;

        // The pointer shows what a drag would do.
        QRectF onScreen = view->frameOnScreen();
        sendHover(view, onScreen.center());
        EXPECT_EQ(view->cursor().shape(), Qt::SizeAllCursor);
        // Two pixels inside the corner, to be on the handle without leaving the frame.
        sendHover(view, onScreen.bottomRight() - QPointF(2, 2));
        EXPECT_EQ(view->cursor().shape(), Qt::SizeFDiagCursor);
        sendHover(view, onScreen.topRight() + QPointF(-2, 2));
        EXPECT_EQ(view->cursor().shape(), Qt::SizeBDiagCursor);

        // The bottom-right corner dragged in along the diagonal by two fifths:
        // the top-left corner stays, the shape too.
        const QPoint corner = onScreen.bottomRight().toPoint() - QPoint(1, 1);
        // Two fifths of the frame's diagonal in screen pixels: a frame of 500 × 375 on the screen
        // gives (200, 150).
        const QPoint in = (onScreen.bottomRight() - onScreen.topLeft()).toPoint() * 2 / 5;
        drag(view, corner, corner - in);
        const QRect resized = view->frame();
        EXPECT_EQ(resized.topLeft(), normal.topLeft());
        // The pointer works in whole screen pixels, so the tolerance is two of them in photo
        // pixels plus one for rounding: at a scale of 0.5 that is 2 / 0.5 + 1 = 5.
        EXPECT_NEAR(resized.width(), normal.width() - in.x() / scale, 2.0 / scale + 1);
        EXPECT_TRUE(hasShape(resized, shape)) << resized.width() << "x" << resized.height();
        EXPECT_EQ(dialog.sizeLabel()->text(), CropSizeText(resized.size()));

        // Dragged from inside: the frame follows the pointer.
        onScreen = view->frameOnScreen();
        // Taken from the frame as it stands after the resize; the rectangle read before it no
        // longer fits.
        const QPoint inside = onScreen.center().toPoint();
        drag(view, inside, inside + QPoint(60, 30));
        const QRect moved = view->frame();
        EXPECT_EQ(moved.size(), resized.size());
        // The drag was (60, 30) on the screen, and the frame is held in photo pixels, hence the
        // division by the scale.
        EXPECT_NEAR(moved.x() - resized.x(), 60 / scale, 1.0);
        EXPECT_NEAR(moved.y() - resized.y(), 30 / scale, 1.0);

        // The arrow keys nudge it by a pixel, with Shift by ten.
        QTest::keyClick(view, Qt::Key_Left);
        EXPECT_EQ(view->frame(), moved.translated(-1, 0));
        QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
        // The two nudges add up: one pixel to the left from the plain key, ten upwards from the
        // key with Shift.
        const QRect nudged = moved.translated(-1, -10);
        EXPECT_EQ(view->frame(), nudged);

        QTest::mouseClick(dialog.cropButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("已剪裁：quadrants2"));
        // The slot picture must have changed on disk while the window is still open, not when it
        // closes.
        EXPECT_NE(readBytes(slotPath), before);
        // A crop changes which part of the photo fills the slot, never the pixel size of the slot
        // picture.
        EXPECT_EQ(QImage(slotPath, "JPEG").size(), canvasBefore);

        // "还原" puts the frame back where the normal fitting is; the crop stays applied.
        QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
        EXPECT_EQ(view->frame(), normal);
        EXPECT_EQ(dialog.sizeLabel()->text(), CropSizeText(normal.size()));
        // Another photo and back: the frame shows the crop applied.
        dialog.photoList()->setCurrentRow(0);
        // This photo was never cropped, so it has to show its own default frame and nothing
        // carried over from the other one.
        EXPECT_EQ(view->frame(), DefaultCropRect(project, 0));
        dialog.photoList()->setCurrentRow(1);
        // The restored frame was not applied with the crop button, so coming back shows the last
        // crop that was.
        EXPECT_EQ(view->frame(), nudged);
    };
    // Passed by reference, since the answerer would otherwise hold a copy and "seen" would stay
    // false in this one.
    ModalAnswerer answerer(std::ref(answer));
    // Returns when the crop window has closed, so the checks below see the finished run.
    QTest::mouseClick(f.window->commandButton(MainCommand::CropPhotos), Qt::LeftButton);
    EXPECT_TRUE(answer.seen);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST(PhotoCropWindowTest, OpensOnTheSelectedPhotoFromTheCommandAndTheMenu)
{
    MainWindowFixture f(Edition::Lite);
    addQuadrantPhotos(f, 3);
    ContentAreaPanel *area = f.window->area(ContentArea::Photos);
    QAction *menuEntry = nullptr;
    for (QAction *action : area->menu()->actions()) {
        if (action->text() == QStringLiteral("相片剪裁"))
            menuEntry = action;
    }
    ASSERT_NE(menuEntry, nullptr);

    // The order counts, because one window serves all three cases and selections carry over. The
    // first needs an untouched selection; the last starts with the grid's cell still at 2 and
    // expects row 1, so a list that is showing has to win over the grid's cell.
    const struct {
        const char *what;
        std::function<void()> select;
        bool fromMenu;
        int opened;
    } cases[] = {
        {"nothing selected: the first photo", [&] {}, false, 0},
        {"the grid's selected cell", [&] { f.window->state().Edit_xiangpian_down_id = QStringLiteral("2"); }, true, 2},
        {"the list's selected row",
         [&] {
             f.window->showAreaList(ContentArea::Photos);
             area->listView()->selectRow(1);
         },
         false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.select();
        // No row has this value, so a window that never opened cannot pass for one that opened on
        // the first photo.
        int opened = -1;
        CropWindowAnswer answer;
        answer.act = [&](PhotoCropDialog &dialog) {
            opened = dialog.currentRow();
            EXPECT_EQ(dialog.photoList()->currentRow(), opened);
        };
        ModalAnswerer answerer(std::ref(answer));
        if (c.fromMenu)
            menuEntry->trigger();
        else
            QTest::mouseClick(f.window->commandButton(MainCommand::CropPhotos), Qt::LeftButton);
        EXPECT_TRUE(answer.seen);
        EXPECT_EQ(opened, c.opened);
    }
}

TEST(PhotoCropWindowTest, EnterCropsEscapeClosesAndAnUnreadablePhotoCannotBeCropped)
{
    MainWindowFixture f(Edition::Professional);
    addQuadrantPhotos(f, 2);
    Project &project = f.window->project();
    const QString slotPath = SlotPicturePath(project, project.PhotoTable.row(0));
    const QByteArray before = readBytes(slotPath);
    // The photo's own file, removed after the import: the album keeps its row, but there is no
    // source left to crop.
    const QString gone = project.PhotoTable.cell(1, PhotoCol::Location);
    ASSERT_TRUE(QFile::remove(gone));

    CropWindowAnswer answer;
    answer.act = [&](PhotoCropDialog &dialog) {
        CropFrameView *view = dialog.view();
        ASSERT_TRUE(view->hasPhoto());
        // The top-left corner dragged in by a fifth.
        const QRect normal = view->frame();
        const QRectF onScreen = view->frameOnScreen();
        const QPoint corner = onScreen.topLeft().toPoint() + QPoint(1, 1);
        // A fifth of the diagonal inwards, starting one pixel inside the corner so that the press
        // lands on the frame.
        drag(view, corner, corner + (onScreen.bottomRight() - onScreen.topLeft()).toPoint() / 5);
        // Without a changed frame the crop below would have nothing new to write, and its check
        // would mean nothing.
        ASSERT_NE(view->frame(), normal);
        // A corner drag holds the opposite corner, here the bottom-right one.
        EXPECT_EQ(view->frame().bottomRight(), normal.bottomRight());
        // Return is sent to the frame view, not to the button, and has to apply the crop from
        // there.
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("已剪裁：quadrants1"));
        EXPECT_NE(readBytes(slotPath), before);

        // The photo that is gone shows why and offers nothing to apply.
        dialog.photoList()->setCurrentRow(1);
        EXPECT_FALSE(view->hasPhoto());
        EXPECT_FALSE(dialog.cropButton()->isEnabled());
        EXPECT_FALSE(dialog.restoreButton()->isEnabled());
        // The message about the crop just made belongs to the other photo and must not stay
        // behind.
        EXPECT_TRUE(dialog.statusLabel()->text().isEmpty());
        EXPECT_TRUE(dialog.sizeLabel()->text().isEmpty());
        // With nothing to crop the key has to pass without raising a message, which the check
        // after closing covers.
        QTest::keyClick(view, Qt::Key_Return);

        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    };
    ModalAnswerer answerer(std::ref(answer));
    QTest::mouseClick(f.window->commandButton(MainCommand::CropPhotos), Qt::LeftButton);
    EXPECT_TRUE(answer.seen);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
