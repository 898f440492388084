#pragma once

#include "app/frame/DesktopServices.h"

#include <QList>
#include <QPair>

namespace album::test {

// Keeps the pages opened and the programs started instead of reaching the desktop.
class RecordingDesktop : public DesktopServices {
public:
    bool openUrl(const QUrl &url) override
    {
        urls.append(url);
        return answer;
    }
    bool startDetached(const QString &program, const QStringList &args) override
    {
        started.append({program, args});
        return answer;
    }

    bool answer = true;  // what every call reports
    QList<QUrl> urls;
    QList<QPair<QString, QStringList>> started;
};

}  // namespace album::test
