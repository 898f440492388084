#pragma once

#include <QString>

namespace album {

// The texts of the window that offers to install the template player library
// when the player check movie cannot be played.
namespace PluginInstallerText {
QString caption();         // "《Velquor自动套版电子相册》插件安装"
QString missing();         // the line that says the library is missing
QString note();            // quit first, install, start again
QString guideLink();       // "插件安装方法（图解）"
QString downloadButton();  // "下载插件"
QString quitButton();      // "退出软件"
QString installNotice();   // the notice after "下载插件" opened the guide
}  // namespace PluginInstallerText

}  // namespace album
