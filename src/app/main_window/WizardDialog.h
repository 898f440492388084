#pragma once

#include "app/frame/SkinnedDialog.h"
#include "core/project/Edition.h"

#include <QStringList>
#include <QVector>

class QLabel;
class QPushButton;

namespace album {

class HintWindow;

// The album wizard "相册向导" (912 x 451): four large step buttons, one under
// the other, the fourth the default; beside them "打开相册工程…" and the
// recent projects. The wizard does no work itself: a button asks the main
// window to run its step or open a project.
class WizardDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // `recentProjects`: the most recent project files, newest first.
    WizardDialog(Edition edition, HintWindow *hint, const QStringList &recentProjects = {}, QWidget *parent = nullptr);

    QPushButton *stepButton(int index) const { return m_buttons.value(index); }
    QLabel *footnote() const { return m_footnote; }
    QPushButton *openProjectButton() const { return m_openProject; }
    QPushButton *recentButton(int index) const { return m_recent.value(index); }

Q_SIGNALS:
    // A step button was pressed; `step` is its step word.
    void stepChosen(const QString &step);
    // "打开相册工程…" (empty) or a recent project (its file) was chosen.
    void projectChosen(const QString &file);

private:
    QVector<QPushButton *> m_buttons;
    QLabel *m_footnote = nullptr;
    QPushButton *m_openProject = nullptr;
    QVector<QPushButton *> m_recent;
};

}  // namespace album
