#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace album {

// How windows reach the desktop: opening pages and starting other programs.
// Tests record the calls instead.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // Opens `url` with the desktop's program for it (QDesktopServices::openUrl).
    virtual bool openUrl(const QUrl &url);
    // Starts `program` on its own, not waiting for it (QProcess::startDetached).
    virtual bool startDetached(const QString &program, const QStringList &args);
};

}  // namespace album
