#pragma once

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace album {

// Placeholder until the desktop seam lands.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    virtual bool openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }
    virtual bool startDetached(const QString &program, const QStringList &args)
    {
        return QProcess::startDetached(program, args);
    }
};

}  // namespace album
