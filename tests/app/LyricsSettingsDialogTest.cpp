/*
 * Drives the modal lyrics settings dialog with real clicks and key presses, and compares its
 * widgets, the sample line it draws and row 0 of the lyrics table. The dialog is opened through
 * the command itself, which returns only once the dialog has closed, so the checks passed in as a
 * callback run in the middle of that call. Table reads inside the callback therefore see the row
 * before anything is saved, and reads after it see the outcome. Styles are compared as whole lists
 * of strings, so a setting that changed by accident fails a test as surely as one that did not
 * change.
 */
#include "PreviewSupport.h"

#include "DialogFit.h"
#include "app/music_lyrics/LyricsLinePanel.h"
#include "app/music_lyrics/LyricsSettingsDialog.h"
#include "app/music_lyrics/MusicLyricsPreviewCommands.h"

#include "core/music_lyrics/style/LyricsStyleChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

LyricsStyleChoice rowStyle(const TForm1 &window)
{
    // The cast only lets a const window be passed in. The style comes back by value, so one taken
    // before the dialog opens can still be compared with the row afterwards.
    return LyricsStyleOfRow(const_cast<TForm1 &>(window).project().LyricsTable, 0);
}

// Flattens all nine fields so that one comparison covers them and a failure prints both lists. The
// order matters: the first test spells out its expected list by hand in this order, with "-" for a
// flag that is off.
QStringList cells(const LyricsStyleChoice &s)
{
    return {s.colourName, s.colourNumber, s.size, s.font, s.bold ? "B" : "-", s.italic ? "I" : "-",
            s.underline ? "U" : "-", s.horizontal, s.vertical};
}

// Opens "歌词设置" for row 0 and runs `use` in it.
void withSettings(SampleAlbumFixture &f, const std::function<void(LyricsSettingsDialog &)> &use)
{
    // If the command opened no dialog of this type, `use` would never run and its expectations
    // would pass unnoticed; this flag turns that into a failure.
    bool opened = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<LyricsSettingsDialog *>(modal)) {
            opened = true;
            use(*dialog);
            // A callback that pressed a closing button has already hidden the dialog. Otherwise it
            // is rejected here, so that the command can return and nothing is saved.
            if (dialog->isVisible())
                dialog->reject();
        }
        return true;
    });
    OpenLyricsSettings(f.window->context(), 0);
    EXPECT_TRUE(opened);
}

