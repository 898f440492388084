#pragma once

#include "WindowTestSupport.h"

#include "app/music_lyrics/playback/PlaybackClockChoice.h"

class QAbstractItemView;

namespace album::test {

// A playback clock the test moves by hand.
class DrivenClock : public PlaybackClock {
public:
    bool hasSound() const override { return sound; }
    void open(const QString &path, qint64 lengthMs) override;
    void close() override;
    bool hasFile() const override { return !file.isEmpty(); }
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 ms) override;
    qint64 position() const override { return now; }
    qint64 duration() const override { return length; }
    PlaybackState state() const override;

    bool sound = true;
    qint64 lengthOverride = -1;  // >= 0: the length every song opens with
    QString file;
    qint64 length = 0;
    qint64 now = 0;
    PlaybackState playing = PlaybackState::Stopped;
};

// Previews whose clocks the test drives: `clock` points at the last one made,
// `silence` at the last one made for the album preview's silent stretches.
struct DrivenPlayback {
    DrivenClock *clock = nullptr;
    DrivenClock *silence = nullptr;
    bool sound = true;
    qint64 lengthOverride = -1;
    PreviewPlayback playback();
};

// A main window whose album holds the sample song, its LRC lyrics and its
// karaoke script (the program folder's "yinyuegeci/甜蜜蜜.*").
class SampleAlbumFixture : public MainWindowFixture {
public:
    explicit SampleAlbumFixture(Edition edition = Edition::Professional);

    QString samplePath(const QString &extension) const;
    // Writes a copy of the sample script named `name`.ksc and returns its path.
    QString copyOfSampleScript(const QString &name);
};

// Clicks row `row` of a list or table view.
void clickRow(QAbstractItemView *view, int row, int column = 0);

}  // namespace album::test
