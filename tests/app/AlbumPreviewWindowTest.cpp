// "相册预览" driven as the user does: F5 and the bottom label open it, the
// keys, the buttons and the seek bar move picture and sound together, the
// picture follows the clock, and closing the window lets the preview go.
#include "DialogFit.h"
#include "FrameComparison.h"
#include "PhotoAlbumSupport.h"
#include "PreviewSupport.h"
#include "WidgetInput.h"

#include "app/frame/SkinSheets.h"
#include "app/main_window/BottomBar.h"
#include "app/production/AlbumPreviewPicture.h"
#include "app/production/AlbumPreviewWindow.h"
#include "app/production/AlbumSeekBar.h"

#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/preview/SongLengthReading.h"
#include "core/production/preview/AlbumPreviewEngine.h"
#include "core/production/preview/AlbumPreviewPlayer.h"
#include "core/workspace/SkinSlices.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// The longest wait for one picture, in milliseconds; running out of it fails the test.
constexpr int kPictureWaitMs = 30000;

// An album of two photos in their templates with the sample song and its
// lyrics, in a main window whose album previews run on clocks the test moves.
struct PreviewedAlbum {
    explicit PreviewedAlbum(Edition edition, int photos = 2)
        : f(edition, QSize(1366, 768), false, {}, driven.playback())
    {
        // With 0 photos the import is left out and only the closing template remains to be
        // previewed.
        if (photos > 0) {
            EXPECT_EQ(importPhotos(*f.window, f.writePhotos(photos)), photos);
        }
        // Song and lyrics go straight into the project's tables, past the import windows, so the
        // main window has to be told by refreshAreas() below.
        const QString song = f.dir.at(QStringLiteral("yinyuegeci/甜蜜蜜.mp3"));
        const SongLengthReading length = ReadSongLength(song);
        EXPECT_TRUE(length.error.isEmpty()) << length.error.toStdString();
        project().MusicTable.appendRow(MusicRow(1, song, length.lengthMs));
        project().LyricsTable.appendRow(LyricsRow(1, f.dir.at(QStringLiteral("yinyuegeci/甜蜜蜜.lrc"))));
        f.window->refreshAreas();
    }
    Project &project() { return f.window->project(); }

    // A preview window of the album, opened, shown and active.
    std::unique_ptr<AlbumPreviewWindow> open(QSize screen = QSize(1366, 768))
    {
        // The caller owns the window and has to declare it after the album, so that it is
        // destroyed before the main window passed to it here.
        auto window = std::make_unique<AlbumPreviewWindow>(project(), project().paths().programFolder(),
                                                           driven.playback(), f.window.get(), screen);
        // A failed opening is only reported, not stopped at: the window is returned all the same,
        // and tests that need the player check it themselves.
        const QString error = window->openAlbum();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        // Key presses are meant for an active window, so the tests get it only once it is one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // Moves the album's time to `ms` on the clock of the part playing.
    void moveClockTo(const AlbumPreviewWindow &window, qint64 ms)
    {
        const AlbumPreviewClock &clock = window.player()->clock();
        // Needs a part to be current. A failed ASSERT leaves this helper only; the calling test
        // goes on.
        ASSERT_GE(clock.part(), 0);
        const AlbumSoundPart &part = clock.parts()[clock.part()];
        // A part without a path is silence and runs on a clock of its own; moving the song's clock
        // would not advance it.
        DrivenClock *moved = part.path.isEmpty() ? driven.silence : driven.clock;
        ASSERT_NE(moved, nullptr);
        // Each part's clock counts from the start of that part: for a part starting at 4000 ms,
        // album time 5000 is 1000 on its clock.
        moved->now = ms - part.startMs;
    }

    DrivenPlayback driven;
    MainWindowFixture f;
};

// Lets the engine make picture `frame` and shows it with a look at the
// clock. The engine learns where the clock is before anything is taken from
// it, so that the wait sees the picture.
void showPictureOf(AlbumPreviewWindow &window, long long frame)
{
    // Moves nothing itself: callers first bring the clock to `frame`, by moveClockTo(), a seek, or
    // a stop.
    AlbumPreviewPlayer &player = *window.player();
    player.engine().setClock(player.frame());
    ASSERT_TRUE(player.engine().waitFor(frame, kPictureWaitMs)) << frame;
    window.tick();
}

QString timeOf(long long frame, long long total)
{
    // The right side is the number of pictures, not the last index, so even on the last picture
    // the left side stays one picture short of it.
    return AlbumPreviewTimeText(frame) + QStringLiteral(" / ") + AlbumPreviewTimeText(total);
}

// A key to the window, and what it set off (a resize, a repaint) done.
void pressKey(QWidget *window, Qt::Key key)
{
    QTest::keyClick(window, key);
    QCoreApplication::processEvents();
}

TEST(AlbumPreviewWindowTest, OpensOnTheFirstPictureInAWindowThatFitsTheScreen)
{
    PreviewedAlbum album(Edition::Professional);
    auto window = album.open();
    AlbumPreviewPlayer *player = window->player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("相册预览"));
    EXPECT_TRUE(player->engine().isOpen());
    const long long total = player->timeline().totalFrames();
    // Two templates and the closing one, all marked on the bar.
    EXPECT_EQ(window->seekBar()->timeline().totalFrames(), total);
    EXPECT_EQ(window->seekBar()->timeline().spans().size(), 3);
    // A picture lasts 40 ms, 25 to the second; the times and picture numbers in these tests are
    // converted with that.
    EXPECT_EQ(player->clock().duration(), total * 40);

