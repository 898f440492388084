#pragma once

#include "core/effects/CaptionLabel.h"
#include "core/project/Table.h"

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace album {

class Notifier;

// The caption editor's animated preview: one label per caption on the preview
// area, a tick that runs the preview clock and one caption step, and the
// automatic stop once every caption that started has left the area.
class CaptionPreview {
public:
    enum class Mode { All, Selected };  // "quanbuyulan", "dangeyulan"
    // How a tick waits its 50 ms (a sleep that keeps the window painting).
    using Wait = std::function<void(int ms)>;

    CaptionPreview(Table &captions, QSize area, Wait wait);

    // "全部预览" (Mode::All) or "单个预览" (Mode::Selected with the selected
    // row, -1 for none). Refuses with a message when there is no caption or,
    // for one caption, none is selected. Any running preview stops first.
    bool start(Mode mode, int selectedRow, Notifier &notifier);
    // One tick: counter + 1, preview clock, wait, one step, recount, and the
    // automatic stop. False once the preview is not running.
    bool tick();
    // "停止预览": every caption stopped, labels freed, clock back to "00:00".
    void stop();

    bool running() const { return m_running; }
    Mode mode() const { return m_mode; }
    QString modeText() const;             // Edit_yulanfangshi
    int tickCount() const { return m_ticks; }  // Edit_wenzi_num
    QString clock() const { return m_clock; }  // Edit_shijian
    bool started() const { return m_started; }  // Edit_jiance_zhuangtai_qidongleijia
    int stoppedCount() const { return m_stoppedCount; }  // Edit_jiance_zhuangtai
    // Edit_chuangjian: "chuangjian" while preview labels exist, else "wu".
    QString labelState() const { return m_running ? QStringLiteral("chuangjian") : QStringLiteral("wu"); }
    const std::vector<CaptionLabel> &labels() const { return m_labels; }

    // The preview clock after `ticks` ticks: trunc(ticks x 0.04) seconds as
    // "mm:ss", minutes modulo 60.
    static QString clockAfterTicks(long long ticks);

private:
    Table &m_captions;
    QSize m_area;
    Wait m_wait;
    Mode m_mode = Mode::All;
    int m_row = -1;
    bool m_running = false;
    int m_ticks = 0;
    QString m_clock = QStringLiteral("00:00");
    bool m_started = false;
    int m_stoppedCount = 0;
    std::vector<CaptionLabel> m_labels;
};

}  // namespace album
