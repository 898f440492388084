/*
 * Drives the output size dialog through mouse and key events and checks that its list, labels and
 * result object stay in step. The tests open a dialog for an album type, act on it, then compare
 * the chosen size, the highlighted entry and the captions in one go through expectShowing. Two
 * tests cover the dialog confirming itself: a callback is handed over first, and it runs only
 * after the dialog has been shown and the event loop has turned. The choice is read after closing
 * too, because it keeps its size whether the dialog was accepted or cancelled.
 */
#include "app/production/OutputSizeDialog.h"

#include "DialogFit.h"
#include "app/frame/SkinMark.h"
#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace album;

namespace {

const QString kDefaultEntry = QStringLiteral("1280 × 720");

// Waits for activation because several tests send keys to whatever widget holds the focus. The
// check is an EXPECT since ASSERT macros need a function returning void, so a dialog that never
// became active is still returned.
std::unique_ptr<OutputSizeDialog> openDialog(const QString &type)
{
    auto dialog = std::make_unique<OutputSizeDialog>(type);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return dialog;
}

// Expects the entry to be in view already, since nothing scrolls to it. The ASSERT leaves this
// helper only; the calling test carries on after a failure.
void clickEntry(QListWidget *list, const QString &text)
{
    // An exact match keeps one size from matching another that merely contains its text.
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// What the dialog shows and holds at one moment.
void expectShowing(const OutputSizeDialog &dialog, QSize size, const QString &outputType)
{
    EXPECT_EQ(dialog.choice().frameSize(), size);
    EXPECT_EQ(dialog.sizeList()->currentItem()->text(), SizeEntryText(size));
    // Qt keeps the current item and the selection apart, so a list can have a current item with
    // nothing highlighted. This catches the two drifting apart.
    EXPECT_EQ(dialog.sizeList()->selectedItems().size(), 1);
    EXPECT_EQ(dialog.currentSizeLabel()->text(), SizeEntryText(size));
    EXPECT_EQ(dialog.outputTypeLabel()->text(), outputType);
}

TEST(OutputSizeDialogTest, EveryTypeOpensWithItsListAndTheDefaultEntry)
{
    const QStringList eight = {"320 × 176",  "464 × 256",  "640 × 368",  "800 × 480",
                               "1280 × 720", "1440 × 816", "1600 × 896", "1920 × 1080"};
    // The width differs for the picture sequence only: 730 against 660, and that is the type that
    // also shows the format list.
    const struct {
        const char *type;
        QStringList sizes;
        // The first five of the eight sizes end at 1280 × 720, so for VCD the default entry is
        // also the last one.
        int width;
    } cases[] = {{"VCD", eight.mid(0, 5), 660},
                 {"SVCD", eight, 660},
                 {"DVD", eight, 660},
                 {"AVI", eight, 660},
                 {"XLTP", eight, 730}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        const QString type = QLatin1String(c.type);
        const bool pictures = type == QLatin1String("XLTP");
        auto dialog = openDialog(type);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("TForm39"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("输出相册尺寸"));
        EXPECT_EQ(dialog->size(), QSize(c.width, 290));
        EXPECT_EQ(entries(dialog->sizeList()), c.sizes);
        // For a picture sequence the label names the picture format, "JPG" at first, while the
        // choice still reports the type it was opened with.
        expectShowing(*dialog, QSize(1280, 720), pictures ? QStringLiteral("JPG") : type);
        EXPECT_EQ(dialog->choice().type(), type);
        EXPECT_EQ(dialog->choice().cancelMarker(), QString());
        EXPECT_EQ(dialog->formatList()->isVisible(), pictures);
        EXPECT_FALSE(dialog->h265Box()->isVisible());
        if (pictures) {
            EXPECT_EQ(entries(dialog->formatList()), QStringList({"JPG", "BMP", "TGA", "PCX"}));
            EXPECT_EQ(dialog->formatList()->currentItem()->text(), QStringLiteral("JPG"));
        }
        // The fixed captions are looked up among the texts of all labels in the dialog, so the
        // check does not depend on how the labels are nested or ordered.
        QStringList texts;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            texts.append(label->text());
        for (const char *text : {"选择相册输出尺寸：", "当前输出相册尺寸：", "输出电子相册类型："})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
        EXPECT_EQ(dialog->startButton()->text(), QStringLiteral("开始制作"));
        EXPECT_TRUE(dialog->startButton()->isDefault());
        EXPECT_EQ(dialog->defaultButton()->text(), QStringLiteral("默认"));
        EXPECT_FALSE(dialog->defaultButton()->isDefault());
        // Every entry of the longest list can be seen without scrolling.
        const QListWidget *list = dialog->sizeList();
        // The last entry is the one to be cut off first, so its rectangle lying inside the
        // viewport means that the list is tall enough at the opening size.
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(list->count() - 1))));
        album::test::expectWidgetsFit(*dialog);
    }
}