    EXPECT_EQ(window->picture()->shownFrame(), 0);
    EXPECT_EQ(window->picture()->image().size(), QSize(960, 540));
    // The picture area is exactly as large as the picture, so on this screen it is shown unscaled
    // and without black borders.
    EXPECT_EQ(window->picture()->pictureRect(), QRect(QPoint(0, 0), QSize(960, 540)));
    EXPECT_EQ(window->picture()->size(), QSize(960, 540));
    EXPECT_EQ(window->timeLabel()->text(), timeOf(0, total));
    EXPECT_EQ(window->playButton()->text(), QStringLiteral("播放"));
    EXPECT_EQ(window->stopButton()->text(), QStringLiteral("停止"));
    EXPECT_FALSE(window->soundNote()->isVisible());
    EXPECT_LE(window->width(), 1366);
    EXPECT_LE(window->height(), 768 - 40) << "room for a task bar";
    expectWidgetsFit(*window);

    // A smaller screen: a smaller picture of the same shape.
    auto small = album.open(QSize(1024, 600));
    EXPECT_LE(small->width(), 1024);
    EXPECT_LE(small->height(), 600);
    const QRect picture = small->picture()->pictureRect();
    EXPECT_LT(picture.width(), 960);
    // Whole pixels rarely give 16:9 exactly, hence the tolerance: 853 x 480 would come to 15.99.
    EXPECT_NEAR(picture.width() * 9.0 / picture.height(), 16.0, 0.1);
    expectWidgetsFit(*small);
}

