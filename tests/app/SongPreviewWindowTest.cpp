/*
 * Drives the lyrics and music preview windows by mouse clicks and a clock set by hand, and checks
 * their labels, the lyrics panel, the notices and that the song is let go. The fixture opens one
 * window over a sample album; a test then chooses rows, presses play, sets a position and has the
 * window take one step, so no playing time is really waited for. The last test goes through the
 * preview commands instead, answers the windows they open from a callback, and runs only on a
 * machine without a sound device.
 */
#include "PreviewSupport.h"

#include "DialogFit.h"

#include "app/music_lyrics/LyricsLinePanel.h"
#include "app/music_lyrics/MusicLyricsPreviewCommands.h"
#include "app/music_lyrics/SongPreviewWindow.h"

#include "core/platform/Notifier.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// The order of the members matters: `preview` is last and so destroyed first, while its parent
// window and the playback and notices it was given still exist.
struct SongPreviewFixture {
    void open(SongPreview kind)
    {
        preview = std::make_unique<SongPreviewWindow>(kind, album.window->project(), notices, driven.playback(),
                                                      album.window.get());
        preview->show();
        // A failed ASSERT leaves only open(), not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
    }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Moves the song to `position` in milliseconds and lets the window react once. Setting the
    // clock alone would not run the window's step.
    void at(qint64 position)
    {
        driven.clock->now = position;
        preview->tick();
    }

    SampleAlbumFixture album;
    DrivenPlayback driven;
    RecordingNotifier notices;
    std::unique_ptr<SongPreviewWindow> preview;
};

TEST(SongPreviewWindowTest, TheLyricsPreviewShowsTheLineOfEachSecondUntilTheSongEnds)
{
    SongPreviewFixture f;
    f.open(SongPreview::Lyrics);
    SongPreviewWindow &w = *f.preview;
    EXPECT_EQ(w.objectName(), QStringLiteral("TForm29"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("歌词预览"));
    EXPECT_EQ(w.playButton()->text(), QStringLiteral("预览歌词"));
    EXPECT_EQ(w.backButton()->text(), QStringLiteral("返        回"));
    EXPECT_EQ(w.panel()->size(), QSize(679, 390));
    EXPECT_EQ(w.elapsedLabel()->text(), QStringLiteral("00:00"));
    EXPECT_EQ(w.totalLabel()->text(), QStringLiteral("00:00"));
    test::expectWidgetsFit(w);

    // Play is pressed with nothing chosen, then with lyrics alone. The two notices show the order
    // of the checks: lyrics first, then music.
    f.click(w.playButton());
    clickRow(w.lyricsList(), 0);
    f.click(w.playButton());
    EXPECT_EQ(f.notices.messages, (QStringList{QStringLiteral("没有选择歌词文件！"),
                                               QStringLiteral("没有选择音乐文件！选择音乐文件后再进行歌词预览")}));
    clickRow(w.songList(), 0);
    EXPECT_EQ(w.songField()->text(), QStringLiteral("甜蜜蜜"));
    EXPECT_EQ(w.lyricsField()->text(), QStringLiteral("甜蜜蜜"));
    EXPECT_EQ(w.totalLabel()->text(), QStringLiteral("00:32")) << "the sample song is 32 s long";

    f.click(w.playButton());
    ASSERT_TRUE(w.playing());
    // 10500 ms lies within second 10, so the label drops the half second and the panel shows the
    // line of 00:10.
    f.at(10500);
    EXPECT_EQ(w.elapsedLabel()->text(), QStringLiteral("00:10"));
    EXPECT_EQ(w.panel()->text(), QStringLiteral("我在桥边等你"));
    EXPECT_EQ(w.panel()->lineStyle().fontPoints, 13) << "size 10 on the 679-wide panel";
    // 13 x 96 / 72 = 17.33, cut to 17 pixels.
    EXPECT_EQ(w.panel()->lineStyle().font.pixelSize(), 17) << "13 points at 96 dpi";
    const QImage picture = w.panel()->grab().toImage();
    const QRect line = w.panel()->lineStyle().rect;
    // Counts bright pixels inside the line's rectangle only, so text drawn elsewhere on the panel
    // would not pass. QRect's bottom() and right() are the last pixels inside, hence <=.
    int white = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x)
            white += qGray(picture.pixel(x, y)) > 200 ? 1 : 0;
    EXPECT_GT(white, 20) << "the line is drawn where its style places it";

    f.at(12000);
    EXPECT_EQ(w.panel()->text(), QStringLiteral("我在桥边等你")) << "no line at 00:12: the line stays";

    // A position equal to the length already counts as the end.
    f.at(f.driven.clock->length);
    EXPECT_FALSE(w.playing()) << "the end of the song stops the preview";
    EXPECT_EQ(w.elapsedLabel()->text(), QStringLiteral("00:00"));
    EXPECT_TRUE(w.panel()->text().isEmpty());
    EXPECT_FALSE(f.driven.clock->hasFile()) << "the song is let go";
    // Still the two notices from before playing: reaching the end adds none.
    EXPECT_EQ(f.notices.messages.size(), 2);
}

