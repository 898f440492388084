#pragma once

#include "app/frame/SkinnedDialog.h"
#include "core/project/Edition.h"

#include <QVector>

class QLabel;
class QPushButton;

namespace album {

class HintWindow;

// The album wizard "相册向导" (632 x 451): four large step buttons, one under
// the other; the fourth is the default. The wizard does no work itself: a
// button asks the main window to run its step.
class WizardDialog : public SkinnedDialog {
    Q_OBJECT
public:
    WizardDialog(Edition edition, HintWindow *hint, QWidget *parent = nullptr);

    QPushButton *stepButton(int index) const { return m_buttons.value(index); }
    QLabel *footnote() const { return m_footnote; }

Q_SIGNALS:
    // A step button was pressed; `step` is its step word.
    void stepChosen(const QString &step);

private:
    QVector<QPushButton *> m_buttons;
    QLabel *m_footnote = nullptr;
};

}  // namespace album
