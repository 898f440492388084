#pragma once

#include "app/frame/SkinnedDialog.h"
#include "app/music_lyrics/playback/PlaybackClockChoice.h"

#include <memory>

class QLabel;
class QPushButton;
class QSizeGrip;
class QTimer;

namespace album {

class AlbumPreviewPicture;
class AlbumPreviewPlayer;
class AlbumSeekBar;
class Project;

// "相册预览": the album played as production would make it, with its sound,
// without writing it. Under the picture "播放" / "暂停", "停止", the seek bar
// with a mark for every template, and the time reached and the album's
// length. Space plays and pauses, Left and Right go 5 seconds back and
// forward, Home and End to the start and the last picture; a click or a
// drag on the bar goes there. A double click on the picture or F11 shows it
// on the whole screen and back (Escape too). The picture keeps its shape
// however the window is sized. Closing the window stops the preview and
// lets its worker and pictures go. Without a sound device it plays silently
// and says so once.
class AlbumPreviewWindow : public SkinnedDialog {
    Q_OBJECT
public:
    // `screen` is the room the window must fit in (its picture is made
    // smaller on a small screen); empty: the screen of `parent`.
    AlbumPreviewWindow(const Project &project, const QString &programFolder, const PreviewPlayback &playback = {},
                       QWidget *parent = nullptr, QSize screen = {});
    ~AlbumPreviewWindow() override;

    // Opens the album; empty, or why it cannot be previewed (the window
    // should then not be shown).
    QString openAlbum();

    // Follows the preview once; the timer calls it while the window is open.
    void tick();

    // The preview; null once the window has closed.
    AlbumPreviewPlayer *player() const { return m_player.get(); }
    AlbumPreviewPicture *picture() const { return m_picture; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *stopButton() const { return m_stop; }
    AlbumSeekBar *seekBar() const { return m_bar; }
    QLabel *timeLabel() const { return m_time; }
    QLabel *soundNote() const { return m_soundNote; }
    QTimer *timer() const { return m_timer; }
    bool isFullScreenPicture() const { return isFullScreen(); }
    void toggleFullScreen();

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The buttons, the bar and the time follow the player.
    void refresh();
    void showNote(const QString &text);

    std::unique_ptr<AlbumPreviewPlayer> m_player;
    AlbumPreviewPicture *m_picture;
    QWidget *m_controls;
    QPushButton *m_play;
    QPushButton *m_stop;
    AlbumSeekBar *m_bar;
    QLabel *m_time;
    QLabel *m_soundNote;
    QSizeGrip *m_grip;
    QTimer *m_timer;
};

}  // namespace album
