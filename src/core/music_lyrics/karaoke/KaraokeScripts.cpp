/*
 * Keeps the album's karaoke scripts as rows of one project table and turns those rows into what
 * the windows show. Import checks each file and appends a row with the starting style; the style
 * functions translate between a row's text cells and a KaraokeStyleChoice; the delete functions
 * keep the numbering in step with the positions. The list and match tables are built fresh from
 * the project on each call, so they have to be built again after a change.
 */
#include "core/music_lyrics/karaoke/KaraokeScripts.h"

#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/music_lyrics/lrc/LyricsFileCheck.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include <QFileInfo>

#include <algorithm>

namespace album {

namespace {

// These texts are the stored form in the table, while the window shows other words for them.
// Reading compares with them exactly, so a flag cell holding anything but "T" counts as off.
const QString kYes = QStringLiteral("T");
const QString kNo = QStringLiteral("F");
const QString kSimplified = QStringLiteral("jianti");
const QString kTraditional = QStringLiteral("fanti");
const QString kNoScripts = QStringLiteral("没有导入卡拉OK歌词文件！");
const QString kNoneSelected = QStringLiteral("没有选中卡拉OK歌词文件！");

QString flag(bool on) { return on ? kYes : kNo; }
QString flagText(const QString &cell) { return cell == kYes ? QStringLiteral("使用") : QStringLiteral("无"); }

}  // namespace

KaraokeStyleChoice ImportedKaraokeStyle() { return {}; }

KaraokeStyleChoice DefaultKaraokeStyle()
{
    KaraokeStyleChoice style;
    // Bold is the only one of the three flags that a new KaraokeStyleChoice has on, so clearing it
    // leaves all three off.
    style.bold = false;
    return style;
}

QStringList KaraokeStyleRow(int number, const QString &path)
{
    // One empty cell per column, so that every KaraokeCol index below is valid.
    QStringList row(KaraokeCol::Count);
    row[KaraokeCol::Number] = QString::number(number);
    row[KaraokeCol::Name] = DisplayNameOfFile(path);
    row[KaraokeCol::Location] = path;
    // StoreKaraokeStyle() writes only into a table, so the row passes through a table of one row.
    // This keeps the mapping from style to cells in a single place.
    Table single(karaokeStyleTableCaptions());
    single.appendRow(row);
    StoreKaraokeStyle(single, 0, ImportedKaraokeStyle());
    return single.row(0);
}

int ImportKaraokeScripts(Project &project, const QStringList &files, Notifier &notifier)
{
    Table &scripts = project.KaraokeStyleTable;
    QStringList rejected;
    int added = 0;
    for (const QString &file : files) {
        // An empty text means the file is accepted. A rejected file does not stop the import: its
        // reason is collected, and one message after the loop names them all.
        const QString problem = LyricsFileProblem(file);
        if (!problem.isEmpty()) {
            rejected << QFileInfo(file).fileName() + QStringLiteral("：") + problem;
            continue;
        }
        // The number comes from the table's current size, so rejected files leave no gap: with 3
        // rows present, a rejected file followed by a good one gives the good one number 4.
        scripts.appendRow(KaraokeStyleRow(scripts.rowCount() + 1, file));
        ++added;
    }
    if (!rejected.isEmpty())
        notifier.MessageBox(QStringLiteral("以下卡拉OK歌词文件无法读取，未能添加：\n") + rejected.join(QLatin1Char('\n')));
    return added;
}

bool DeleteKaraokeScripts(Project &project, const QList<int> &rows, Notifier &notifier)
{
    Table &scripts = project.KaraokeStyleTable;
    if (scripts.isEmpty()) {
        notifier.MessageBox(kNoScripts);
        return false;
    }
    // A count of 0 removed rows is reported as nothing selected. The empty table was ruled out
    // before, so that it gets its own message.
    if (scripts.removeRows(rows) == 0) {
        notifier.MessageBox(kNoneSelected);
        return false;
    }
    // The number cells still hold the old positions after the removal. Deleting the second of
    // three rows would otherwise leave 1 and 3.
    scripts.renumber();
    notifier.MessageBox(QStringLiteral("卡拉OK歌词已经删除！"));
    return true;
}

bool DeleteAllKaraokeScripts(Project &project, Notifier &notifier)
{
    if (project.KaraokeStyleTable.isEmpty()) {
        notifier.MessageBox(kNoScripts);
        return false;
    }
    project.KaraokeStyleTable.clear();
    notifier.MessageBox(QStringLiteral("导入的卡拉OK歌词已全部删除！"));
    return true;
}

KaraokeStyleChoice KaraokeStyleOfRow(const Table &scripts, int row)
{
    // Expects an existing row with all KaraokeCol columns; the index is not checked here.
    const QStringList &cells = scripts.row(row);
    KaraokeStyleChoice style;
    style.colourName = cells[KaraokeCol::ColourName];
    style.colourNumber = cells[KaraokeCol::ColourNumber];
    style.wipeColourName = cells[KaraokeCol::WipeColourName];
    style.wipeColourNumber = cells[KaraokeCol::WipeColourNumber];
    style.font = cells[KaraokeCol::Font];
    style.size = cells[KaraokeCol::Size];
    style.bold = cells[KaraokeCol::Bold] == kYes;
    style.italic = cells[KaraokeCol::Italic] == kYes;
    style.underline = cells[KaraokeCol::Underline] == kYes;
    // Any cell other than "fanti" reads as simplified, and storing that style again writes
    // "jianti".
    style.traditional = cells[KaraokeCol::Script] == kTraditional;
    return style;
}

void StoreKaraokeStyle(Table &scripts, int row, const KaraokeStyleChoice &style)
{
    // Writes just the style columns. Number, name and location keep their contents, so a style can
    // be stored again without touching which file the row stands for.
    scripts.setCell(row, KaraokeCol::ColourName, style.colourName);
    scripts.setCell(row, KaraokeCol::ColourNumber, style.colourNumber);
    scripts.setCell(row, KaraokeCol::WipeColourName, style.wipeColourName);
    scripts.setCell(row, KaraokeCol::WipeColourNumber, style.wipeColourNumber);
    scripts.setCell(row, KaraokeCol::Font, style.font);
    scripts.setCell(row, KaraokeCol::Size, style.size);
    scripts.setCell(row, KaraokeCol::Bold, flag(style.bold));
    scripts.setCell(row, KaraokeCol::Italic, flag(style.italic));
    scripts.setCell(row, KaraokeCol::Underline, flag(style.underline));
    scripts.setCell(row, KaraokeCol::Script, style.traditional ? kTraditional : kSimplified);
}

bool CanSetKaraokeStyle(const Project &project, int row, Notifier &notifier)
{
    const Table &scripts = project.KaraokeStyleTable;
    if (scripts.isEmpty()) {
        notifier.MessageBox(kNoScripts);
        return false;
    }
    if (row < 0 || row >= scripts.rowCount()) {
        notifier.MessageBox(kNoneSelected);
        return false;
    }
    return true;
}

bool SetKaraokeStyle(Project &project, int row, const KaraokeStyleChoice &style, Notifier &notifier)
{
    // The row is checked again here even if the dialog was opened after the same check, so a call
    // with a stale or missing selection changes nothing.
    if (!CanSetKaraokeStyle(project, row, notifier))
        return false;
    StoreKaraokeStyle(project.KaraokeStyleTable, row, style);
    return true;
}

QStringList karaokeListCaptions()
{
    return {QStringLiteral("序号"),   QStringLiteral("歌词名称"), QStringLiteral("歌词颜色"), QStringLiteral("渲染颜色"),
            QStringLiteral("歌词字体"), QStringLiteral("歌词大小"), QStringLiteral("粗体"),   QStringLiteral("斜体"),
            QStringLiteral("下划线"), QStringLiteral("歌词位置"), QStringLiteral("简体或繁体")};
}

QStringList KaraokeListRow(const QStringList &scriptRow)
{
    // The order has to match karaokeListCaptions() and KaraokeListCol, because the cells are
    // placed by position. The two colour number columns are left out.
    return {scriptRow[KaraokeCol::Number],
            scriptRow[KaraokeCol::Name],
            scriptRow[KaraokeCol::ColourName],
            scriptRow[KaraokeCol::WipeColourName],
            scriptRow[KaraokeCol::Font],
            scriptRow[KaraokeCol::Size],
            flagText(scriptRow[KaraokeCol::Bold]),
            flagText(scriptRow[KaraokeCol::Italic]),
            flagText(scriptRow[KaraokeCol::Underline]),
            scriptRow[KaraokeCol::Location],
            scriptRow[KaraokeCol::Script] == kTraditional ? QStringLiteral("繁体") : QStringLiteral("简体")};
}

Table BuildKaraokeList(const Table &scripts)
{
    Table list(karaokeListCaptions());
    for (const QStringList &row : scripts.rows())
        list.appendRow(KaraokeListRow(row));
    return list;
}

QStringList karaokeMatchCaptions()
{
    return {QStringLiteral("序号"), QStringLiteral("音乐文件"), QStringLiteral("对应"), QStringLiteral("歌词文件")};
}

Table KaraokeMatchLines(const Project &project)
{
    const Table &music = project.MusicTable;
    const Table &scripts = project.KaraokeStyleTable;
    Table lines(karaokeMatchCaptions());
    // With 3 songs and 1 script this gives three lines, the last two with an empty script cell.
    const int count = std::max(music.rowCount(), scripts.rowCount());
    for (int i = 0; i < count; ++i) {
        lines.appendRow({QString::number(i + 1),
                         i < music.rowCount() ? music.cell(i, MusicCol::FileName) : QString(),
                         QStringLiteral("<--->"),
                         i < scripts.rowCount() ? scripts.cell(i, KaraokeCol::Name) : QString()});
    }
    return lines;
}

}  // namespace album
