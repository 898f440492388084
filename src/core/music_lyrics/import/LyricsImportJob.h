#pragma once

#include "core/music_lyrics/import/TileImportJob.h"

namespace album {

// The lyrics-table row of the LRC file at `path` at 1-based position
// `number`: name, extension, path, "wu" / "wu" for the binding and the default
// display style (white "16777215", size "10", "黑体", bold, centred at the
// bottom).
QStringList LyricsRow(int number, const QString &path);

// Adds LRC lyrics files to the album (see TileImportJob for the course of the
// job). A path that is not a readable file, and a file that is no lyrics text
// (binary, over 1 MB, a line over 4096 characters), is left out, named with
// its reason in the notice "以下歌词文件无法读取，未能添加：". At the end
// the two preview scratch pictures "tp_slt_1_0.png" and "tp_slt_1_1.png" are
// deleted.
class LyricsImportJob : public TileImportJob {
public:
    LyricsImportJob(Project &project, Notifier &notifier);

protected:
    void appendRow(const QString &file) override;
    Table &table() override;
    TileArtwork artwork() const override { return TileArtwork::Lyrics; }
    QString tileName(int row) const override;
    QString tilePath(int number) const override;
    QString tileFolder() const override;
    QString rejectedMessageStart() const override;
    void finish() override;
};

}  // namespace album
