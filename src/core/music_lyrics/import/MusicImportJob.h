#pragma once

#include "core/music_lyrics/import/TileImportJob.h"

#include <functional>

namespace album {

// The music-table row of the song at `path` that lasts `lengthMs`
// milliseconds, at 1-based position `number`: name, extension, path, time
// text, frames, and "wu" / "wu" for the binding.
QStringList MusicRow(int number, const QString &path, qint64 lengthMs);

// Adds songs to the album (see TileImportJob for the course of the job). The
// length of every song comes from `probe` (ProbeSongLength unless a caller
// gives another); a file it cannot read, or whose length is zero, is left out
// and named in the notice "以下音乐文件无法读取，未能添加：" with the reason
// (for a file that is not audio: "不是有效的音乐文件").
class MusicImportJob : public TileImportJob {
public:
    using Probe = std::function<qint64(const QString &path)>;
    MusicImportJob(Project &project, Notifier &notifier, Probe probe = {});

protected:
    void appendRow(const QString &file) override;
    Table &table() override;
    TileArtwork artwork() const override { return TileArtwork::Music; }
    QString tileName(int row) const override;
    QString tilePath(int number) const override;
    QString tileFolder() const override;
    QString rejectedMessageStart() const override;

private:
    Probe m_probe;
};

}  // namespace album
