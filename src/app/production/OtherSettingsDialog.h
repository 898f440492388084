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

// "其它设置" (620 x 420; Lite 620 x 506): the television system, the picture
// quality, the two crop options of photo import, the outline of the album's
// words and, in the Lite edition, the album format ("DVD视频（可转码）" or
// "MP4高清视频"), each a pair of radio buttons. Opening
// shows the project's settings; every choice is written at once, so the
// dialog has nothing to confirm, only "关闭".
class OtherSettingsDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit OtherSettingsDialog(Project &project, QWidget *parent = nullptr);

    // The setting's group; null for the album format in the Professional edition.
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
