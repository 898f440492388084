#pragma once

#include "frame/SkinnedDialog.h"

namespace album {

class DesktopServices;
class Notifier;

// Placeholder until the installer lands.
class PluginInstallerDialog : public SkinnedDialog {
    Q_OBJECT
public:
    PluginInstallerDialog(const QString &, DesktopServices &, Notifier &, QWidget *parent = nullptr)
        : SkinnedDialog(QStringLiteral("《Velquor自动套版电子相册》插件安装"), QSize(734, 366), parent)
    {
    }
Q_SIGNALS:
    void quitRequested();
};

}  // namespace album