// An MP4 album: the longer list with 1920 x 1080 preselected and the codec
// option, which starts from what it is given and survives size changes.
TEST(OutputSizeDialogTest, Mp4OffersItsSizesAndH265)
{
    auto dialog = openDialog(QStringLiteral("MP4"));
    // 50 pixels taller than the 290 of the other types, with two more entries in the list.
    EXPECT_EQ(dialog->size(), QSize(660, 340));
    EXPECT_EQ(entries(dialog->sizeList()),
              QStringList({"320 × 176", "464 × 256", "640 × 368", "800 × 480", "1280 × 720", "1440 × 816",
                           "1600 × 896", "1920 × 1080", "2560 × 1440", "3840 × 2160"}));
    expectShowing(*dialog, QSize(1920, 1080), QStringLiteral("MP4"));
    QCheckBox *h265 = dialog->h265Box();
    EXPECT_TRUE(h265->isVisible());
    EXPECT_EQ(h265->text(), QStringLiteral("H.265（文件更小）"));
    EXPECT_FALSE(h265->isChecked());
    EXPECT_EQ(dialog->choice().codec(), AlbumVideoCodec::H264);
    EXPECT_FALSE(dialog->formatList()->isVisible());
    const QListWidget *list = dialog->sizeList();
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(list->count() - 1))));
    album::test::expectWidgetsFit(*dialog);

    // The codec is read back from the choice straight after the click, so the box must pass its
    // state on at once and not when the dialog closes.
    QTest::mouseClick(h265, Qt::LeftButton);
    EXPECT_EQ(dialog->choice().codec(), AlbumVideoCodec::H265);
    clickEntry(dialog->sizeList(), QStringLiteral("3840 × 2160"));
    expectShowing(*dialog, QSize(3840, 2160), QStringLiteral("MP4"));
    // For MP4 the default button returns to 1920 × 1080, the size preselected for this type, not
    // to the 1280 × 720 of the others.
    QTest::mouseClick(dialog->defaultButton(), Qt::LeftButton);
    expectShowing(*dialog, QSize(1920, 1080), QStringLiteral("MP4"));
    // Neither picking a size nor the default button may touch the codec, so the box is still
    // checked from the click before.
    EXPECT_TRUE(h265->isChecked());
    EXPECT_EQ(dialog->choice().codec(), AlbumVideoCodec::H265);
    QTest::mouseClick(h265, Qt::LeftButton);
    EXPECT_EQ(dialog->choice().codec(), AlbumVideoCodec::H264);

    // Opened with the remembered H.265: the option shows checked.
    OutputSizeDialog remembered(QStringLiteral("MP4"));
    // Set on a dialog that has not been shown: the box and the choice must both follow without any
    // event being processed.
    remembered.setCodec(AlbumVideoCodec::H265);
    EXPECT_TRUE(remembered.h265Box()->isChecked());
    EXPECT_EQ(remembered.choice().codec(), AlbumVideoCodec::H265);
    // Another type ignores it.
    OutputSizeDialog dvd(QStringLiteral("DVD"));
    dvd.setCodec(AlbumVideoCodec::H265);
    // The box is hidden for this type, so a codec accepted here would be a setting the user could
    // neither see nor undo.
    EXPECT_FALSE(dvd.h265Box()->isChecked());
    EXPECT_EQ(dvd.choice().codec(), AlbumVideoCodec::H264);
}

