/*
 * Guards the opening of the lyrics settings and lists the sizes they offer.
 */
#include "core/music_lyrics/style/LyricsSettingsCommand.h"

#include "core/platform/Notifier.h"
#include "core/project/Project.h"

namespace album {

bool CanOpenLyricsSettings(const Project &project, int selectedRow, Notifier &notifier)
{
    // Without lyrics the refusal is silent; only an invalid selection shows a message.
    if (project.LyricsTable.isEmpty())
        return false;
    if (selectedRow < 0 || selectedRow >= project.LyricsTable.rowCount()) {
        notifier.MessageBox(QStringLiteral("没有选中歌词文件！"));
        return false;
    }
    return true;
}

QStringList LyricsSizeChoices()
{
    QStringList sizes;
    // Both ends are included, giving 31 entries from "10" to "40".
    for (int size = 10; size <= 40; ++size)
        sizes << QString::number(size);
    return sizes;
}

}  // namespace album
