// The album preview's sound: the parts production joins (the opening
// video's own sound, the songs, silence to the end) and the clock that plays
// them one after the other and seeks among them.
#include "core/music_lyrics/playback/SilentPlaybackClock.h"
#include "core/production/preview/AlbumPreviewClock.h"
#include "core/project/Project.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace album;
using album::test::ProgramFolderFixture;

namespace {

// A silent clock on the test's time that notes every song it opens; it can
// be made to say that its song cannot be played.
class NotingClock : public SilentPlaybackClock {
public:
    NotingClock(const qint64 *now, bool sound, QStringList *opened)
        : SilentPlaybackClock([now] { return *now; }), m_sound(sound), m_opened(opened)
    {
    }
    bool hasSound() const override { return m_sound; }
    void open(const QString &path, qint64 lengthMs) override
    {
        m_opened->append(path);
        SilentPlaybackClock::open(path, lengthMs);
    }
    QString error() const override { return failure; }

    QString failure;

private:
    bool m_sound;
    QStringList *m_opened;
};

// The clocks an AlbumPreviewClock is given, all on one time the test moves.
struct ClockRig {
    qint64 now = 5000;
    bool sound = true;
    QStringList soundOpened;   // songs the sound clock opened
    QStringList silentOpened;  // parts the silent clock counted
    NotingClock *soundClock = nullptr;