TEST(OutputSizeDialogTest, ChoosingAnEntryAndDefault)
{
    // The two types differ in list length. End lands on 1280 × 720 for VCD, where the default
    // button then leaves the size as it is, and on 1920 × 1080 for DVD, where it has to move back
    // up the list.
    for (const char *type : {"VCD", "DVD"}) {
        SCOPED_TRACE(type);
        auto dialog = openDialog(QLatin1String(type));
        const QString shown = QLatin1String(type);
        clickEntry(dialog->sizeList(), QStringLiteral("320 × 176"));
        expectShowing(*dialog, QSize(320, 176), shown);
        // The arrow keys move through the list and choose as they go.
        dialog->sizeList()->setFocus();
        // One step down from 320 × 176, the first entry, which the click before has made current.
        QTest::keyClick(dialog->sizeList(), Qt::Key_Down);
        expectShowing(*dialog, QSize(464, 256), shown);
        QTest::keyClick(dialog->sizeList(), Qt::Key_End);
        // The expected size comes from the choice's own list, so the same line serves both list
        // lengths.
        expectShowing(*dialog, dialog->choice().sizes().last(), shown);
        QTest::mouseClick(dialog->defaultButton(), Qt::LeftButton);
        expectShowing(*dialog, QSize(1280, 720), shown);
        // Choosing a size or the default must not close the dialog.
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST(OutputSizeDialogTest, PictureSequenceFormatGoesBackToJpgWhenTheSizeChanges)
{
    auto dialog = openDialog(QStringLiteral("XLTP"));
    clickEntry(dialog->formatList(), QStringLiteral("PCX"));
    EXPECT_EQ(dialog->choice().pictureFormat(), QStringLiteral("PCX"));
    // Picking a format leaves the size alone; the reverse does not hold, as the next step shows.
    expectShowing(*dialog, QSize(1280, 720), QStringLiteral("PCX"));

    clickEntry(dialog->sizeList(), QStringLiteral("1920 × 1080"));
    expectShowing(*dialog, QSize(1920, 1080), QStringLiteral("JPG"));
    EXPECT_EQ(dialog->choice().pictureFormat(), QStringLiteral("JPG"));
    // The format list has to move its highlight back as well, or it would still show PCX while JPG
    // is produced.
    EXPECT_EQ(dialog->formatList()->currentItem()->text(), QStringLiteral("JPG"));

    // Choosing the size that is chosen already counts as a change too, and so does "默认".
    clickEntry(dialog->formatList(), QStringLiteral("TGA"));
    clickEntry(dialog->sizeList(), QStringLiteral("1920 × 1080"));
    // No change of the current row happens here, so the reset has to come from the click itself
    // and cannot hang on a signal for a changed selection.
    EXPECT_EQ(dialog->choice().pictureFormat(), QStringLiteral("JPG"));
    clickEntry(dialog->formatList(), QStringLiteral("BMP"));
    QTest::mouseClick(dialog->defaultButton(), Qt::LeftButton);
    expectShowing(*dialog, QSize(1280, 720), QStringLiteral("JPG"));

    // The format chosen last is the one that goes to production.
    clickEntry(dialog->formatList(), QStringLiteral("TGA"));
    // The focus is wherever the last click left it, so Return has to reach the start button, the
    // default one, from there.
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->choice().pictureFormat(), QStringLiteral("TGA"));
    EXPECT_EQ(dialog->choice().frameSize(), QSize(1280, 720));
}

TEST(OutputSizeDialogTest, StartGoesOnAndTheCloseMarkOrEscapeCancels)
{
    using Close = std::function<void(OutputSizeDialog &)>;
    // Each way of closing is run on a fresh dialog, and the flag says whether it counts as going
    // on.
    const struct {
        const char *name;
        Close close;
        bool accepted;
    } ways[] = {
        {"Enter", [](OutputSizeDialog &d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }, true},
        {"开始制作", [](OutputSizeDialog &d) { QTest::mouseClick(d.startButton(), Qt::LeftButton); }, true},
        {"Escape", [](OutputSizeDialog &d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); }, false},
        {"close mark", [](OutputSizeDialog &d) { QTest::mouseClick(d.closeMark(), Qt::LeftButton); }, false},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        auto dialog = openDialog(QStringLiteral("SVCD"));
        // A size other than the preselected 1280 × 720, so that the checks after closing can tell
        // a kept choice from a reset one.
        clickEntry(dialog->sizeList(), QStringLiteral("800 × 480"));
        // The Enter and Escape cases send their key to this widget and would have no target
        // without it.
        ASSERT_NE(dialog->focusWidget(), nullptr);
        way.close(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), way.accepted ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog->choice().cancelled(), !way.accepted);
        // The marker text and the cancelled state must agree: empty when production goes on,
        // "quxiao" after a cancel.
        EXPECT_EQ(dialog->choice().cancelMarker(), way.accepted ? QString() : QStringLiteral("quxiao"));
        // Cancelling leaves W and H as they stood.
        EXPECT_EQ(dialog->choice().width(), 800);
        EXPECT_EQ(dialog->choice().height(), 480);
    }
    // Cancelled at once: the prepared size stays.
    auto dialog = openDialog(QStringLiteral("DVD"));
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->choice().cancelled());
    EXPECT_EQ(dialog->choice().frameSize(), QSize(1280, 720));
}

