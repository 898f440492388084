/*
 * Replaces real playback in previews with clocks that no timer advances: a test writes `now`, and
 * the state follows from it. The factories hand each clock to the preview and keep a plain pointer
 * for the test, valid only while the preview holds that clock. The remaining helpers fill an album
 * with sample music files and click rows in views.
 */
#include "PreviewSupport.h"

#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/music_lyrics/preview/SongLengthReading.h"

#include <QAbstractItemView>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace album::test {

void DrivenClock::open(const QString &path, qint64 lengthMs)
{
    file = path;
    // Zero counts as an override too: with 0 or 5000 set, a song announced as 180000 opens at that
    // value, while -1 lets 180000 through.
    length = lengthOverride >= 0 ? lengthOverride : lengthMs;
    stop();
}

void DrivenClock::close()
{
    file.clear();
    length = 0;
    stop();
}

void DrivenClock::play()
{
    if (file.isEmpty())
        return;
    // Asking state() instead of `playing` makes a song that ran to its end start over, while a
    // paused one resumes.
    if (state() == PlaybackState::Stopped)
        now = 0;
    playing = PlaybackState::Playing;
}

void DrivenClock::pause()
{
    if (state() == PlaybackState::Playing)
        playing = PlaybackState::Paused;
}

void DrivenClock::stop()
{
    now = 0;
    playing = PlaybackState::Stopped;
}

void DrivenClock::seek(qint64 ms)
{
    if (file.isEmpty())
        return;
    // Read before `now` moves, since state() depends on it. With length 1000, seeking to 1500
    // while playing stops at 1000 and reads as Stopped; seeking back to 200 then leaves it Paused.
    const bool wasPlaying = state() == PlaybackState::Playing;
    now = std::clamp<qint64>(ms, 0, length);
    playing = wasPlaying ? PlaybackState::Playing : PlaybackState::Paused;
}

PlaybackState DrivenClock::state() const
{
    return playing == PlaybackState::Playing && now >= length ? PlaybackState::Stopped : playing;
}

PreviewPlayback DrivenPlayback::playback()
{
    PreviewPlayback driven;
    // The lambdas capture `this`, so this object must stay in place for as long as clocks are
    // made.
    driven.makeClock = [this] {
        auto made = std::make_unique<DrivenClock>();
        made->sound = sound;
        made->lengthOverride = lengthOverride;
        clock = made.get();
        return made;
    };
    driven.makeSilentClock = [this] {
        auto made = std::make_unique<DrivenClock>();
        made->sound = false;
        silence = made.get();
        return made;
    };
    driven.tickMs = 3600000;  // the test ticks by hand
    return driven;
}

SampleAlbumFixture::SampleAlbumFixture(Edition edition) : MainWindowFixture(edition)
{
    Project &project = window->project();
    const QString song = samplePath(QStringLiteral("mp3"));
    const SongLengthReading length = ReadSongLength(song);
    EXPECT_TRUE(length.error.isEmpty()) << length.error.toStdString();
    project.MusicTable.appendRow(MusicRow(1, song, length.lengthMs));
    project.LyricsTable.appendRow(LyricsRow(1, samplePath(QStringLiteral("lrc"))));
    project.KaraokeStyleTable.appendRow(KaraokeStyleRow(1, samplePath(QStringLiteral("ksc"))));
    window->refreshAreas();
}

QString SampleAlbumFixture::samplePath(const QString &extension) const
{
    return dir.at(QStringLiteral("yinyuegeci/甜蜜蜜.") + extension);
}

QString SampleAlbumFixture::copyOfSampleScript(const QString &name)
{
    const QString path = dir.at(QStringLiteral("scripts/") + name + QStringLiteral(".ksc"));
    QFile sample(samplePath(QStringLiteral("ksc")));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
    writeFile(path, sample.readAll());
    return path;
}

void clickRow(QAbstractItemView *view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    // A row outside the visible part has its rectangle outside the viewport, and the click would
    // miss it.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

}  // namespace album::test
