#pragma once

#include <QString>
#include <QUrl>

namespace album {

// Placeholder until the help page lands.
inline QUrl helpPageUrl(const QString &programFolder, const QString &section = {})
{
    QUrl url = QUrl::fromLocalFile(programFolder + QStringLiteral("help/index.html"));
    if (!section.isEmpty())
        url.setFragment(section);
    return url;
}

}  // namespace album
