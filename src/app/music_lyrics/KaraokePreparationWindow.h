#pragma once

#include "app/frame/SkinnedDialog.h"
#include "app/music_lyrics/playback/PlaybackClockChoice.h"
#include "core/music_lyrics/preview/SongLengthReading.h"

#include <QVector>

#include <memory>

class QLabel;
class QProgressBar;

namespace album {

class Project;

// What the karaoke window starts with: the clock of its preview and the
// length of every song of the album, in table order.
struct KaraokePreparation {
    std::unique_ptr<PlaybackClock> clock;
    QVector<SongLengthReading> songLengths;
};

// The small "卡拉OK设置" window (TForm46, 640 x 171) shown while the karaoke
// window is prepared: it finds the sound device (or settles for a silent
// clock) and measures every song, one step per turn of the event loop with
// its progress on the bar, and closes by itself when done.
class KaraokePreparationWindow : public SkinnedDialog {
    Q_OBJECT
public:
    KaraokePreparationWindow(const Project &project, const PreviewPlayback &playback, QWidget *parent = nullptr);

    // Valid once the window has closed by itself.
    KaraokePreparation takeResult() { return std::move(m_result); }
    QProgressBar *progressBar() const { return m_progress; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void runStep();

    const Project &m_project;
    PreviewPlayback m_playback;
    KaraokePreparation m_result;
    int m_step = 0;
    bool m_started = false;
    QLabel *m_text;
    QProgressBar *m_progress;
};

}  // namespace album
