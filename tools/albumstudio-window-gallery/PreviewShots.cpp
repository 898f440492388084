#include "PreviewShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/main_window/MainWindow.h"
#include "app/production/AlbumPreviewWindow.h"

#include "core/effects/CaptionEditing.h"
#include "core/effects/CaptionLabel.h"
#include "core/effects/MotionPaths.h"
#include "core/music_lyrics/playback/SilentPlaybackClock.h"
#include "core/platform/Notifier.h"
#include "core/production/preview/AlbumPreviewPlayer.h"

#include <cstdio>
#include <memory>

namespace album::gallery {

namespace {

// A silent clock of the gallery's time that passes for the sound device, so
// the window shows as it does on a machine with one.
class HeardClock : public SilentPlaybackClock {
public:
    using SilentPlaybackClock::SilentPlaybackClock;
    bool hasSound() const override { return true; }
};

// The previews' clocks, on a time the gallery sets.
struct PreviewTime {
    qint64 now = 0;
    bool sound = true;

    PreviewPlayback playback()
    {
        PreviewPlayback playback;
        playback.makeClock = [this]() -> std::unique_ptr<PlaybackClock> {
            const auto time = [this] { return now; };
            if (sound)
                return std::make_unique<HeardClock>(time);
            return std::make_unique<SilentPlaybackClock>(time);
        };
        playback.makeSilentClock = [this] { return std::make_unique<SilentPlaybackClock>([this] { return now; }); };
        playback.tickMs = 3600000;
        return playback;
    }
};

// A caption that comes down the left third of the picture from the album's first second.
void addCaption(Project &project)
{
    CaptionInput input;
    input.text = QStringLiteral("海边的夏天");
    input.secondEntry = QStringLiteral("01  秒");
    input.motionEntry = 11;
    input.size = QStringLiteral("18");
    input.bold = true;
    ChooseCaptionColour(input, QStringLiteral("clYellow"));
    RecordingNotifier quiet;
    if (!AddCaption(project.CaptionTable, MotionPathTable(QSize(kCaptionPreviewWidth, kCaptionPreviewHeight)), input,
                    quiet))
        std::fprintf(stderr, "gallery preview: %s\n", qPrintable(quiet.messages.join(QLatin1Char(' '))));
}

// Shows the picture the preview has reached once the engine has made it.
void showReached(AlbumPreviewWindow &window)
{
    AlbumPreviewPlayer &player = *window.player();
    player.engine().setClock(player.frame());
    if (!player.engine().waitFor(player.frame(), 60000))
        std::fprintf(stderr, "gallery preview: picture %lld not made\n", player.frame());
    window.tick();
}

std::unique_ptr<AlbumPreviewWindow> openPreview(TForm1 &main, PreviewTime &time, QSize screen = QSize(1366, 768))
{
    auto window = std::make_unique<AlbumPreviewWindow>(main.project(), main.project().paths().programFolder(),
                                                       time.playback(), &main, screen);
    const QString error = window->openAlbum();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "gallery preview: %s\n", qPrintable(error));
        return nullptr;
    }
    window->show();
    return window;
}

}  // namespace

void shootPreviewWindows(Gallery &gallery, const GalleryAlbum &album)
{
    for (Edition edition : {Edition::Lite, Edition::Professional}) {
        const QString ed = edition == Edition::Lite ? QStringLiteral("lite") : QStringLiteral("pro");
        auto main = startMainWindow(edition, QSize(1366, 768), album.programFolder());
        album.load(*main);
        addCaption(main->project());

        // Mid-play: the first lyric line ("春风轻轻吹过", from 0:02) and the caption.
        PreviewTime time;
        auto playing = openPreview(*main, time);
        if (!playing)
            continue;
        playing->player()->play();
        time.now = 4200;
        showReached(*playing);
        gallery.shoot(playing.get(), ed + QStringLiteral("-album-preview-playing"));

        // Paused at the third template's first picture.
        playing->player()->pause();
        const QVector<PreviewSpan> &spans = playing->player()->timeline().spans();
        playing->player()->seek(spans.value(2).firstFrame);
        showReached(*playing);
        gallery.shoot(playing.get(), ed + QStringLiteral("-album-preview-paused"));
        playing->reject();
        playing.reset();

        if (edition == Edition::Lite)
            continue;
        // Without a sound device, on a small screen.
        PreviewTime silent;
        silent.sound = false;
        auto small = openPreview(*main, silent, QSize(1024, 600));
        if (!small)
            continue;
        // The album's first picture is the black opening picture: shown a little later.
        small->player()->seek(105);
        showReached(*small);
        gallery.shoot(small.get(), ed + QStringLiteral("-album-preview-no-sound-1024x600"));
        small->reject();
    }
}

}  // namespace album::gallery