    std::unique_ptr<AlbumPreviewClock> make(QVector<AlbumSoundPart> parts, qint64 albumMs)
    {
        return std::make_unique<AlbumPreviewClock>(
            std::move(parts), albumMs,
            [this] {
                auto clock = std::make_unique<NotingClock>(&now, sound, &soundOpened);
                soundClock = clock.get();
                return clock;
            },
            [this] { return std::make_unique<NotingClock>(&now, false, &silentOpened); });
    }
};

QStringList musicRow(const QString &path, const QString &frames)
{
    QStringList row(MusicCol::Count);
    row[MusicCol::Location] = path;
    row[MusicCol::FramesNeeded] = frames;
    return row;
}

// "path@start+length" of each part, "-" for silence.
std::vector<std::string> describeParts(const QVector<AlbumSoundPart> &parts)
{
    std::vector<std::string> described;
    for (const AlbumSoundPart &part : parts)
        described.push_back(QStringLiteral("%1@%2+%3")
                                .arg(part.path.isEmpty() ? QStringLiteral("-") : part.path)
                                .arg(part.startMs)
                                .arg(part.lengthMs)
                                .toStdString());
    return described;
}

TEST(AlbumSoundParts, TheOpeningVideoThenTheSongsThenSilenceToTheEnd)
{
    const QString video = QStringLiteral("/v/片头.mp4");
    const QString a = QStringLiteral("/m/a.mp3");
    const QString b = QStringLiteral("/m/b.mp3");
    struct Case {
        const char *what;
        bool opening;
        bool openingSound;
        bool songs;
        qint64 albumMs;
        std::vector<std::string> parts;
    };
    // The opening lasts 75 pictures (3 s); the songs 100 and 50 (4 s and 2 s).
    const Case cases[] = {
        {"songs alone", false, false, true, 10000, {"/m/a.mp3@0+4000", "/m/b.mp3@4000+2000", "-@6000+4000"}},
        {"a video with sound before the songs", true, true, true, 10000,
         {"/v/片头.mp4@0+3000", "/m/a.mp3@3000+4000", "/m/b.mp3@7000+2000", "-@9000+1000"}},
        {"a silent video before the songs is silence of its length", true, false, true, 10000,
         {"-@0+3000", "/m/a.mp3@3000+4000", "/m/b.mp3@7000+2000", "-@9000+1000"}},
        {"a video with sound and no songs", true, true, false, 10000, {"/v/片头.mp4@0+3000", "-@3000+7000"}},
        {"a silent video and no songs: all silence", true, false, false, 10000, {"-@0+10000"}},
        {"nothing to hear", false, false, false, 10000, {"-@0+10000"}},
        {"songs longer than the album are cut at its end", true, true, true, 5000,
         {"/v/片头.mp4@0+3000", "/m/a.mp3@3000+2000"}},
        {"an album of no time has no parts", false, false, true, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolderFixture dir;
        Project project(Edition::Professional, dir.path());
        if (c.opening)
            project.settings.OpeningVideoPath = video;
        if (c.songs) {
            project.MusicTable.appendRow(musicRow(a, QStringLiteral("100")));
            project.MusicTable.appendRow(musicRow(QStringLiteral("/m/empty.mp3"), QStringLiteral("0")));
            project.MusicTable.appendRow(musicRow(b, QStringLiteral("50")));
        }
        const QVector<AlbumSoundPart> parts = AlbumSoundParts(project, c.opening ? 75 : 0, c.openingSound, c.albumMs);
        EXPECT_EQ(describeParts(parts), c.parts);
    }
}

// A song of 4 s, one of 2 s, and 4 s of silence: an album of 10 s.
const QVector<AlbumSoundPart> kTwoSongs = {{QStringLiteral("/m/a.mp3"), 0, 4000},
                                           {QStringLiteral("/m/b.mp3"), 4000, 2000},
                                           {QString(), 6000, 4000}};

TEST(AlbumPreviewClock, PlaysThePartsOneAfterTheOtherToTheAlbumsEnd)
{
    ClockRig rig;
    auto clock = rig.make(kTwoSongs, 10000);
    EXPECT_TRUE(clock->hasSound());
    EXPECT_EQ(clock->duration(), 10000);
    EXPECT_EQ(clock->state(), PlaybackState::Stopped);
    EXPECT_EQ(clock->position(), 0);

    clock->play();
    EXPECT_EQ(rig.soundOpened, QStringList{QStringLiteral("/m/a.mp3")});
    rig.now += 3000;
    clock->tick();
    EXPECT_EQ(clock->position(), 3000);
    EXPECT_EQ(clock->part(), 0);

    // The first song ends: the next tick starts the second where the first stopped.
    rig.now += 1500;
    EXPECT_EQ(clock->position(), 4000) << "a part never runs past its length";
    clock->tick();
    EXPECT_EQ(clock->part(), 1);
    EXPECT_EQ(rig.soundOpened.last(), QStringLiteral("/m/b.mp3"));
    rig.now += 500;
    EXPECT_EQ(clock->position(), 4500);

    // Silence after the songs runs on the silent clock, not on the sound device.
    rig.now += 1500;
    clock->tick();
    EXPECT_EQ(clock->part(), 2);
    EXPECT_EQ(rig.soundOpened.size(), 2);
    EXPECT_EQ(rig.silentOpened.size(), 1);
    rig.now += 1000;
    EXPECT_EQ(clock->position(), 7000);
    EXPECT_EQ(clock->state(), PlaybackState::Playing);

    // The album's end stops it there; play starts again from the beginning.
    rig.now += 5000;
    clock->tick();
    EXPECT_EQ(clock->state(), PlaybackState::Stopped);
    EXPECT_EQ(clock->position(), 10000);
    clock->tick();
    EXPECT_EQ(clock->position(), 10000);
    clock->play();
    EXPECT_EQ(clock->state(), PlaybackState::Playing);
    EXPECT_EQ(clock->position(), 0);
    EXPECT_EQ(rig.soundOpened.last(), QStringLiteral("/m/a.mp3"));
    rig.now += 250;
    EXPECT_EQ(clock->position(), 250);
}

TEST(AlbumPreviewClock, SeeksIntoAnyPartPausesAndStops)
{
    ClockRig rig;
    auto clock = rig.make(kTwoSongs, 10000);

    // A seek while stopped holds there; play goes on from it.
    clock->seek(5000);
    EXPECT_EQ(clock->state(), PlaybackState::Paused);
    EXPECT_EQ(clock->part(), 1);
    EXPECT_EQ(rig.soundOpened, QStringList{QStringLiteral("/m/b.mp3")});
    EXPECT_EQ(clock->position(), 5000);
    rig.now += 700;
    EXPECT_EQ(clock->position(), 5000);
    clock->play();
    rig.now += 200;
    EXPECT_EQ(clock->position(), 5200);

    // A seek while playing plays on from there, in the same part or another.
    clock->seek(5600);
    EXPECT_EQ(clock->state(), PlaybackState::Playing);
    EXPECT_EQ(rig.soundOpened.size(), 1) << "a seek inside the song playing keeps it open";
    rig.now += 100;
    EXPECT_EQ(clock->position(), 5700);
    clock->seek(1000);
    EXPECT_EQ(clock->part(), 0);
    EXPECT_EQ(clock->state(), PlaybackState::Playing);
    rig.now += 100;
    EXPECT_EQ(clock->position(), 1100);
    clock->seek(8000);
    EXPECT_EQ(clock->part(), 2);
    EXPECT_EQ(clock->position(), 8000);

    // Pause holds the time; play goes on from it.
    clock->pause();
    rig.now += 900;
    EXPECT_EQ(clock->position(), 8000);
    EXPECT_EQ(clock->state(), PlaybackState::Paused);
    clock->tick();
    EXPECT_EQ(clock->position(), 8000) << "a tick does not move a held clock";
    clock->play();
    rig.now += 300;
    EXPECT_EQ(clock->position(), 8300);

    // Seeks are kept inside the album.
    clock->seek(-500);
    EXPECT_EQ(clock->position(), 0);
    clock->seek(99999);
    EXPECT_EQ(clock->position(), 9999);

    clock->stop();
    EXPECT_EQ(clock->state(), PlaybackState::Stopped);
    EXPECT_EQ(clock->position(), 0);
    rig.now += 400;
    EXPECT_EQ(clock->position(), 0);
}

TEST(AlbumPreviewClock, PauseRightAfterASongEndedHoldsInTheNextPart)
{
    ClockRig rig;
    auto clock = rig.make(kTwoSongs, 10000);
    clock->play();
    rig.now += 4000;  // the first song has just ended, no tick yet
    clock->pause();
    EXPECT_EQ(clock->part(), 1);
    EXPECT_EQ(clock->position(), 4000);
    clock->play();
    rig.now += 600;
    EXPECT_EQ(clock->position(), 4600) << "not the first song again from its start";
}

TEST(AlbumPreviewClock, ASongThatCannotBePlayedIsCountedSilently)
{
    ClockRig rig;
    rig.sound = false;
    auto clock = rig.make(kTwoSongs, 10000);
    EXPECT_FALSE(clock->hasSound()) << "the window says that the album is not heard";
    clock->play();
    rig.now += 1000;
    rig.soundClock->failure = QStringLiteral("无法播放这个音乐文件。");
    clock->tick();
    EXPECT_EQ(clock->error(), QStringLiteral("无法播放这个音乐文件。"));
    EXPECT_EQ(clock->part(), 0);
    EXPECT_EQ(clock->position(), 1000);
    rig.now += 2000;
    clock->tick();
    EXPECT_EQ(clock->state(), PlaybackState::Playing);
    EXPECT_EQ(clock->position(), 3000) << "the album's time goes on through the song";
}

TEST(AlbumPreviewClock, AnAlbumWithoutPartsNeverPlays)
{
    ClockRig rig;
    auto clock = rig.make({}, 0);
    clock->play();
    clock->seek(300);
    clock->tick();
    EXPECT_EQ(clock->state(), PlaybackState::Stopped);
    EXPECT_EQ(clock->position(), 0);
}

}  // namespace
