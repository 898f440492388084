#pragma once

#include "app/frame/SkinnedDialog.h"
#include "core/project/OtherSettings.h"

#include <QHash>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace album {

class Project;

// "其它设置" (620 x 420): the television system, the picture quality, the
// two crop options of photo import and the outline of the album's words,
// each a pair of radio buttons. Opening
// shows the project's settings; every choice is written at once, so the
// dialog has nothing to confirm, only "关闭".
class OtherSettingsDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit OtherSettingsDialog(Project &project, QWidget *parent = nullptr);

    QGroupBox *group(OtherSetting setting) const;
    // Option 0 or 1 of the setting's pair.
    QRadioButton *option(OtherSetting setting, int index) const;
    QPushButton *closeButton() const { return m_close; }

private:
    void addGroup(const OtherSettingGroup &group);

    Project &m_project;
    QHash<int, QGroupBox *> m_groups;
    QHash<int, QButtonGroup *> m_options;
    QPushButton *m_close;
};

}  // namespace album
