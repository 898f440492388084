/*
 * Takes the folder from Qt when an application object exists, which applicationDirPath() needs,
 * and otherwise from the /proc/self/exe link.
 */
#include "core/platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace album {

QString ProgramFolder()
{
    QString folder;
    if (QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    else
        folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    // For a program at "/app" the folder is empty here and becomes "/".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace album
