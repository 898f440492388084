/*
 * Supplies the fixed Chinese texts of the plugin installation window; each function takes no
 * input, keeps no state and returns its text as a new QString for the caller.
 */
#include "core/workspace/PluginInstaller.h"

namespace album::PluginInstallerText {

QString caption() { return QStringLiteral("《Velquor自动套版电子相册》插件安装"); }

QString missing() { return QStringLiteral("检测到系统缺少插件，插件安装后，重新启动软件即可使用"); }

QString note()
{
    return QStringLiteral("温馨提示：安装插件的时候，一定要先退出软件，安装插件完成后，再重新启动软件即可使用。");
}

QString guideLink() { return QStringLiteral("插件安装方法（图解）"); }

QString downloadButton() { return QStringLiteral("下载插件"); }

QString quitButton() { return QStringLiteral("退出软件"); }

QString installNotice() { return QStringLiteral("安装插件，请先退出软件,然后再安装插件"); }

}  // namespace album::PluginInstallerText
