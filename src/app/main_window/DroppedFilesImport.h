#pragma once

namespace album {

class TForm1;
struct FileDrop;

// Opens and imports what a drop on the main window brought, through the
// commands' own routes: a project opens as from the project menu (with its
// save question), then photos, songs, lyrics and karaoke scripts go through
// the imports of "添加相片", "添加音乐", "添加歌词" and "导入卡拉OK歌词",
// with their windows, notices and refusals; the refused files are named in
// one notice at the end. The start files and the files a second start hands
// over go the same way.
void ImportDroppedFiles(TForm1 &window, const FileDrop &drop);

}  // namespace album
