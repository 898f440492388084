#pragma once

#include "core/music_lyrics/ksc/KaraokeSchedule.h"
#include "core/render/FrameOverlay.h"

#include <QStringList>

namespace album {

// The two karaoke rows of the album (Label_ksc_A1/A2, Label_ksc_B1/B2) and
// the karaoke clock.
//
// Script k goes with song k. The karaoke clock counts frames since the
// current song began; each frame its "mm:ss" runs the schedule (appear, roll,
// wipe, hide). When it reaches the song's "需要帧数" the next script is read
// and the clock starts again at -24, so the new song's first second is
// counted twice as 00:00.
class KaraokeOverlay : public FrameOverlay {
public:
    OverlayStep step() const override { return OverlayStep::Karaoke; }
    void start(const Project &project, QSize frameSize) override;
    void setVisible(bool visible) override { m_shown = visible; }
    void paint(QPainter &painter) const override;
    void advance(const FrameTick &tick) override;
    void finish() override;

    long long clock() const { return m_clock; }             // Edit_ksc_zhen_leijia
    int songNumber() const { return m_songNumber; }         // Edit_ksc_xuhao_leijia, from 1
    const QString &clockText() const { return m_clockText; }  // Edit_ksc_shijian
    const KaraokeSchedule &schedule() const { return m_schedule; }
    // Whether the rows are drawn with their dark outline (the project's setting).
    bool outlined() const { return m_outlined; }
    // Scripts that could not be read, each message naming its file.
    QStringList problems() const override { return m_problems; }

private:
    void readScript(int row);

    const Project *m_project = nullptr;
    QSize m_frameSize;
    KaraokeSchedule m_schedule;
    long long m_clock = 0;
    int m_songNumber = 1;
    QString m_clockText;
    bool m_shown = true;
    bool m_outlined = true;  // the project's text outline setting
    QStringList m_problems;
};

}  // namespace album