TEST(LyricsSettingsDialogTest, WritesItsSixSettingsIntoTheRowAndTheSampleFollows)
{
    SampleAlbumFixture f;
    // Chosen inside the callback, because it depends on the fonts in the dialog's list, but needed
    // again for the row check after the dialog has closed.
    QString otherFont;
    withSettings(f, [&](LyricsSettingsDialog &d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("TForm16"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("歌词设置"));
        EXPECT_EQ(d.sample()->size(), QSize(513, 289));
        EXPECT_EQ(d.sample()->text(), QStringLiteral("此处歌词内容"));
        test::expectWidgetsFit(d);
        // Opened on the row's style: white, 黑体 10, bold, centred at the bottom.
        EXPECT_EQ(d.colourBox()->currentData().toString(), QStringLiteral("clWhite"));
        EXPECT_EQ(d.fontBox()->currentText(), QStringLiteral("黑体"));
        EXPECT_EQ(d.sizeBox()->currentText(), QStringLiteral("10"));
        EXPECT_EQ(d.sizeBox()->count(), 31);
        EXPECT_TRUE(d.boldBox()->isChecked());
        EXPECT_TRUE(d.placeButton(QStringLiteral("juzhong"))->isChecked());
        EXPECT_TRUE(d.placeButton(QStringLiteral("xiamian"))->isChecked());
        const QRect centred = d.sample()->lineStyle().rect;
        // Integer division: a text 100 wide would start at (513 - 100) / 2 = 206. Below, the 10 is
        // the margin kept to the bottom edge, so a text 20 high would start at 289 - 20 - 10 =
        // 259.
        EXPECT_EQ(centred.left(), (513 - centred.width()) / 2);
        EXPECT_EQ(centred.top(), 289 - centred.height() - 10);

        d.colourBox()->setCurrentIndex(d.colourBox()->findData(QStringLiteral("clRed")));
        // Takes the first entry, or the second if the first is current, so the font really
        // changes. This needs a list of at least two fonts.
        otherFont = d.fontBox()->itemText(d.fontBox()->currentIndex() == 0 ? 1 : 0);
        d.fontBox()->setCurrentIndex(d.fontBox()->findText(otherFont));
        d.sizeBox()->setCurrentIndex(d.sizeBox()->findText(QStringLiteral("24")));
        // Each click toggles: bold starts checked and goes off, while italic and underline go on.
        QTest::mouseClick(d.boldBox(), Qt::LeftButton);
        QTest::mouseClick(d.italicBox(), Qt::LeftButton);
        QTest::mouseClick(d.underlineBox(), Qt::LeftButton);
        QTest::mouseClick(d.placeButton(QStringLiteral("youbian")), Qt::LeftButton);
        QTest::mouseClick(d.placeButton(QStringLiteral("shangmian")), Qt::LeftButton);

        // The sample shows the choice at once, placed by the album's rule.
        const LyricsRenderStyle &sample = d.sample()->lineStyle();
        EXPECT_EQ(sample.colour, QColor(Qt::red));
        EXPECT_EQ(sample.fontPoints, 24);
        EXPECT_EQ(sample.font.pixelSize(), 32) << "24 points at 96 dpi";
        EXPECT_FALSE(sample.font.bold());
        EXPECT_TRUE(sample.font.italic());
        EXPECT_TRUE(sample.font.underline());
        EXPECT_EQ(sample.rect.width(), QFontMetrics(sample.font).horizontalAdvance(LyricsSettingsDialog::sampleText()));
        // The mirror of the left edge: the text ends 10 short of the sample's right side.
        EXPECT_EQ(sample.rect.left(), 513 - sample.rect.width() - 10);
        EXPECT_EQ(sample.rect.top(), 10);
        EXPECT_EQ(f.window->project().LyricsTable.cell(0, LyricsCol::Size), QStringLiteral("10"))
            << "nothing is written before 确定";
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
    });
    // The colour is kept as a name and a number, and both must follow the choice.
    EXPECT_EQ(cells(rowStyle(*f.window)), (QStringList{"clRed", "255", "24", otherFont, "-", "I", "U", "youbian",
                                                        "shangmian"}));
    const Table &lyrics = f.window->project().LyricsTable;
    // The table holds words, not flags: a style that is off is stored as "wu", one that is on by
    // its own word.
    EXPECT_EQ(lyrics.cell(0, LyricsCol::Bold), QStringLiteral("wu"));
    EXPECT_EQ(lyrics.cell(0, LyricsCol::Italic), QStringLiteral("xieti"));
    EXPECT_EQ(lyrics.cell(0, LyricsCol::Underline), QStringLiteral("xiahuaxian"));
}