TEST(SongPreviewWindowTest, TheMusicPreviewShowsMinutesAndSecondsAndStops)
{
    SongPreviewFixture f;
    // Set before open(), which is where the playback is handed to the window.
    f.driven.lengthOverride = 245900;  // 4 min 5.9 s
    f.open(SongPreview::Music);
    SongPreviewWindow &w = *f.preview;
    EXPECT_EQ(w.objectName(), QStringLiteral("TForm28"));
    EXPECT_EQ(w.playButton()->text(), QStringLiteral("播放音乐"));

    clickRow(w.lyricsList(), 0);
    f.click(w.playButton());
    EXPECT_EQ(f.notices.messages, QStringList{QStringLiteral("没有选择音乐文件！")}) << "lyrics alone do not play";

    clickRow(w.songList(), 0);
    // 245900 ms is 245 whole seconds, 4 x 60 + 5; rounding up would show 04:06.
    EXPECT_EQ(w.totalLabel()->text(), QStringLiteral("04:05"));
    f.click(w.playButton());
    // 400 ms before the end, so the song is still playing and it is the stop button that ends it.
    f.at(245500);
    EXPECT_EQ(w.elapsedLabel()->text(), QStringLiteral("04:05"));
    f.click(w.stopButton());
    EXPECT_FALSE(w.playing());
    EXPECT_EQ(w.elapsedLabel()->text(), QStringLiteral("00:00"));
    EXPECT_FALSE(f.driven.clock->hasFile());

    f.click(w.playButton());
    EXPECT_TRUE(w.playing()) << "a stopped preview plays again";
    // Playing again starts from the beginning, not from the 245500 ms where it was stopped.
    EXPECT_EQ(f.driven.clock->now, 0);
    // Pressed while the song plays: going back must both close the window and let the file go.
    f.click(w.backButton());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(f.driven.clock->hasFile());
}

TEST(PreviewWithoutSoundDevice, TheSongPreviewsRunSilentlyAndSaySoOnce)
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has a sound device";
    SampleAlbumFixture f;
    // Collects the name of each window the callback worked through. Without it the test would pass
    // even if no preview had opened.
    QStringList checked;
    // Must exist before the commands run, since the previews are worked from inside this callback.
    // Both a song and lyrics are chosen there, so the same steps serve both kinds of preview.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *preview = qobject_cast<SongPreviewWindow *>(modal)) {
            EXPECT_FALSE(preview->clock().hasSound());
            clickRow(preview->songList(), 0);
            clickRow(preview->lyricsList(), 0);
            QTest::mouseClick(preview->playButton(), Qt::LeftButton);
            EXPECT_TRUE(preview->playing());
            EXPECT_EQ(preview->clock().state(), PlaybackState::Playing);
            // A second start is where a repeated note would show up.
            QTest::mouseClick(preview->stopButton(), Qt::LeftButton);
            QTest::mouseClick(preview->playButton(), Qt::LeftButton);
            EXPECT_TRUE(preview->soundNote()->isVisible());
            EXPECT_EQ(preview->soundNote()->text(), QStringLiteral("没有找到声音设备，预览没有声音。"));
            // findChildren() also returns hidden labels, so a second note would be counted even
            // when it is not visible.
            int saying = 0;
            for (const QLabel *label : preview->findChildren<QLabel *>())
                saying += label->text().contains(QStringLiteral("声音设备")) ? 1 : 0;
            EXPECT_EQ(saying, 1);
            checked << preview->objectName();
            // Closes the preview, so that the command that opened it can return and the next one
            // can run.
            QTest::mouseClick(preview->backButton(), Qt::LeftButton);
        }
        return true;
    });
    PreviewMusic(f.window->context(), 0);
    PreviewLyrics(f.window->context(), 0);
    EXPECT_EQ(checked, (QStringList{QStringLiteral("TForm28"), QStringLiteral("TForm29")}));
    // The missing sound is told by the note in the window alone, with no message box.
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('|')).toStdString();
}

}  // namespace
