#pragma once

#include <QString>
#include <QStringList>

namespace album {

// The Qt Multimedia backends ("ffmpeg", "gstreamer") whose plugins are
// installed, read from the plugins' metadata without loading them.
QStringList InstalledMediaBackends();

// Whether Qt Multimedia can make a player: `requested` (QT_MEDIA_BACKEND) is
// installed, or, when none is requested, any backend is. Qt 6.4 ends the
// program when a player is made without a backend, so this is asked first.
bool MediaBackendUsable(const QStringList &installed, const QString &requested);

}  // namespace album