// The wizard's DVD step: the dialog clears the step and presses "开始制作"
// by itself once it shows, keeping the preselected size.
TEST(OutputSizeDialogTest, ConfirmsItselfForThePendingDvdStep)
{
    // A delay of 0 still goes through the event loop, so both values must leave the callback
    // uncalled until the dialog shows.
    for (int delay : {0, 1}) {
        SCOPED_TRACE(delay);
        OutputSizeDialog dialog(QStringLiteral("DVD"));
        int cleared = 0;
        bool startPressedAfterClearing = false;
        // Notes at the moment of the click whether the callback has already run once. Counting
        // afterwards could not tell a callback that ran before the click from one that ran after
        // it.
        QObject::connect(dialog.startButton(), &QPushButton::clicked, &dialog,
                         [&] { startPressedAfterClearing = cleared == 1; });
        dialog.confirmByItself([&] { ++cleared; }, delay);
        EXPECT_EQ(cleared, 0) << "nothing happens before the dialog shows";
        // A safety net so a fault fails the test instead of hanging it.
        QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
        // A run ended by the safety net returns -1, which is not Accepted, so a dialog that never
        // confirms fails here.
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(cleared, 1);
        EXPECT_TRUE(startPressedAfterClearing);
        EXPECT_FALSE(dialog.choice().cancelled());
        EXPECT_EQ(dialog.choice().frameSize(), QSize(1280, 720));
        // It confirms once: showing it again waits for the user.
        dialog.show();
        // Longer than either delay, so a timer started again by the second show would fire within
        // this wait.
        QTest::qWait(5);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(cleared, 1);
        dialog.hide();
    }

    // Asked while it is showing already (the Professional edition's order),
    // it confirms at once; the picture sequence keeps "JPG".
    auto shown = openDialog(QStringLiteral("XLTP"));
    int cleared = 0;
    // The dialog is visible already, so no further show event will come to set off the
    // confirmation.
    shown->confirmByItself([&] { ++cleared; }, 0);
    EXPECT_TRUE(album::test::waitFor([&] { return !shown->isVisible(); }, 5000));
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(shown->result(), QDialog::Accepted);
    EXPECT_EQ(shown->choice().frameSize(), QSize(1280, 720));
    EXPECT_EQ(shown->choice().pictureFormat(), QStringLiteral("JPG"));
}

// Closed before its timer fired: cancelled, the step stays pending for the
// next production and the dialog does not confirm later.
TEST(OutputSizeDialogTest, CancelledBeforeConfirmingLeavesTheStepPending)
{
    OutputSizeDialog dialog(QStringLiteral("DVD"));
    int cleared = 0;
    // The request is made before showing, so the timer is due only after the show that follows.
    dialog.confirmByItself([&] { ++cleared; }, 0);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);  // before the event loop runs the timer
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.choice().cancelled());
    dialog.show();
    // Runs the event loop, which gives a timer left over from the first showing, or a new one from
    // this showing, the chance to fire.
    QTest::qWait(5);
    // The callback stands for clearing the wizard's step, so a count of 0 means that the step is
    // still there for the next dialog.
    EXPECT_EQ(cleared, 0);
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
