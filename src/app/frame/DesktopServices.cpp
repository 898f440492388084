/*
 * Forwards both requests to Qt and returns its success flag, without waiting for the started
 * program to finish.
 */
#include "app/frame/DesktopServices.h"

#include <QDesktopServices>
#include <QProcess>

namespace album {

bool DesktopServices::openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }

bool DesktopServices::startDetached(const QString &program, const QStringList &args)
{
    return QProcess::startDetached(program, args);
}

}  // namespace album
