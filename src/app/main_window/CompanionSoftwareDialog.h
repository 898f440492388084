#pragma once

#include "app/frame/SkinnedDialog.h"
#include "core/workspace/CompanionPrograms.h"

#include <QHash>

class QPushButton;

namespace album {

class DesktopServices;
class Notifier;

// "歌词/图片/视频软件": four buttons that start the companion programs named in
// companion-software.ini of the program folder, then "返         回" and "关闭",
// which both close the window like its close mark. The file is
// read again at every press, so an edit takes effect without a restart.
class CompanionSoftwareDialog : public SkinnedDialog {
    Q_OBJECT
public:
    CompanionSoftwareDialog(const QString &programFolder, DesktopServices &desktop, Notifier &notifier,
                            QWidget *parent = nullptr);

    QPushButton *companionButton(Companion companion) const { return m_buttons.value(static_cast<int>(companion)); }
    QPushButton *backButton() const { return m_back; }
    QPushButton *closeButton() const { return m_close; }

    // Starts the companion's program, or tells why it cannot.
    void startCompanion(Companion companion);

private:
    QString m_programFolder;
    DesktopServices &m_desktop;
    Notifier &m_notifier;
    QHash<int, QPushButton *> m_buttons;
    QPushButton *m_back;
    QPushButton *m_close;
};

}  // namespace album
