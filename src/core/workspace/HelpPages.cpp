/*
 * Builds the help page's path, its URL and the notices for a page that is missing or does not
 * open; the disk is not checked.
 */
#include "core/workspace/HelpPages.h"

namespace album {

QString helpPageFile(const QString &programFolder)
{
    QString folder = programFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("help/index.html");
}

QUrl helpPageUrl(const QString &programFolder, const QString &section)
{
    QUrl url = QUrl::fromLocalFile(helpPageFile(programFolder));
    // An empty but non-null fragment would leave a bare "#" at the end of the URL.
    if (!section.isEmpty())
        url.setFragment(section);
    return url;
}

QString helpPageMissingMessage(const QString &file)
{
    return QStringLiteral("没有找到帮助文件：%1，请重新安装软件。").arg(file);
}

QString helpPageNotOpenedMessage(const QString &file)
{
    return QStringLiteral("无法打开帮助文件：%1，请用网页浏览器打开它。").arg(file);
}

}  // namespace album
