/*
 * Drives the karaoke settings window and the style and match dialogs it opens with mouse clicks on
 * a sample album, then compares the widgets with the rows of the project's KaraokeStyleTable. Time
 * stands still in the window tests: they set the driven clock's `now` and call tick() themselves,
 * so the wipe can be checked at exact milliseconds. Notices land in a recorder, and modal dialogs
 * are worked by a callback that must be installed before the click that opens them. The last test
 * leaves the driven clock aside and opens the window through the main command, to see which clock
 * the program picks.
 */
#include "PreviewSupport.h"

#include "DialogFit.h"

#include "app/frame/FileChooser.h"
#include "app/music_lyrics/KaraokeMatchDialog.h"
#include "app/music_lyrics/KaraokePanel.h"
#include "app/music_lyrics/KaraokeSettingsWindow.h"
#include "app/music_lyrics/KaraokeStyleDialog.h"
#include "core/music_lyrics/karaoke/KaraokeWindowRules.h"
#include "app/music_lyrics/MusicLyricsPreviewCommands.h"

#include "core/platform/Notifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// Order of use: add script rows if the window should open with them, call open(), then click and
// move the time with at(). Everything after open() goes through `karaoke`, which is null until
// then.
struct KaraokeWindowFixture {
    KaraokeWindowFixture()
    {
        // Drops the rows the sample album brings along, so that row 0 is the first script a test
        // adds or imports itself.
        album.window->project().KaraokeStyleTable.clear();
    }
    void open()
    {
        KaraokePreparation prepared;
        prepared.clock = driven.playback().makeClock();
        karaoke = std::make_unique<KaraokeSettingsWindow>(album.window->project(), notices, album.files,
                                                          std::move(prepared), 3600000, album.window.get());
        karaoke->show();
        // ASSERT_TRUE needs a function returning void. A failure here leaves open() alone, not the
        // test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(karaoke.get()));
    }
    // Appends straight to the project table without telling the window, so the tests call it
    // before open(). The number is the row count before the append plus one: the first script gets
    // 1, the second 2.
    void addSampleScript()
    {
        Project &project = album.window->project();
        project.KaraokeStyleTable.appendRow(
            KaraokeStyleRow(project.KaraokeStyleTable.rowCount() + 1, album.samplePath(QStringLiteral("ksc"))));
    }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void at(qint64 position)
    {
        // The clock is moved before the tick, so that the tick works from the new position; the
        // other way round the window would lag one step behind.
        driven.clock->now = position;
        karaoke->tick();
    }
    // Reads one column of the script list from top to bottom, as the user sees it. An empty list
    // gives an empty result; otherwise each row must have an item in that column, since it is
    // dereferenced unchecked.
    QStringList column(int col) const
    {
        QStringList cells;
        for (int row = 0; row < karaoke->scriptList()->rowCount(); ++row)
            cells << karaoke->scriptList()->item(row, col)->text();
        return cells;
    }

    SampleAlbumFixture album;
    DrivenPlayback driven;
    RecordingNotifier notices;
    // Declared last so that it is destroyed first, while the project, file chooser, clock and
    // notifier it was given still exist.
    std::unique_ptr<KaraokeSettingsWindow> karaoke;
};