TEST(AlbumPreviewWindowTest, SpacePlaysAndPausesAndThePictureFollowsTheClock)
{
    PreviewedAlbum album(Edition::Lite);
    auto window = album.open();
    const long long total = window->player()->timeline().totalFrames();
    // Opening alone has to create the song's clock, before anything is played; the checks below
    // read its state.
    ASSERT_NE(album.driven.clock, nullptr);

    pressKey(window.get(), Qt::Key_Space);
    EXPECT_TRUE(window->player()->playing());
    EXPECT_EQ(album.driven.clock->state(), PlaybackState::Playing);
    EXPECT_EQ(window->playButton()->text(), QStringLiteral("暂停"));

    // Two seconds in: picture 50, at the time and place of the bar.
    album.moveClockTo(*window, 2000);
    showPictureOf(*window, 50);
    EXPECT_EQ(window->picture()->shownFrame(), 50);
    EXPECT_EQ(window->timeLabel()->text(), timeOf(50, total));
    EXPECT_EQ(window->seekBar()->position(), 50);
    // Kept for the comparison at the end, when the window is closed and its player gone.
    const QImage shown = window->picture()->image();
    ASSERT_EQ(shown.size(), QSize(960, 540));

    // Paused, the clock holds and so does the picture.
    pressKey(window.get(), Qt::Key_Space);
    EXPECT_FALSE(window->player()->playing());
    EXPECT_EQ(album.driven.clock->state(), PlaybackState::Paused);
    EXPECT_EQ(window->playButton()->text(), QStringLiteral("播放"));
    // Another look at the clock, which still stands at 2000 ms, must not move the picture on.
    window->tick();
    EXPECT_EQ(window->picture()->shownFrame(), 50);

    // The button toggles as Space does.
    click(window->playButton());
    EXPECT_TRUE(window->player()->playing());
    click(window->playButton());
    EXPECT_FALSE(window->player()->playing());

    // Closing lets the sound, the engine's worker and its pictures go.
    window->reject();
    // The window object still exists here, held by the test; closing it is what drops the player,
    // not its destruction.
    EXPECT_EQ(window->player(), nullptr);
    EXPECT_FALSE(window->isVisible());

    // Picture 50 is the album's own: what a fresh engine makes of it.
    AlbumPreviewEngine engine(album.project(), album.project().paths().programFolder());
    ASSERT_EQ(engine.open(), QString());
    // Goes directly to picture 50, without playing up to it, so the comparison also shows that a
    // picture does not depend on how it was reached.
    engine.seek(50);
    ASSERT_TRUE(engine.waitFor(50, kPictureWaitMs));
    const PreviewPicture reference = engine.take(50);
    ASSERT_EQ(reference.frame, 50);
    // A small mean difference is allowed instead of asking for equal pixels.
    EXPECT_LT(meanDifference(shown, reference.image), 2.0);
}

