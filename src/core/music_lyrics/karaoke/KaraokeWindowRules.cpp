/*
 * Guards the actions of the karaoke settings window and formats its times. Each check shows a
 * message for the first condition that fails and returns false, so the caller only has to stop.
 */
#include "core/music_lyrics/karaoke/KaraokeWindowRules.h"

#include "core/platform/ClockText.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

namespace album {

bool CanClickKaraokeScript(const Project &project, int row, Notifier &notifier)
{
    if (project.KaraokeStyleTable.isEmpty()) {
        notifier.MessageBox(QStringLiteral("没有导入卡拉OK歌词！"));
        return false;
    }
    if (row < 0 || row >= project.KaraokeStyleTable.rowCount()) {
        notifier.MessageBox(QStringLiteral("没有选中卡拉OK歌词！"));
        return false;
    }
    return true;
}

bool CanPlayKaraokePreview(bool songChosen, bool scriptClicked, Notifier &notifier)
{
    if (!songChosen) {
        notifier.MessageBox(QStringLiteral("没有选择音乐文件！"));
        return false;
    }
    if (!scriptClicked) {
        notifier.MessageBox(QStringLiteral("没有导入卡拉OK歌词文件！"));
        return false;
    }
    return true;
}

QString KaraokeClockText(qint64 milliseconds)
{
    // Negative lengths show as 00:00:00. Parts of a second are cut off, not rounded: 3723999 ms
    // gives 1 hour, 3723 div 60 = 62, 62 mod 60 = 2 minutes and 3 seconds.
    const qint64 ms = std::max<qint64>(0, milliseconds);
    return twoDigits(ms / 3600000) + QLatin1Char(':') + twoDigits((ms / 60000) % 60) + QLatin1Char(':') +
           twoDigits((ms / 1000) % 60);
}

}  // namespace album
