#pragma once

#include "TestSupport.h"
#include "core/project/Project.h"

#include <QString>

namespace album::test {

// A project in a temporary program folder with songs, lyrics rows and
// karaoke scripts added straight into its tables.
struct OverlayProject {
    ProgramFolderFixture folder;
    Project project{Edition::Professional, folder.path()};

    // A song of `frames` album frames whose "绑定歌词" is `key`.
    void addSong(const QString &frames, const QString &key = QString());
    // A lyrics row for an LRC file of `text`, bound to `key`, with the default
    // style (size 10, centred, at the bottom).
    QString addLyrics(const QString &name, const QByteArray &text, const QString &key = QString());
    // A karaoke row for a script of `text`, white unsung and blue sung text.
    QString addScript(const QString &name, const QByteArray &text);
};

}  // namespace album::test