TEST(AlbumPreviewWindowTest, ArrowsHomeEndTheBarAndStopMovePictureSoundAndTime)
{
    PreviewedAlbum album(Edition::Professional);
    auto window = album.open();
    AlbumPreviewPlayer &player = *window->player();
    const long long total = player.timeline().totalFrames();
    // A step is 125 pictures, or 5 seconds. The album must be longer than 250 pictures, or the
    // second step to the right would be cut short at its end.
    ASSERT_GT(total, 2 * 125) << "room for two steps";

    pressKey(window.get(), Qt::Key_Right);
    EXPECT_EQ(player.frame(), 125);
    EXPECT_EQ(player.clock().position(), 5000);
    EXPECT_EQ(window->timeLabel()->text(), timeOf(125, total));
    EXPECT_EQ(window->seekBar()->position(), 125);
    pressKey(window.get(), Qt::Key_Right);
    EXPECT_EQ(player.frame(), 250);
    pressKey(window.get(), Qt::Key_Left);
    EXPECT_EQ(player.frame(), 125);
    // From 125 the first step reaches 0 and the second would reach -125, which is held at 0.
    pressKey(window.get(), Qt::Key_Left);
    pressKey(window.get(), Qt::Key_Left);
    EXPECT_EQ(player.frame(), 0) << "kept inside the album";
    EXPECT_FALSE(player.playing()) << "a seek does not start the preview";

    pressKey(window.get(), Qt::Key_End);
    // Pictures count from 0, so the last one is total - 1.
    EXPECT_EQ(player.frame(), total - 1);
    EXPECT_EQ(window->timeLabel()->text(), timeOf(total - 1, total));
    pressKey(window.get(), Qt::Key_Home);
    EXPECT_EQ(player.frame(), 0);
    EXPECT_EQ(window->timeLabel()->text(), timeOf(0, total));

    // A click on the second template's mark goes to its first picture,
    // which shows though the preview is paused.
    AlbumSeekBar *bar = window->seekBar();
    // Span 1 is the second template; its mark is placed at its first picture.
    const long long second = bar->timeline().spans()[1].firstFrame;
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->markX(1), bar->height() / 2));
    EXPECT_EQ(player.frame(), second);
    EXPECT_EQ(player.clock().position(), second * 40);
    EXPECT_EQ(window->timeLabel()->text(), timeOf(second, total));
    showPictureOf(*window, second);
    EXPECT_EQ(window->picture()->shownFrame(), second);

    // A drag follows the pointer.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 4, bar->height() / 2));
    // The press already seeks, so this is the picture a quarter along the bar, not the template
    // start clicked before.
    const long long pressed = player.frame();
    QTest::mouseMove(bar, QPoint(bar->width() * 3 / 4, bar->height() / 2));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() * 3 / 4, bar->height() / 2));
    EXPECT_GT(player.frame(), pressed);
    EXPECT_EQ(bar->position(), player.frame());
    EXPECT_EQ(window->timeLabel()->text(), timeOf(player.frame(), total));

    // While playing a seek plays on from there; "停止" goes back to 0, stopped.
    pressKey(window.get(), Qt::Key_Space);
    // Home brings the album back to 0 while it plays, so the clock is moved from the start of the
    // album below.
    pressKey(window.get(), Qt::Key_Home);
    EXPECT_TRUE(player.playing());
    album.moveClockTo(*window, 1200);
    // A plain tick is enough, as only the player's place is checked and not the picture shown:
    // 1200 ms / 40 = 30.
    window->tick();
    EXPECT_EQ(player.frame(), 30);
    click(window->stopButton());
    EXPECT_FALSE(player.playing());
    // Stopping is more than pausing at 0: the clock's state is Stopped, where Space leaves it
    // Paused.
    EXPECT_EQ(player.clock().state(), PlaybackState::Stopped);
    EXPECT_EQ(player.frame(), 0);
    EXPECT_EQ(window->timeLabel()->text(), timeOf(0, total));
    EXPECT_EQ(window->playButton()->text(), QStringLiteral("播放"));
    showPictureOf(*window, 0);
    EXPECT_EQ(window->picture()->shownFrame(), 0);
}

TEST(AlbumPreviewWindowTest, PlayingToTheAlbumsEndStopsThereAndPlayStartsAgain)
{
    PreviewedAlbum album(Edition::Lite);
    auto window = album.open();
    AlbumPreviewPlayer &player = *window->player();
    const long long total = player.timeline().totalFrames();

    pressKey(window.get(), Qt::Key_End);
    pressKey(window.get(), Qt::Key_Space);
    // The album's full length, one picture past the last: with 500 pictures this is 20000 ms,
    // while picture 499 begins at 19960.
    album.moveClockTo(*window, total * 40);
    window->tick();
    window->tick();
    EXPECT_FALSE(player.playing());
    // Held on the last picture, as picture `total` does not exist.
    EXPECT_EQ(player.frame(), total - 1);
    EXPECT_EQ(window->playButton()->text(), QStringLiteral("播放"));
    EXPECT_EQ(window->timeLabel()->text(), timeOf(total - 1, total));

    pressKey(window.get(), Qt::Key_Space);
    EXPECT_TRUE(player.playing());
    // Playing again from the end starts over; going on from the last picture would end at once.
    EXPECT_EQ(player.frame(), 0);
    showPictureOf(*window, 0);
    EXPECT_EQ(window->picture()->shownFrame(), 0);
}

