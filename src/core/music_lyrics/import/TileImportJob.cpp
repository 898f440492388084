/*
 * Runs an import in two passes: the first appends a row per usable file, the second pairs and
 * redraws the whole table. Subclasses supply the table, names, paths and messages. Failures are
 * collected on the way and shown together after finish(), so one bad file does not hold up the
 * rest.
 */
#include "core/music_lyrics/import/TileImportJob.h"

#include "core/music_lyrics/binding/Binding.h"
#include "core/image/PictureError.h"
#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include <QFileInfo>

#include <exception>

namespace album {

TileImportJob::TileImportJob(Project &project, Notifier &notifier) : m_project(project), m_notifier(notifier) {}

int TileImportJob::run(const QStringList &files)
{
    m_rejected.clear();
    m_progress.restart(2 * int(files.size()));
    Table &rows = table();
    const int before = rows.rowCount();

    for (const QString &file : files) {
        // A stop ends only this pass; the second one still completes the rows already added.
        if (m_progress.stopRequested())
            break;
        try {
            appendRow(file);
        } catch (const std::exception &e) {
            m_rejected << QFileInfo(file).fileName() + QStringLiteral("：") + QString::fromUtf8(e.what());
        }
        m_progress.advance();
    }

    // Without a new row no pairing can change: the album and its tile
    // pictures stay exactly as they were.
    const bool added = rows.rowCount() > before;
    if (added)
        EnsureFolder(tileFolder());
    QStringList unwritten;
    // Starts at row 0, not at the first new row, so older rows get their pictures again too.
    for (int r = 0; added && r < rows.rowCount(); ++r) {
        PairByPosition(m_project, r);
        try {
            WriteTilePicture(artwork(), tileName(r), tilePath(r + 1));
        } catch (const PictureError &e) {
            // The row stays and still counts in the result; only its picture is missing.
            unwritten << QString::fromUtf8(e.what());
        }
        m_progress.advance();
    }
    finish();

    if (!m_rejected.isEmpty())
        m_notifier.MessageBox(rejectedMessageStart() + QLatin1Char('\n') + m_rejected.join(QLatin1Char('\n')));
    if (!unwritten.isEmpty())
        m_notifier.MessageBox(QStringLiteral("以下缩略图未能保存：\n") + unwritten.join(QLatin1Char('\n')));
    return rows.rowCount() - before;
}

}  // namespace album
