#pragma once

#include "app/frame/SkinnedDialog.h"
#include "core/production/OutputSizeList.h"

#include <QTimer>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace album {

// "输出相册尺寸" (660 x 290; 730 x 290 for a picture sequence, whose picture
// format is chosen here too; 660 x 340 for an MP4 album, whose longer list
// comes with the option "H.265（文件更小）"): the frame size of one album. Opening prepares
// the choice with the type's size list and its default entry. "开始制作"
// accepts and the production goes on; the close mark and Escape set the
// cancel marker "quxiao" and the production stops.
class OutputSizeDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit OutputSizeDialog(const QString &type, QWidget *parent = nullptr);

    // While the album wizard's DVD step is pending the dialog confirms itself
    // with its preselected size: `delayMs` after it shows (at once when it is
    // showing already) it calls `clearPendingStep` and presses "开始制作".
    void confirmByItself(std::function<void()> clearPendingStep, int delayMs = 1);
    // An MP4 album: shows `codec` as the starting choice of the H.265 option.
    void setCodec(AlbumVideoCodec codec);

    // W, H, the picture format and whether the dialog was cancelled.
    const OutputSizeChoice &choice() const { return m_choice; }

    QListWidget *sizeList() const { return m_sizes; }
    QListWidget *formatList() const { return m_formats; }
    // "H.265（文件更小）"; hidden unless the album is an MP4 album.
    QCheckBox *h265Box() const { return m_h265; }
    QLabel *currentSizeLabel() const { return m_currentSize; }
    QLabel *outputTypeLabel() const { return m_outputType; }
    QPushButton *defaultButton() const { return m_default; }
    QPushButton *startButton() const { return m_start; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chooseSize(int row);
    void chooseFormat(int row);
    void showChoice();
    void confirm();

    OutputSizeChoice m_choice;
    QListWidget *m_sizes;
    QListWidget *m_formats;
    QLabel *m_currentSize;
    QLabel *m_outputType;
    QCheckBox *m_h265;
    QPushButton *m_default;
    QPushButton *m_start;
    QTimer m_confirmTimer;
    std::function<void()> m_clearPendingStep;
};

}  // namespace album
