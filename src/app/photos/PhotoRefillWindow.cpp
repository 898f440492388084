/*
 * Runs the refill of a deleted photo's slot as a job of one step. The constructor keeps the
 * inputs, showEvent puts up the first progress line, and runJob hands the inputs to
 * DeleteSharedPhoto and keeps its answer for refilled().
 */
#include "app/photos/PhotoRefillWindow.h"

#include "core/photos/deletion/PhotoDeletion.h"

#include <QFileInfo>
#include <QPushButton>

namespace album {

PhotoRefillWindow::PhotoRefillWindow(Project &project, Notifier &notifier, int deletedRow, RefillMode mode,
                                     const QString &file, QWidget *parent, Timings timings)
    : JobProgressWindow(QStringLiteral("添加相片"), notifier, parent, timings),
      m_project(project),
      m_deletedRow(deletedRow),
      m_mode(mode),
      m_file(file)
{
    setObjectName(QStringLiteral("TMainForm"));
    stopButton()->hide();
}

QString PhotoRefillWindow::stepText() const
{
    return QStringLiteral("正在补充模板相片：") + QFileInfo(m_file).fileName();
}

void PhotoRefillWindow::showEvent(QShowEvent *event)
{
    JobProgressWindow::showEvent(event);
    // Laid out by now: the line is shortened to the room it has.
    showProgress(0, 1, stepText());
}

void PhotoRefillWindow::runJob()
{
    // The count goes straight from 0 of 1 to 1 of 1 around the single DeleteSharedPhoto call.
    report(0, 1, stepText());
    m_refilled = DeleteSharedPhoto(m_project, m_deletedRow, m_mode, m_file, notices());
    report(1, 1, QStringLiteral("正在整理相片列表"));
}

}  // namespace album
