#pragma once

#include "app/frame/SkinnedDialog.h"

class QLabel;
class QPushButton;

namespace album {

class DesktopServices;
class LinkLabel;
class Notifier;

// "《Velquor自动套版电子相册》插件安装": shown when the template player library
// cannot play the check movie. The guide link and "下载插件" open the help
// page's section on installing the library; "退出软件" asks the program to end.
class PluginInstallerDialog : public SkinnedDialog {
    Q_OBJECT
public:
    PluginInstallerDialog(const QString &programFolder, DesktopServices &desktop, Notifier &notifier,
                          QWidget *parent = nullptr);

    QLabel *missingLabel() const { return m_missing; }
    QLabel *noteLabel() const { return m_note; }
    LinkLabel *guideLink() const { return m_guide; }
    QPushButton *downloadButton() const { return m_download; }
    QPushButton *quitButton() const { return m_quit; }

Q_SIGNALS:
    // "退出软件" was pressed; the dialog has closed.
    void quitRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openGuide();
    void download();
    void quit();

    QString m_programFolder;
    DesktopServices &m_desktop;
    Notifier &m_notifier;
    QLabel *m_missing;
    QLabel *m_note;
    LinkLabel *m_guide;
    QPushButton *m_download;
    QPushButton *m_quit;
};

}  // namespace album
