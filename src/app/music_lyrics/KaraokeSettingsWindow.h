#pragma once

#include "app/music_lyrics/KaraokePreparationWindow.h"

#include "app/frame/SkinnedDialog.h"
#include "core/music_lyrics/karaoke/KaraokePreviewRows.h"
#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "app/music_lyrics/playback/PlaybackClockChoice.h"
#include "core/workspace/FileDrop.h"

#include <functional>

class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;

namespace album {

class FileChooser;
class KaraokePanel;
class Notifier;
class Project;

// The karaoke settings window ("卡拉OK设置", TForm47). It lists the album's
// karaoke scripts with their styles ("导入卡拉OK歌词", "删除歌词", "全删歌词",
// "设置歌词", "查看匹配") and previews a clicked script against a chosen song
// on the 800 x 450 black panel: "播放" plays the song and the two rows appear
// and wipe as the album will show them at each moment of the song, following
// the song's own position; "暂停" holds song and wipe, "播放" goes on from
// there; "停止" (and the end of the song) stops the song, empties the panel
// and sets the current time back to "00:00:00". While a preview runs, the
// script list, the song list and the buttons that change the scripts are
// disabled. "返     回" stops the preview and closes the window. KSC files
// dropped into the window are imported as "导入卡拉OK歌词" does, LRC files go
// to the lyrics import the window is given; other files are named, refused.
class KaraokeSettingsWindow : public SkinnedDialog {
    Q_OBJECT
public:
    KaraokeSettingsWindow(Project &project, Notifier &notifier, FileChooser &files, KaraokePreparation prepared,
                          int tickMs = PreviewPlayback{}.tickMs, QWidget *parent = nullptr);
    ~KaraokeSettingsWindow() override;

    // Follows the clock once; the preview timer calls it while the song plays.
    void tick();

    PlaybackClock &clock() const { return *m_clock; }
    const KaraokePreviewRows &rows() const { return m_rows; }
    bool previewRunning() const { return m_running; }
    int clickedScript() const { return m_clicked; }

    QTableWidget *scriptList() const { return m_scripts; }
    QListWidget *songList() const { return m_songs; }
    QLineEdit *songField() const { return m_songField; }
    QLineEdit *scriptField() const { return m_scriptField; }
    QLabel *positionLabel() const { return m_position; }
    QLabel *totalLabel() const { return m_total; }
    QLabel *soundNote() const { return m_soundNote; }
    KaraokePanel *panel() const { return m_panel; }
    QPushButton *importButton() const { return m_import; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *deleteAllButton() const { return m_deleteAll; }
    QPushButton *styleButton() const { return m_style; }
    QPushButton *matchButton() const { return m_match; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *pauseButton() const { return m_pause; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *backButton() const { return m_back; }

    // Where LRC lyrics dropped into the window go (the main window's
    // "添加歌词" import); without it they are refused like other files.
    void setLyricsImport(std::function<void(const QStringList &files)> import) { m_importLyrics = std::move(import); }

    void done(int result) override;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    FileDrop plannedDrop(const QDropEvent *event) const;
    void takeDrop(const FileDrop &drop);
    void importScriptFiles(const QStringList &files);
    void showScripts();
    void clickScript(int row);
    void chooseSong(int row);
    void importScripts();
    void deleteScripts();
    void deleteAllScripts();
    void setStyle();
    void showMatches();
    void play();
    void pause();
    void stopPreview();
    void resetPreview();
    void setPreviewControlsEnabled(bool enabled);
    void showNote(const QString &text);

    Project &m_project;
    Notifier &m_notifier;
    std::function<void(const QStringList &files)> m_importLyrics;
    FileChooser &m_files;
    std::unique_ptr<PlaybackClock> m_clock;
    QVector<SongLengthReading> m_songLengths;
    KaraokePreviewRows m_rows;
    KaraokeStyleChoice m_settings;  // the style of the script last clicked
    int m_clicked = -1;
    int m_song = -1;
    bool m_running = false;

    QTableWidget *m_scripts;
    QPushButton *m_import;
    QPushButton *m_delete;
    QPushButton *m_deleteAll;
    QPushButton *m_style;
    QPushButton *m_match;
    KaraokePanel *m_panel;
    QListWidget *m_songs;
    QLineEdit *m_songField;
    QLineEdit *m_scriptField;
    QLabel *m_position;
    QLabel *m_total;
    QLabel *m_soundNote;
    QPushButton *m_play;
    QPushButton *m_pause;
    QPushButton *m_stop;
    QPushButton *m_back;
    QTimer *m_timer;
};

}  // namespace album
