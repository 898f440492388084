#pragma once

#include "app/frame/SkinnedDialog.h"
#include "app/music_lyrics/playback/PlaybackClockChoice.h"
#include "core/music_lyrics/preview/LrcPreviewLine.h"
#include "core/music_lyrics/preview/SongPreviewRules.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace album {

class LyricsLinePanel;
class Notifier;
class Project;

// "音乐预览" (TForm28) and "歌词预览" (TForm29): any song played against any
// lyrics file. Choosing a song opens it and shows its length; choosing lyrics
// reads them. "播放音乐" / "预览歌词" plays the chosen song from its start;
// while it plays the elapsed time and the LRC line of the current second,
// in the style of the chosen lyrics row scaled to the 679 x 390 panel, follow
// the song's position. At the end of the song, and with "停止播放", the
// preview stops: the line is cleared, the elapsed time is "00:00" again and
// the song is let go. "返        回" (and closing the window in any way)
// stops it too. Without a sound device the preview runs silently in real
// time and the window says so once.
class SongPreviewWindow : public SkinnedDialog {
    Q_OBJECT
public:
    SongPreviewWindow(SongPreview kind, Project &project, Notifier &notifier, const PreviewPlayback &playback = {},
                      QWidget *parent = nullptr);
    ~SongPreviewWindow() override;

    // Follows the clock once; the display timer calls it while the song plays.
    void tick();

    SongPreview kind() const { return m_kind; }
    PlaybackClock &clock() const { return *m_clock; }
    bool playing() const;
    QListWidget *songList() const { return m_songs; }
    QListWidget *lyricsList() const { return m_lyricsNames; }
    QLineEdit *songField() const { return m_songField; }
    QLineEdit *lyricsField() const { return m_lyricsField; }
    QLabel *elapsedLabel() const { return m_elapsed; }
    QLabel *totalLabel() const { return m_total; }
    QLabel *soundNote() const { return m_soundNote; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *backButton() const { return m_back; }
    LyricsLinePanel *panel() const { return m_panel; }

    void done(int result) override;

private:
    void chooseSong(int row);
    void chooseLyrics(int row);
    void play();
    void stopPlayback();
    qint64 songLength(const QString &path);
    void showNote(const QString &text);

    SongPreview m_kind;
    Project &m_project;
    Notifier &m_notifier;
    std::unique_ptr<PlaybackClock> m_clock;
    LrcPreviewLine m_line;
    int m_songRow = -1;
    int m_lyricsRow = -1;
    qint64 m_songLength = 0;

    LyricsLinePanel *m_panel;
    QListWidget *m_songs;
    QListWidget *m_lyricsNames;
    QLineEdit *m_songField;
    QLineEdit *m_lyricsField;
    QLabel *m_elapsed;
    QLabel *m_total;
    QLabel *m_soundNote;
    QPushButton *m_play;
    QPushButton *m_stop;
    QPushButton *m_back;
    QTimer *m_timer;
};

}  // namespace album
