#pragma once

#include "TestSupport.h"

#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include <gtest/gtest.h>

namespace album::test {

// A project in a fresh program folder, with helpers that put songs and lyrics
// rows straight into its tables.
class MusicFixture : public ::testing::Test {
protected:
    // Appends a song row named `name` (3 min 20 s), unbound.
    void addSong(const QString &name);
    // Appends a lyrics row named `name` with the default style, unbound.
    void addLyrics(const QString &name);
    void addSongs(int count);   // "s1", "s2", ...
    void addLyricsRows(int count);  // "l1", "l2", ...

    QString songKey(int row) const;
    QString songBoundName(int row) const;
    QString lyricsKey(int row) const;
    QString lyricsBoundName(int row) const;

    // Songs "s1".."sn" (lyrics rows "l1".."ln") with tile pictures whose
    // contents name them.
    void songsWithPictures(int count);
    void lyricsWithPictures(int count);
    // A file's bytes, "<missing>" when it cannot be read.
    QByteArray contents(const QString &path) const;
    // The names of the files in `folder`, sorted.
    QStringList folderFiles(const QString &folder) const;

    ProgramFolderFixture dir;
    Project project{Edition::Lite, dir.path()};
    RecordingNotifier notifier;
};

}  // namespace album::test