TEST(AlbumPreviewWindowTest, ThePictureKeepsItsShapeAndGoesFullScreenAndBack)
{
    PreviewedAlbum album(Edition::Professional);
    auto window = album.open();
    AlbumPreviewPicture *picture = window->picture();

    // Much taller than the picture needs: at 700 pixels wide, 16:9 takes only about 394 in height,
    // so the width limits the picture and the rest is left over above and below.
    window->resize(700, 640);
    // Lets the event loop turn, so that the layout has followed the new size before it is
    // measured.
    QTest::qWait(1);
    QRect shown = picture->pictureRect();
    EXPECT_EQ(shown.width(), picture->width());
    EXPECT_NEAR(shown.width() * 9.0 / shown.height(), 16.0, 0.1);
    // One pixel of play, for the rounding when the leftover height is odd.
    EXPECT_NEAR(shown.center().y(), picture->height() / 2, 1) << "black above and below";

    QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isFullScreenPicture());
    EXPECT_EQ(window->body()->geometry(), window->rect()) << "the frame's title gives way";
    pressKey(window.get(), Qt::Key_F11);
    EXPECT_FALSE(window->isFullScreenPicture());
    // Back below the title, where the body was before the full screen.
    EXPECT_EQ(window->body()->y(), SkinnedDialog::titleHeight());

    // Enters by key this time, where the double click did it before, so that both ways in are
    // tried, and then both ways out.
    pressKey(window.get(), Qt::Key_F11);
    EXPECT_TRUE(window->isFullScreenPicture());
    pressKey(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreenPicture());
    EXPECT_TRUE(window->isVisible()) << "Escape leaves the full screen first";
    // Leaving the full screen must not end the preview: the player goes only with the second
    // Escape, which closes the window.
    ASSERT_NE(window->player(), nullptr);
    pressKey(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(window->player(), nullptr);
}

TEST(AlbumPreviewWindowTest, WithoutASoundDeviceItPlaysSilentlyAndSaysSo)
{
    PreviewedAlbum album(Edition::Lite);
    // Has to be set before open(), since the note about the missing device is already decided and
    // shown when that returns.
    album.driven.sound = false;
    auto window = album.open();
    EXPECT_TRUE(window->soundNote()->isVisible());
    EXPECT_EQ(window->soundNote()->text(), NoSoundDeviceText());
    pressKey(window.get(), Qt::Key_Space);
    album.moveClockTo(*window, 3000);
    window->tick();
    // Time runs on without sound: 3000 ms / 40 = 75.
    EXPECT_EQ(window->player()->frame(), 75);
    expectWidgetsFit(*window);
}

