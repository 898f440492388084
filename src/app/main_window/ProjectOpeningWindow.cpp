/*
 * Runs an album opening job inside a progress window. The constructor turns the job's step counts
 * into the window's bar and text, and runJob() hands the job the window's own copies of the
 * document and media table and keeps its result for rebuilt().
 */
#include "app/main_window/ProjectOpeningWindow.h"

namespace album {

ProjectOpeningWindow::ProjectOpeningWindow(Project &project, Notifier &notifier, const AlbumDocument &document,
                                           const QHash<QString, QString> &media, QWidget *parent, Timings timings)
    : JobProgressWindow(QStringLiteral("打开相册工程"), notifier, parent, timings),
      m_document(document),
      m_media(media),
      m_job(project, notices())
{
    setObjectName(QStringLiteral("ProjectOpeningWindow"));
    m_job.setProgress([this](int done, int total) {
        report(done, total, QStringLiteral("正在打开相册工程（%1/%2）").arg(done).arg(total));
    });
    // Gives the window a text until the job reports its first step.
    showProgress(0, 1, QStringLiteral("正在打开相册工程"));
}

void ProjectOpeningWindow::runJob() { m_rebuilt = m_job.run(m_document, m_media); }

}  // namespace album
