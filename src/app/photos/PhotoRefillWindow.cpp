#include "PhotoRefillWindow.h"

#include "photos/deletion/PhotoDeletion.h"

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
    showProgress(0, 1, QStringLiteral("正在补充模板相片：") + QFileInfo(file).fileName());
}

void PhotoRefillWindow::runJob()
{
    report(0, 1, QStringLiteral("正在补充模板相片：") + QFileInfo(m_file).fileName());
    m_refilled = DeleteSharedPhoto(m_project, m_deletedRow, m_mode, m_file, notices());
    report(1, 1, QStringLiteral("正在整理相片列表"));
}

}  // namespace album