// F5 and the bottom label open the preview over the main window of either
// edition; it is gone once closed. Resting on the label lights its part of the bar.
TEST(AlbumPreviewWindowTest, F5AndTheBottomLabelOpenThePreviewInBothEditions)
{
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        SCOPED_TRACE(edition == Edition::Lite ? "Lite" : "Professional");
        PreviewedAlbum album(edition);
        TForm1 &main = *album.f.window;
        // A QPointer turns null when its window is destroyed, which is how the waits below tell a
        // preview that is gone from one merely hidden.
        QList<QPointer<AlbumPreviewWindow>> opened;
        // Noted while each window lives, as the windows are destroyed before the numbers are
        // checked.
        QList<long long> firstFrames;
        ModalAnswerer answerer([&](QWidget *modal) {
            auto *preview = qobject_cast<AlbumPreviewWindow *>(modal);
            if (!preview)
                return false;
            opened.append(preview);
            firstFrames.append(preview->picture()->shownFrame());
            EXPECT_TRUE(preview->player() && preview->player()->engine().isOpen());
            // Ends the modal preview, so that the main window can take the next click.
            preview->reject();
            return true;
        });

        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_F5);
        // Waits for both the opening and the destruction, which need the event loop to run.
        ASSERT_TRUE(waitFor([&] { return opened.size() == 1 && !opened.first(); }));

        BottomBar *bar = main.bottomBar();
        BarLabel *label = bar->label(BottomLabel::AlbumPreview);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("预览相册"));
        EXPECT_TRUE(label->isVisible());
        click(label);
        ASSERT_TRUE(waitFor([&] { return opened.size() == 2 && !opened.last(); }));
        EXPECT_EQ(firstFrames, (QList<long long>{0, 0}));
        EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('\n').toStdString();

        // The label is clear of the others and lights its own part of the bar.
        for (int i = 0; i < int(BottomLabel::AlbumPreview); ++i) {
            EXPECT_FALSE(label->geometry().intersects(bar->label(BottomLabel(i))->geometry())) << i;
        }
        // The span is given in the window's coordinates, but the bar's grabbed image starts at the
        // bar's own top: with the bar at y 700, a span at 710 lies at 10 in the image.
        const QRect span = main.arrangement().albumPreviewSpan.translated(0, -main.arrangement().bar.y());
        const QPoint middle = span.center();
        const QImage lit = SkinSheets::shared().slice(SkinSlice::BarJoint, SkinSheet::LargeHover).toImage();
        // Read at the same height as the bar's pixel below, so the two colours can be compared
        // directly.
        const QRgb litColour = lit.pixel(lit.width() / 2, middle.y());
        // The unlit colour is checked first; otherwise the match after entering would prove
        // nothing.
        EXPECT_NE(bar->grab().toImage().pixel(span.left() + 2, middle.y()), litColour);
        // Sent as events instead of moving the pointer, so the result does not depend on where the
        // real mouse rests.
        QEnterEvent enter(QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), label->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(label, &enter);
        EXPECT_EQ(bar->highlighted(), int(BottomLabel::AlbumPreview));
        EXPECT_EQ(bar->grab().toImage().pixel(span.left() + 2, middle.y()), litColour);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, &leave);
        EXPECT_NE(bar->grab().toImage().pixel(span.left() + 2, middle.y()), litColour);
    }
}

TEST(AlbumPreviewWindowTest, AnAlbumThatCannotBePreviewedIsRefusedWithTheReason)
{
    PreviewedAlbum album(Edition::Professional);
    const QString notVideo = album.f.dir.at(QStringLiteral("media/片头.avi"));
    // The file exists and is named like a video but holds plain text, so the refusal comes from
    // its content and not from a missing file.
    writeFile(notVideo, QByteArray("not a video"));
    album.project().settings.OpeningVideoPath = notVideo;
    // Without a handler of its own: the answerer deals with the message box and keeps its text.
    ModalAnswerer answerer;
    TForm1 &main = *album.f.window;
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_F5);
    ASSERT_TRUE(waitFor([&] { return !answerer.messages.isEmpty(); }));
    const QString message = answerer.messages.first();
    // The message has to name both the setting at fault and the file, so the user can tell what to
    // replace.
    EXPECT_TRUE(message.contains(QStringLiteral("片头视频")) && message.contains(notVideo)) << message.toStdString();
    EXPECT_TRUE(answerer.otherWindows.isEmpty()) << "no preview window opens";
}

TEST(AlbumPreviewWindowTest, AnAlbumWithoutPhotosPlaysItsClosingTemplate)
{
    PreviewedAlbum album(Edition::Lite, 0);
    auto window = album.open();
    ASSERT_NE(window->player(), nullptr);
    const PreviewTimeline &timeline = window->player()->timeline();
    // The closing template is there even without photos, so the timeline is not empty.
    ASSERT_EQ(timeline.spans().size(), 1);
    EXPECT_EQ(timeline.spans().first().kind, PreviewSpan::Kind::Closing);
    // 100 pictures are 4 seconds, so the 2000 ms below fall halfway, on picture 50.
    EXPECT_EQ(timeline.totalFrames(), 100);
    EXPECT_EQ(window->timeLabel()->text(), timeOf(0, 100));
    EXPECT_EQ(window->picture()->shownFrame(), 0);
    pressKey(window.get(), Qt::Key_Space);
    album.moveClockTo(*window, 2000);
    showPictureOf(*window, 50);
    EXPECT_EQ(window->picture()->shownFrame(), 50);
}

}  // namespace