// Pixels of the panel's picture within `area` that are close to `colour`.
int pixelsOf(const QImage &picture, const QRect &area, const QColor &colour)
{
    int count = 0;
    // Both ends are included because QRect::right() is left + width - 1: a width of 100 from 0
    // visits x = 0 to 99. An empty rectangle has its right end before its left and counts nothing.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Each channel may be off by up to 39, which lets in slightly blended text edges. For
            // blue (0, 0, 255), a pixel of (39, 39, 216) counts and one of (40, 0, 255) does not.
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40
                && std::abs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

// Follows one preview from the first click to the end of the song: no wipe before 2000 ms, a width
// that never shrinks after that, the full line by 5999 ms, and a window back at rest when the song
// is over.
TEST(KaraokeSettingsWindowTest, ThePreviewWipesTheFirstLineToItsFullWidthByItsEndTime)
{
    KaraokeWindowFixture f;
    f.addSampleScript();
    f.open();
    KaraokeSettingsWindow &k = *f.karaoke;
    EXPECT_EQ(k.objectName(), QStringLiteral("TForm47"));
    EXPECT_EQ(k.windowTitle(), QStringLiteral("卡拉OK设置"));
    EXPECT_EQ(k.backButton()->text(), QStringLiteral("返     回"));
    EXPECT_EQ(k.panel()->size(), QSize(800, 450));
    EXPECT_FALSE(k.soundNote()->isVisible()) << "this clock has sound";
    test::expectWidgetsFit(k);

    // Both a script and a song must be clicked before "播放" starts anything; the next test shows
    // the refusals.
    clickRow(k.scriptList(), 0);
    clickRow(k.songList(), 0);
    EXPECT_EQ(k.scriptField()->text(), QStringLiteral("甜蜜蜜"));
    EXPECT_EQ(k.songField()->text(), QStringLiteral("甜蜜蜜"));
    EXPECT_EQ(k.totalLabel()->text(), KaraokeClockText(f.driven.clock->length));
    EXPECT_EQ(k.positionLabel()->text(), QStringLiteral("00:00:00"));

    f.click(k.playButton());
    ASSERT_TRUE(k.previewRunning());
    // Whatever could change the scripts or the selection is locked while the preview runs.
    for (QWidget *w : std::initializer_list<QWidget *>{k.importButton(), k.deleteButton(), k.deleteAllButton(),
                                                       k.styleButton(), k.scriptList(), k.songList()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    const KaraokeLine &first = k.rows().script().lines[0];
    // The running width of the last unit covers the whole line, so this is the width the wipe has
    // to reach.
    const int full = first.units.last().runningWidth;
    // Held by reference, so the loop reads the label as each tick leaves it; a copy would keep the
    // width it had at the start.
    const KaraokeLabel &sung = k.rows().schedule().upper().sung;
    int last = 0;
    // The step has to divide both 2000 and 3000: 40 ms lands on them at steps 50 and 75. With a
    // step that misses 3000, the picture checks below would be skipped without any failure.
    for (qint64 position = 0; position < 6000; position += 40) {
        f.at(position);
        ASSERT_EQ(k.positionLabel()->text(), KaraokeClockText(position));
        if (position < 2000) {
            // The line starts at 00:02. Skipping the rest leaves `last` at 0, the base for the
            // first comparison after the start.
            EXPECT_EQ(sung.geometry.width(), 0) << position;
            continue;
        }
        // Equal widths are allowed, since 40 ms may be too short to move the wipe by a whole
        // pixel.
        EXPECT_GE(sung.geometry.width(), last) << position;
        last = sung.geometry.width();
        if (position == 3000) {
            // Half sung: the start of the line in the sung colour, its end still unsung.
            ASSERT_GT(last, 0);
            // ASSERT rather than EXPECT: at a width of 0 or of `full`, one of the two rectangles
            // below would be empty and its colour counts would mean nothing.
            ASSERT_LT(last, full);
            // The panel alone is grabbed, not the window, because the label geometry is used
            // directly as picture coordinates.
            const QImage picture = k.panel()->grab().toImage();
            const QRect row = k.rows().schedule().upper().unsung.geometry;
            const QRect sungPart(row.left(), row.top(), last, row.height());
            // The two parts meet without overlapping. With `full` 300 and `last` 120, the sung
            // part takes the first 120 columns of the row and this one the remaining 180.
            const QRect unsungPart(row.left() + last, row.top(), full - last, row.height());
            EXPECT_GT(pixelsOf(picture, sungPart, Qt::blue), 20);
            // Exactly 0, while the other counts need just a minimum: a single white pixel left
            // here would mean that the wipe does not cover the unsung text.
            EXPECT_EQ(pixelsOf(picture, sungPart, Qt::white), 0);
            EXPECT_GT(pixelsOf(picture, unsungPart, Qt::white), 20);
        }
    }
    // The loop stopped at 5960. This is the last millisecond before the end time, and the wipe
    // must be complete by then.
    f.at(5999);
    EXPECT_GE(sung.geometry.width(), full) << "the line is sung by its end time, 00:06";

    // "暂停" holds the song and the wipe; "播放" goes on from there.
    f.click(k.pauseButton());
    EXPECT_EQ(f.driven.clock->state(), PlaybackState::Paused);
    // The clock text cuts off the part second instead of rounding: 5999 ms shows as 5 seconds.
    EXPECT_EQ(k.positionLabel()->text(), QStringLiteral("00:00:05"));
    f.click(k.playButton());
    EXPECT_EQ(f.driven.clock->state(), PlaybackState::Playing);
    // Pausing and starting again must neither rewind the song nor skip ahead.
    EXPECT_EQ(f.driven.clock->now, 5999);

    // The end of the song ends the preview.
    f.at(f.driven.clock->length);
    EXPECT_FALSE(k.previewRunning());
    EXPECT_EQ(k.positionLabel()->text(), QStringLiteral("00:00:00"));
    // The schedule is cleared along with the labels, so no line of the ended song stays on the
    // panel.
    EXPECT_FALSE(k.rows().schedule().upper().unsung.visible);
    EXPECT_TRUE(k.scriptList()->isEnabled());
    EXPECT_TRUE(k.importButton()->isEnabled());
    EXPECT_TRUE(f.notices.messages.isEmpty()) << f.notices.messages.join(QLatin1Char('|')).toStdString();
}

// Goes through the refusals first, then a start, a stop, a second start and the way out, with a
// song longer than an hour so that all three fields of the clock text are used.
TEST(KaraokeSettingsWindowTest, PlayingNeedsASongAndAScriptAndStopRestsTheTimes)
{
    KaraokeWindowFixture f;
    // Set before open(), which is where the clock is made.
    f.driven.lengthOverride = 3723900;  // 1 h 2 min 3.9 s
    f.addSampleScript();
    f.open();
    KaraokeSettingsWindow &k = *f.karaoke;
    // The song is asked for before the script, and "暂停" refuses just as "播放" does. The second
    // message comes although the table holds a script: a script counts once its row is clicked.
    f.click(k.playButton());
    clickRow(k.songList(), 0);
    f.click(k.pauseButton());
    EXPECT_EQ(f.notices.messages, (QStringList{QStringLiteral("没有选择音乐文件！"), QStringLiteral("没有导入卡拉OK歌词文件！")}));
    EXPECT_FALSE(k.previewRunning());

    // 3723900 ms is 3600000 + 120000 + 3000 + 900, and the last 900 are dropped.
    EXPECT_EQ(k.totalLabel()->text(), QStringLiteral("01:02:03"));
    clickRow(k.scriptList(), 0);
    f.click(k.playButton());
    // 400 ms before the end, so the preview still runs although the position already reads the
    // same as the total.
    f.at(3723500);
    EXPECT_EQ(k.positionLabel()->text(), QStringLiteral("01:02:03"));
    f.click(k.stopButton());
    EXPECT_FALSE(k.previewRunning());
    EXPECT_EQ(k.positionLabel()->text(), QStringLiteral("00:00:00"));
    // Stopping resets the position but keeps the total, since the song is still selected.
    EXPECT_EQ(k.totalLabel()->text(), QStringLiteral("01:02:03"));
    EXPECT_EQ(f.driven.clock->state(), PlaybackState::Stopped);

    // "返     回" stops a running preview before it closes.
    f.click(k.playButton());
    f.at(2500);
    f.click(k.backButton());
    EXPECT_FALSE(k.isVisible());
    EXPECT_EQ(f.driven.clock->state(), PlaybackState::Stopped);
}

TEST(KaraokeSettingsWindowTest, ImportingThreeAndDeletingTheSecondRenumbersTheThird)
{
    KaraokeWindowFixture f;
    f.open();
    KaraokeSettingsWindow &k = *f.karaoke;
    const QStringList scripts{f.album.copyOfSampleScript(QStringLiteral("a")),
                              f.album.copyOfSampleScript(QStringLiteral("b")),
                              f.album.copyOfSampleScript(QStringLiteral("c"))};
    // One answer holding three paths: a single click on the import button adds three rows.
    f.album.files.openAnswers = {scripts};
    f.click(k.importButton());
    // Exactly one chooser was opened. ASSERT, because element 0 is read next.
    ASSERT_EQ(f.album.files.filters.size(), 1);
    EXPECT_EQ(f.album.files.filters[0], fileDialogFilter(QStringLiteral("导入卡拉OK歌词文件 (KSC)|*.ksc;")));
    EXPECT_EQ(f.album.files.preselected[0], QStringList{f.album.samplePath(QStringLiteral("ksc"))});
    EXPECT_EQ(f.column(KaraokeListCol::Number), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(f.column(KaraokeListCol::Name), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(f.column(KaraokeListCol::Bold), (QStringList{"使用", "使用", "使用"}));
    EXPECT_EQ(f.column(KaraokeListCol::Script), (QStringList{"简体", "简体", "简体"}));

    // Index 1 is script "b", the middle one, so there is a row after it whose number has to move
    // up.
    clickRow(k.scriptList(), 1);
    f.click(k.deleteButton());
    EXPECT_EQ(f.notices.messages, QStringList{QStringLiteral("卡拉OK歌词已经删除！")});
    EXPECT_EQ(f.column(KaraokeListCol::Number), (QStringList{"1", "2"}));
    EXPECT_EQ(f.column(KaraokeListCol::Name), (QStringList{"a", "c"}));
    // A reference to the project's own table, so the isEmpty() check at the end sees the state
    // after the later clicks.
    const Table &table = f.album.window->project().KaraokeStyleTable;
    ASSERT_EQ(table.rowCount(), 2);
    // The number alone could belong to either script; together with the location it shows that "c"
    // went from 3 to 2.
    EXPECT_EQ(table.cell(1, KaraokeCol::Number), QStringLiteral("2"));
    EXPECT_EQ(table.cell(1, KaraokeCol::Location), scripts[2]);
    EXPECT_TRUE(k.scriptField()->text().isEmpty()) << "deleting forgets the clicked script";

    f.notices.messages.clear();
    // Four refusals and results in a row: two scripts but none clicked, then all deleted, then
    // both buttons on an empty table. With nothing imported, "delete" reports the empty table
    // rather than the lacking selection.
    f.click(k.deleteButton());
    f.click(k.deleteAllButton());
    f.click(k.deleteAllButton());
    f.click(k.deleteButton());
    EXPECT_EQ(f.notices.messages, (QStringList{QStringLiteral("没有选中卡拉OK歌词文件！"),
                                               QStringLiteral("导入的卡拉OK歌词已全部删除！"),
                                               QStringLiteral("没有导入卡拉OK歌词文件！"),
                                               QStringLiteral("没有导入卡拉OK歌词文件！")}));
    EXPECT_EQ(k.scriptList()->rowCount(), 0);
    EXPECT_TRUE(table.isEmpty());
}

// Changes the second of two scripts in the style dialog, then checks three places: the table row,
// the list's wording and the preview's layout. The first script must stay as it was.
TEST(KaraokeSettingsWindowTest, TheStyleDialogWritesTheClickedScriptAndShowsTheMatches)
{
    KaraokeWindowFixture f;
    f.addSampleScript();
    f.addSampleScript();
    f.open();
    KaraokeSettingsWindow &k = *f.karaoke;
    // No row is clicked yet, so this gives a notice and opens no dialog.
    f.click(k.styleButton());
    EXPECT_EQ(f.notices.messages, QStringList{QStringLiteral("没有选中卡拉OK歌词文件！")});

    clickRow(k.scriptList(), 1);
    QStringList seen;
    // Must exist before the click on the style button, because a modal dialog holds up that click
    // until it is closed. `seen` proves that both dialogs really came up, and in which order;
    // without it the checks inside could be skipped unnoticed.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *style = qobject_cast<KaraokeStyleDialog *>(modal)) {
            seen << modal->objectName();
            EXPECT_EQ(style->windowTitle(), QStringLiteral("卡拉OK设置"));
            EXPECT_EQ(style->sizeBox()->currentText(), QStringLiteral("25"));
            EXPECT_TRUE(style->boldBox()->isChecked());
            test::expectWidgetsFit(*style);
            // Found by the colour name kept as item data, the same name the table stores. A
            // missing entry would give index -1 and clear the box, which the table checks below
            // would catch.
            style->wipeColourBox()->setCurrentIndex(style->wipeColourBox()->findData(QStringLiteral("clRed")));
            style->sizeBox()->setCurrentIndex(style->sizeBox()->findText(QStringLiteral("30")));
            QTest::mouseClick(style->italicBox(), Qt::LeftButton);
            QTest::mouseClick(style->traditionalButton(), Qt::LeftButton);
            QTest::mouseClick(style->okButton(), Qt::LeftButton);
        } else if (auto *matches = qobject_cast<KaraokeMatchDialog *>(modal)) {
            seen << modal->objectName();
            test::expectWidgetsFit(*matches);
            const QTableWidget *lines = matches->lines();
            // Two scripts and one song give two rows. Song and script are paired by position, so
            // the second script stands beside an empty song cell.
            EXPECT_EQ(lines->rowCount(), 2);
            EXPECT_EQ(lines->item(0, 1)->text(), QStringLiteral("甜蜜蜜"));
            EXPECT_EQ(lines->item(0, 2)->text(), QStringLiteral("<--->"));
            EXPECT_EQ(lines->item(1, 1)->text(), QString()) << "one song for two scripts";
            EXPECT_EQ(lines->item(1, 3)->text(), QStringLiteral("甜蜜蜜"));
            QTest::mouseClick(matches->okButton(), Qt::LeftButton);
        }
        return true;
    });
    f.click(k.styleButton());
    f.click(k.matchButton());
    EXPECT_EQ(seen, (QStringList{QStringLiteral("TForm48"), QStringLiteral("TForm51")}));

    const Table &table = f.album.window->project().KaraokeStyleTable;
    EXPECT_EQ(table.cell(1, KaraokeCol::WipeColourName), QStringLiteral("clRed"));
    // The number keeps red in its lowest byte: 255 is clRed, and red plus green gives the 65535 of
    // clYellow used in the style dialog test.
    EXPECT_EQ(table.cell(1, KaraokeCol::WipeColourNumber), QStringLiteral("255"));
    EXPECT_EQ(table.cell(1, KaraokeCol::Size), QStringLiteral("30"));
    EXPECT_EQ(table.cell(1, KaraokeCol::Italic), QStringLiteral("T"));
    EXPECT_EQ(table.cell(1, KaraokeCol::Script), QStringLiteral("fanti"));
    EXPECT_EQ(table.cell(0, KaraokeCol::Size), QStringLiteral("25")) << "the other script keeps its style";
    EXPECT_EQ(f.column(KaraokeListCol::WipeColourName), (QStringList{"clBlue", "clRed"}));
    // The list words the flags for the user, "使用" or "无", where the table holds a code such as
    // "T".
    EXPECT_EQ(f.column(KaraokeListCol::Italic), (QStringList{"无", "使用"}));
    EXPECT_EQ(f.column(KaraokeListCol::Script), (QStringList{"简体", "繁体"}));
    // The second script is still the clicked one, so its new colour reaches the loaded schedule
    // without another click.
    EXPECT_EQ(k.rows().schedule().layout().sungColour, QColor(Qt::red)) << "the preview takes the new style";
}

// Each "默认" brings back its own line only; "取消" keeps nothing.
TEST(KaraokeStyleDialogTest, EachDefaultButtonRestoresItsLine)
{
    // Chosen to differ from what the default buttons bring back, so that a restored line shows and
    // an untouched one can be told apart.
    KaraokeStyleChoice odd;
    odd.colourName = QStringLiteral("clYellow");
    odd.colourNumber = QStringLiteral("65535");
    odd.wipeColourName = QStringLiteral("clRed");
    odd.wipeColourNumber = QStringLiteral("255");
    odd.size = QStringLiteral("33");
    odd.font = QStringLiteral("DejaVu Sans");
    odd.bold = false;
    odd.italic = true;
    odd.underline = true;
    odd.traditional = true;
    const KaraokeStyleChoice standard = DefaultKaraokeStyle();
    using Line = KaraokeStyleDialog::Line;
    for (Line line : {Line::Colour, Line::WipeColour, Line::Font, Line::Size, Line::FontStyle, Line::Characters}) {
        SCOPED_TRACE(int(line));
        // A new dialog for each line, so that no round sees what an earlier button restored.
        KaraokeStyleDialog dialog(odd);
        dialog.show();
        QTest::mouseClick(dialog.defaultButton(line), Qt::LeftButton);
        // Starts from `odd` and patches just the fields of the pressed line; the comparison below
        // then also catches a button that touches another line.
        KaraokeStyleChoice expected = odd;
        switch (line) {
        case Line::Colour:
            expected.colourName = standard.colourName;
            expected.colourNumber = standard.colourNumber;
            EXPECT_EQ(dialog.colourBox()->currentData().toString(), QStringLiteral("clWhite"));
            break;
        case Line::WipeColour:
            expected.wipeColourName = standard.wipeColourName;
            expected.wipeColourNumber = standard.wipeColourNumber;
            EXPECT_EQ(dialog.wipeColourBox()->currentData().toString(), QStringLiteral("clBlue"));
            break;
        case Line::Font:
            expected.font = standard.font;
            EXPECT_EQ(dialog.fontBox()->currentText(), QStringLiteral("黑体"));
            break;
        case Line::Size:
            expected.size = standard.size;
            EXPECT_EQ(dialog.sizeBox()->currentText(), QStringLiteral("25"));
            break;
        case Line::FontStyle:
            // Written out instead of copied from `standard`: this button clears all three marks.
            // Bold is already off in `odd`, so the visible change is in italic and underline.
            expected.bold = expected.italic = expected.underline = false;
            EXPECT_FALSE(dialog.boldBox()->isChecked() || dialog.italicBox()->isChecked()
                         || dialog.underlineBox()->isChecked());
            break;
        case Line::Characters:
            expected.traditional = false;
            EXPECT_TRUE(dialog.simplifiedButton()->isChecked());
            break;
        }
        // Read without pressing "确定": choice() follows the widgets at once.
        const KaraokeStyleChoice &got = dialog.choice();
        EXPECT_EQ(QStringList({got.colourName, got.colourNumber, got.wipeColourName, got.wipeColourNumber, got.font,
                               got.size}),
                  QStringList({expected.colourName, expected.colourNumber, expected.wipeColourName,
                               expected.wipeColourNumber, expected.font, expected.size}));
        EXPECT_EQ(std::make_tuple(got.bold, got.italic, got.underline, got.traditional),
                  std::make_tuple(expected.bold, expected.italic, expected.underline, expected.traditional));
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

// The offscreen test platform normally has no audio output: the previews
// then run on the silent clock and say so once, in the window.
TEST(PreviewWithoutSoundDevice, TheSilentClockIsChosenAndTheWindowSaysSoOnce)
{
    // With an output device the clock would have sound and no note would show, so there is nothing
    // to check.
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has a sound device";
    SampleAlbumFixture f;
    QStringList checked;
    // Counts the labels that mention the sound device over the whole window, so a second note
    // anywhere in it fails, not just a wrong text in the known one.
    auto sayOnce = [&](QWidget *window, bool hasSound, QLabel *note) {
        EXPECT_FALSE(hasSound);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), QStringLiteral("没有找到声音设备，预览没有声音。"));
        int saying = 0;
        for (const QLabel *label : window->findChildren<QLabel *>())
            saying += label->text().contains(QStringLiteral("声音设备")) ? 1 : 0;
        EXPECT_EQ(saying, 1);
        checked << window->objectName();
    };
    // The checks run inside the callback because the window is modal: by the time runCommand()
    // returns, it has been closed.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *karaoke = qobject_cast<KaraokeSettingsWindow *>(modal)) {
            sayOnce(karaoke, karaoke->clock().hasSound(), karaoke->soundNote());
            // The sample album's own script rows are kept here, so row 0 can be clicked in both
            // lists.
            clickRow(karaoke->scriptList(), 0);
            clickRow(karaoke->songList(), 0);
            QTest::mouseClick(karaoke->playButton(), Qt::LeftButton);
            EXPECT_TRUE(karaoke->previewRunning());
            EXPECT_EQ(karaoke->clock().state(), PlaybackState::Playing);
            // A second "播放" while the preview is running must not add another note.
            QTest::mouseClick(karaoke->playButton(), Qt::LeftButton);
            sayOnce(karaoke, karaoke->clock().hasSound(), karaoke->soundNote());
            QTest::mouseClick(karaoke->backButton(), Qt::LeftButton);
        }
        return true;
    });
    f.window->runCommand(MainCommand::KaraokeSettings);
    // Two entries, one before and one after playing. An empty list would mean that the window
    // never opened.
    EXPECT_EQ(checked, (QStringList{QStringLiteral("TForm47"), QStringLiteral("TForm47")}));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('|')).toStdString();
}

}  // namespace