TEST(LyricsSettingsDialogTest, EachDefaultButtonRestoresItsSetting)
{
    using Group = LyricsSettingsDialog::Group;
    // Differs from the default in every setting, so a button that resets more or less than its own
    // group shows up in the row comparison.
    LyricsStyleChoice odd;
    odd.colourName = QStringLiteral("clYellow");
    odd.colourNumber = QStringLiteral("65535");
    odd.size = QStringLiteral("30");
    odd.font = QStringLiteral("DejaVu Sans");
    odd.bold = false;
    odd.italic = true;
    odd.underline = true;
    odd.horizontal = QStringLiteral("zuobian");
    odd.vertical = QStringLiteral("zhongjian");
    const LyricsStyleChoice standard = DefaultLyricsStyle();

    SampleAlbumFixture f;
    Table &lyrics = f.window->project().LyricsTable;
    for (Group group : {Group::Colour, Group::Font, Group::Size, Group::FontStyle, Group::Horizontal, Group::Vertical}) {
        SCOPED_TRACE(int(group));
        // Each pass saves its result to the same table, so the row has to be made odd again first.
        StoreLyricsStyle(lyrics, 0, odd);
        LyricsStyleChoice expected = odd;
        withSettings(f, [&](LyricsSettingsDialog &d) {
            QTest::mouseClick(d.defaultButton(group), Qt::LeftButton);
            switch (group) {
            case Group::Colour:
                expected.colourName = standard.colourName;
                expected.colourNumber = standard.colourNumber;
                EXPECT_EQ(d.sample()->lineStyle().colour, QColor(Qt::white));
                break;
            case Group::Font:
                expected.font = standard.font;
                EXPECT_EQ(d.fontBox()->currentText(), QStringLiteral("黑体"));
                break;
            case Group::Size:
                expected.size = standard.size;
                EXPECT_EQ(d.sample()->lineStyle().fontPoints, 10);
                // 10 points at 96 dpi are 10 * 96 / 72 = 13.33 pixels, cut to 13.
                EXPECT_EQ(d.sample()->lineStyle().font.pixelSize(), 13);
                break;
            case Group::FontStyle:
                // One button covers three flags: bold goes back on, the other two off.
                expected.bold = true;
                expected.italic = expected.underline = false;
                EXPECT_TRUE(d.boldBox()->isChecked());
                break;
            case Group::Horizontal: {
                expected.horizontal = standard.horizontal;
                const QRect r = d.sample()->lineStyle().rect;
                EXPECT_EQ(r.left(), (513 - r.width()) / 2);
                break;
            }
            case Group::Vertical: {
                expected.vertical = standard.vertical;
                const QRect r = d.sample()->lineStyle().rect;
                EXPECT_EQ(r.top(), 289 - r.height() - 10);
                break;
            }
            }
            // The key goes to the focused widget, or to the dialog if none has focus. Return has
            // to save just as the OK button does: were the dialog left open, the helper would
            // reject it and the row would stay odd.
            QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Return);
        });
        EXPECT_EQ(cells(rowStyle(*f.window)), cells(expected));
    }
}

TEST(LyricsSettingsDialogTest, CancelKeepsTheRowAndTheCommandNeedsASelectedRow)
{
    SampleAlbumFixture f;
    const LyricsStyleChoice before = rowStyle(*f.window);
    withSettings(f, [&](LyricsSettingsDialog &d) {
        d.sizeBox()->setCurrentIndex(d.sizeBox()->findText(QStringLiteral("40")));
        QTest::mouseClick(d.placeButton(QStringLiteral("zuobian")), Qt::LeftButton);
        // The sample has already moved to the left margin, so the unchanged row below is due to
        // the cancel and not to a click that missed.
        EXPECT_EQ(d.sample()->lineStyle().rect.left(), 10);
        QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(cells(rowStyle(*f.window)), cells(before));

    // A font that is not installed: nothing selected, and kept as it is.
    Table &lyrics = f.window->project().LyricsTable;
    lyrics.setCell(0, LyricsCol::Font, QStringLiteral("没有这种字体"));
    withSettings(f, [&](LyricsSettingsDialog &d) {
        // With no entry selected the box has no text to offer; writing that back on OK would wipe
        // the font name stored in the row.
        EXPECT_EQ(d.fontBox()->currentIndex(), -1);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(lyrics.cell(0, LyricsCol::Font), QStringLiteral("没有这种字体"));

    ModalAnswerer answerer;
    // Row -1 stands for no selection: exactly one message is expected, and no dialog.
    OpenLyricsSettings(f.window->context(), -1);
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("没有选中歌词文件！")});
    EXPECT_TRUE(answerer.otherWindows.isEmpty());
}

}  // namespace
