/*
 * Handles the binding commands in two stages. RequestBinding checks the tables and the selection
 * without changing the project, and returns the window to open together with a mode string. When
 * that window is confirmed, the mode comes back to ConfirmBindingChooser or RunBindingMode, which
 * call the binding operations. The request does not carry the selected row, so the caller passes
 * it again in the second stage.
 */
#include "core/music_lyrics/binding/BindingCommands.h"

#include "core/music_lyrics/binding/Binding.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

namespace album {

namespace {

const QString kNoLyrics = QStringLiteral("没有找到歌词文件！");
const QString kNoMusic = QStringLiteral("没有找到音乐文件！");
const QString kNoSongSelected = QStringLiteral("没有选中音乐文件！");
const QString kNoLyricsSelected = QStringLiteral("没有选中歌词文件！");

BindingRequest confirmation(const QString &caption, const QString &message, const QString &mode)
{
    return {BindingWindow::Confirmation, caption, message, mode};
}

BindingRequest unbindOneRequest(const QString &mode)
{
    return confirmation(QStringLiteral("解除绑定"), QStringLiteral("确定解除绑定吗？"), mode);
}

BindingRequest chooserRequest(const QString &mode)
{
    return {BindingWindow::Chooser, QStringLiteral("绑定"), QStringLiteral("从下面列表中选择一个文件绑定"), mode};
}

}  // namespace

BindingRequest RequestBinding(const Project &project, BindingArea area, BindingCommand command, int selectedRow,
                              Notifier &notifier)
{
    const bool songs = !project.MusicTable.isEmpty();
    const bool lyrics = !project.LyricsTable.isEmpty();
    const bool music = area == BindingArea::Music;

    // Handled before the area checks because it acts on both tables: the area and the selection
    // play no part, and an empty table on either side ends it without a message.
    if (command == BindingCommand::UnbindAll) {
        if (!songs || !lyrics)
            return {};
        return confirmation(QStringLiteral("全部解绑"), QStringLiteral("确定全部解除绑定吗？"), BindingMode::UnbindAll);
    }

    // The area's own rows must exist (silently); the other side's with a message.
    if (!(music ? songs : lyrics))
        return {};
    // With songs but no lyrics rows, the music area reports missing lyrics; the lyrics area
    // reports missing music in the opposite case.
    if (!(music ? lyrics : songs)) {
        notifier.MessageBox(music ? kNoLyrics : kNoMusic);
        return {};
    }
    // Automatic binding works on whole tables, so it is answered before the selection is checked.
    if (command == BindingCommand::AutoBind) {
        return confirmation(QStringLiteral("自动绑定"),
                            QStringLiteral("自动绑定会先解绑所有的绑定,然后按顺序重新自动绑定。确定自动绑定吗？"),
                            BindingMode::Automatic);
    }

    // The selection counts in the area's own table, so its upper limit is that table's row count.
    const int rows = music ? project.MusicTable.rowCount() : project.LyricsTable.rowCount();
    if (selectedRow < 0 || selectedRow >= rows) {
        notifier.MessageBox(music ? kNoSongSelected : kNoLyricsSelected);
        return {};
    }
    if (command == BindingCommand::ManualBind)
        return chooserRequest(music ? BindingMode::SongSide : BindingMode::LyricsSide);
    return unbindOneRequest(music ? BindingMode::UnbindSong : BindingMode::UnbindLyrics);
}

Table BindingChooserList(const Project &project, const QString &mode)
{
    // The mode names the side the command came from, so the list shows the opposite table. Any
    // mode other than SongSide lists the songs.
    const bool listLyrics = mode == BindingMode::SongSide;
    Table list(listLyrics ? QStringList{QStringLiteral("序号"), QStringLiteral("歌词文件名"), QStringLiteral("歌词类型")}
                          : QStringList{QStringLiteral("序号"), QStringLiteral("音乐文件名"), QStringLiteral("音乐类型")});
    const Table &source = listLyrics ? project.LyricsTable : project.MusicTable;
    const int nameColumn = listLyrics ? int(LyricsCol::FileName) : int(MusicCol::FileName);
    const int typeColumn = listLyrics ? int(LyricsCol::Type) : int(MusicCol::Type);
    // Rows are added in table order without filtering, so a position in the chooser equals the
    // table row index that ConfirmBindingChooser expects as chosenRow.
    for (const QStringList &row : source.rows())
        list.appendRow({row[0], row[nameColumn], row[typeColumn]});
    return list;
}

bool ConfirmBindingChooser(Project &project, const QString &mode, int selectedRow, int chosenRow,
                           Notifier &notifier)
{
    // Only chosenRow is checked here; BindSongToLyrics and BindLyricsToSong check both rows
    // themselves and change nothing when selectedRow is out of range.
    if (mode == BindingMode::SongSide) {
        if (chosenRow < 0 || chosenRow >= project.LyricsTable.rowCount()) {
            notifier.MessageBox(kNoLyricsSelected);
            return false;
        }
        BindSongToLyrics(project, selectedRow, chosenRow);
        return true;
    }
    if (mode == BindingMode::LyricsSide) {
        if (chosenRow < 0 || chosenRow >= project.MusicTable.rowCount()) {
            notifier.MessageBox(kNoSongSelected);
            return false;
        }
        BindLyricsToSong(project, selectedRow, chosenRow);
        return true;
    }
    // Modes of the confirmation window are not handled here and bind nothing.
    return false;
}

void RunBindingMode(Project &project, const QString &mode, int selectedRow, Notifier &notifier)
{
    // Modes outside these four, including the two chooser modes, do nothing. selectedRow matters
    // only to the two single unbind modes, which ignore a row that does not exist.
    if (mode == BindingMode::UnbindAll)
        UnbindAll(project);
    else if (mode == BindingMode::Automatic)
        BindAutomatically(project, notifier);
    else if (mode == BindingMode::UnbindSong)
        UnbindSong(project, selectedRow);
    else if (mode == BindingMode::UnbindLyrics)
        UnbindLyrics(project, selectedRow);
}

}  // namespace album
