/*
 * Lists the media backends by reading plugin metadata in the "multimedia" folder of each library
 * path, and judges from such a list whether a player can be made.
 */
#include "app/music_lyrics/playback/MediaBackends.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace album {

QStringList InstalledMediaBackends()
{
    QStringList backends;
    for (const QString &path : QCoreApplication::libraryPaths()) {
        const QDir folder(path + QStringLiteral("/multimedia"));
        for (const QString &file : folder.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(folder.filePath(file)).metaData();
            // Files that are no media plugin, or no plugin at all, lack this identifier and are
            // passed over.
            if (meta.value(QStringLiteral("IID")).toString() != QLatin1String("org.qt-project.Qt.QPlatformMediaPlugin"))
                continue;
            const QJsonArray keys = meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            for (const QJsonValue &key : keys) {
                // The same backend may be found under several library paths; it is listed once.
                if (!backends.contains(key.toString()))
                    backends << key.toString();
            }
        }
    }
    return backends;
}

bool MediaBackendUsable(const QStringList &installed, const QString &requested)
{
    // A requested backend must itself be present: asking for "ffmpeg" fails where only "gstreamer"
    // is installed.
    if (!requested.isEmpty())
        return installed.contains(requested);
    return !installed.isEmpty();
}

}  // namespace album
