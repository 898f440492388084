/*
 * Prepares the karaoke window in slices: the first showEvent() queues runStep(), which does one
 * piece of work, moves the bar and queues itself again until it calls accept(). The pieces gather
 * in m_result for takeResult().
 */
#include "app/music_lyrics/KaraokePreparationWindow.h"

#include "core/project/Project.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace album {

KaraokePreparationWindow::KaraokePreparationWindow(const Project &project, const PreviewPlayback &playback,
                                                   QWidget *parent)
    : SkinnedDialog(QStringLiteral("卡拉OK设置"), QSize(640, 171), parent),
      m_project(project),
      m_playback(playback),
      m_text(new QLabel(QStringLiteral("正在准备卡拉OK设置，请稍候……"), body())),
      m_progress(new QProgressBar(body()))
{
    setObjectName(QStringLiteral("TForm46"));
    setCloseMarkCloses(false);
    m_progress->setObjectName(QStringLiteral("ProgressBar_zhunbei"));
    // One step for the clock and one for each song: three songs give a range of 0 to 4.
    m_progress->setRange(0, 1 + project.MusicTable.rowCount());
    m_progress->setValue(0);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(30, 22, 30, 22);
    layout->setSpacing(14);
    layout->addWidget(m_text);
    layout->addWidget(m_progress);
    layout->addStretch(1);
}

void KaraokePreparationWindow::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    if (m_started)
        return;
    // A window can be shown more than once; the flag keeps a second chain of steps from starting.
    m_started = true;
    QTimer::singleShot(0, this, &KaraokePreparationWindow::runStep);
}

void KaraokePreparationWindow::runStep()
{
    const Table &music = m_project.MusicTable;
    // Step 0 makes the clock and step n measures row n - 1. With no songs, m_step becomes 1 after
    // the clock, which already exceeds 0, and the window closes.
    if (m_step == 0)
        m_result.clock = m_playback.makeClock();
    else if (m_step - 1 < music.rowCount())
        m_result.songLengths.append(ReadSongLength(music.cell(m_step - 1, MusicCol::Location)));
    ++m_step;
    m_progress->setValue(m_step);
    if (m_step > music.rowCount()) {
        accept();
        return;
    }
    QTimer::singleShot(0, this, &KaraokePreparationWindow::runStep);
}

}  // namespace album
