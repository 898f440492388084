#pragma once

#include "core/project/Edition.h"
#include "core/workspace/MainCommands.h"

#include <QString>
#include <QVector>

#include <optional>

namespace album {

// The pending wizard step words the main window holds.
namespace WizardStep {
inline const QString AddPhotos = QStringLiteral("xiangce_xiangdao_tianjiaxiangpian");
inline const QString AddMusic = QStringLiteral("xiangce_xiangdao_tianjiayinyue");
inline const QString AddLyrics = QStringLiteral("xiangce_xiangdao_tianjiageci");
inline const QString MakeDvd = QStringLiteral("xiangce_xiangdao_zhizuoDVDxiangce");
}  // namespace WizardStep

// One of the wizard's four buttons.
struct WizardButton {
    QString caption;
    QString hint;  // the pointer hint; empty in the Professional edition
    QString step;
};
QVector<WizardButton> wizardButtons(Edition edition);
// The line below the buttons (Lite only; empty in the Professional edition).
QString wizardFootnote(Edition edition);
inline constexpr char kWizardNoPhotosMessage[] = "没有找到相片文件，先添加相片，再制作DVD相册！";

struct ProjectSettings;

// The command the dispatcher runs for a pending step; none for any other text.
std::optional<MainCommand> wizardStepCommand(const QString &step);
// The same for a project: the Lite edition's album step (the wizard's fourth
// step and "开始制作相册") makes an MP4 album directly when "其它设置" chose
// "MP4高清视频", a DVD video otherwise.
std::optional<MainCommand> wizardStepCommand(const QString &step, Edition edition, const ProjectSettings &settings);

}  // namespace album
