#pragma once

#include "frame/SkinnedDialog.h"

namespace album {

class DesktopServices;
class Notifier;

// Placeholder until the companion window lands.
class CompanionSoftwareDialog : public SkinnedDialog {
    Q_OBJECT
public:
    CompanionSoftwareDialog(const QString &, DesktopServices &, Notifier &, QWidget *parent = nullptr)
        : SkinnedDialog(QStringLiteral("歌词/图片/视频软件"), QSize(520, 300), parent)
    {
    }
};

}  // namespace album
