// The album preview as the window plays it, without a window: play, pause,
// stop and every seek move the pictures and the sound together, tick()
// hands out the picture the clock has reached, and the opening video's own
// sound leads the songs when it has any.

#include "../driver/ProductionAlbum.h"

#include "TestSupport.h"
#include "TestVideos.h"

#include "core/music_lyrics/playback/SilentPlaybackClock.h"
#include "core/production/preview/AlbumPreviewPlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace album {
namespace {

constexpr int kPlayerPictureWaitMs = 30000;

// The player's clocks, silent and on the test's time.
struct PlayerTime {
    qint64 now = 100;
    PlaybackClockFactory clocks()
    {
        return [this] { return std::make_unique<SilentPlaybackClock>([this] { return now; }); };
    }
};

// Three one-photo templates and a song of 4 s (its file is never read: the
// clocks are silent).
class PlayedAlbum : public test::ProductionAlbum {
public:
    PlayedAlbum()
    {
        addInstances(3);
        QStringList song(MusicCol::Count);
        song[MusicCol::Location] = QStringLiteral("/songs/a.mp3");
        song[MusicCol::FramesNeeded] = QStringLiteral("100");
        project.MusicTable.appendRow(song);
    }
};

// The picture tick() hands out once the engine has made picture `frame`.
// The engine learns where the clock is before anything is taken from it, so
// that the wait sees the picture.
PreviewPicture pictureAt(AlbumPreviewPlayer &player, long long frame)
{
    player.engine().setClock(player.frame());
    if (!player.engine().waitFor(frame, kPlayerPictureWaitMs))
        return {};
    return player.tick();
}

TEST(AlbumPreviewPlayerTest, PicturesAndSoundMoveTogether)
{
    PlayedAlbum album;
    PlayerTime time;
    AlbumPreviewPlayer player(album.project, album.dir.path(), time.clocks(), time.clocks());
    EXPECT_FALSE(player.isOpen());
    ASSERT_EQ(player.open(), QString());
    ASSERT_TRUE(player.isOpen());
    const long long total = player.timeline().totalFrames();
    ASSERT_EQ(total, album.albumFrames());
    ASSERT_GT(total, 300);
    EXPECT_EQ(player.clock().duration(), total * 40);
    // The song, then silence to the album's end.
    ASSERT_EQ(player.clock().parts().size(), 2);
    EXPECT_EQ(player.clock().parts()[0].path, QStringLiteral("/songs/a.mp3"));
    EXPECT_EQ(player.clock().parts()[0].lengthMs, 4000);
    EXPECT_TRUE(player.clock().parts()[1].path.isEmpty());
    EXPECT_EQ(player.frame(), 0);
    EXPECT_EQ(player.timeText(), QStringLiteral("0:00 / ") + AlbumPreviewTimeText(total));
    EXPECT_EQ(pictureAt(player, 0).frame, 0);

    // Two seconds of play: picture 50.
    player.playOrPause();
    EXPECT_TRUE(player.playing());
    time.now += 2000;
    const PreviewPicture fifty = pictureAt(player, 50);
    EXPECT_EQ(fifty.frame, 50);
    EXPECT_EQ(fifty.image.size(), QSize(960, 540));
    EXPECT_EQ(player.timeText(), QStringLiteral("0:02 / ") + AlbumPreviewTimeText(total));

    // Held, the time stands and no newer picture comes.
    player.playOrPause();
    EXPECT_FALSE(player.playing());
    time.now += 3000;
    EXPECT_EQ(player.frame(), 50);

    // Steps and seeks, kept inside the album; the clock follows them into
    // the silence after the song and the engine makes the picture reached.
    player.step(5);
    EXPECT_EQ(player.frame(), 175);
    EXPECT_EQ(player.clock().position(), 7000);
    EXPECT_EQ(player.clock().part(), 1);
    EXPECT_EQ(pictureAt(player, 175).frame, 175);
    player.step(-10);
    EXPECT_EQ(player.frame(), 0);
    player.seek(total + 40);
    EXPECT_EQ(player.frame(), total - 1);
    player.toStart();
    EXPECT_EQ(player.frame(), 0);
    player.toEnd();
    EXPECT_EQ(player.frame(), total - 1);
    EXPECT_EQ(pictureAt(player, total - 1).frame, total - 1);

    // Played to the end it stops there; play starts again from the first picture.
    player.play();
    time.now += 200;
    player.tick();
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.frame(), total - 1);
    player.play();
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(player.frame(), 0);
    EXPECT_EQ(pictureAt(player, 0).frame, 0);

    // Stop: back to 0, stopped.
    time.now += 1000;
    player.tick();
    EXPECT_EQ(player.frame(), 25);
    player.stop();
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.clock().state(), PlaybackState::Stopped);
    EXPECT_EQ(player.frame(), 0);
    EXPECT_EQ(pictureAt(player, 0).frame, 0);
}

TEST(AlbumPreviewPlayerTest, TheOpeningVideosOwnSoundLeadsTheSongs)
{
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "a video with sound" : "a silent video");
        PlayedAlbum album;
        const QString video = album.out(QStringLiteral("片头.mp4"));
        test::TestVideo opening;
        opening.seconds = 2;
        if (!sound)
            opening.audioCodec.clear();
        QString log;
        ASSERT_TRUE(test::writeTestVideo(video, opening, &log)) << log.toStdString();
        album.project.settings.OpeningVideoPath = video;
        PlayerTime time;
        AlbumPreviewPlayer player(album.project, album.dir.path(), time.clocks(), time.clocks());
        ASSERT_EQ(player.open(), QString());
        const QVector<AlbumSoundPart> &parts = player.clock().parts();
        ASSERT_GE(parts.size(), 2);
        EXPECT_EQ(parts[0].path, sound ? video : QString());
        EXPECT_EQ(parts[0].lengthMs, 2000);
        EXPECT_EQ(parts[1].path, QStringLiteral("/songs/a.mp3"));
        EXPECT_EQ(parts[1].startMs, 2000);
    }
}

TEST(AlbumPreviewPlayerTest, AnAlbumThatCannotBeOpenedHasNoClock)
{
    PlayedAlbum album;
    const QString notVideo = album.out(QStringLiteral("片头.avi"));
    test::writeFile(notVideo, QByteArray("no video"));
    album.project.settings.OpeningVideoPath = notVideo;
    PlayerTime time;
    AlbumPreviewPlayer player(album.project, album.dir.path(), time.clocks(), time.clocks());
    EXPECT_TRUE(player.open().contains(notVideo));
    EXPECT_FALSE(player.isOpen());
    // Its controls do nothing rather than fail.
    player.play();
    player.seek(10);
    EXPECT_TRUE(player.tick().isNull());
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.frame(), 0);
}

}  // namespace
}  // namespace album
