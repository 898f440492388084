/*
 * Saves an album on a worker thread while the window shows a busy bar. startJob() creates the
 * thread, whose function fills m_saved and m_message; its finished signal then comes back to the
 * window's thread, which joins the worker and ends the job. Reading the results after that needs
 * no lock.
 */
#include "app/main_window/ProjectSavingWindow.h"

#include "core/workspace/album_project/AlbumSaving.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

namespace album {

ProjectSavingWindow::ProjectSavingWindow(const Project &project, const QString &file, bool pack,
                                         FingerprintCache *cache, QWidget *parent, int startDelayMs)
    : JobWindow(QStringLiteral("保存相册工程"), QSize(480, 160), StopPolicy::IgnoreWhileRunning, startDelayMs, parent),
      m_project(project),
      m_file(file),
      m_pack(pack),
      m_cache(cache),
      m_label(new QLabel(body())),
      m_bar(new QProgressBar(body()))
{
    setObjectName(QStringLiteral("ProjectSavingWindow"));
    m_label->setText((pack ? QStringLiteral("正在打包保存：") : QStringLiteral("正在保存：")) + QFileInfo(file).fileName());
    m_label->setWordWrap(true);
    // How long reading the photos takes is not known beforehand.
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(false);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(20, 14, 20, 18);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
}

ProjectSavingWindow::~ProjectSavingWindow()
{
    // Destroying a QThread that still runs is fatal, and the worker writes to members of this
    // window, so it must end before they go.
    if (m_thread)
        m_thread->wait();
}

void ProjectSavingWindow::startJob()
{
    m_thread.reset(QThread::create([this] { m_saved = SaveAlbumProject(m_project, m_file, m_pack, &m_message, QString(), m_cache);
    }));
    // The signal is emitted in the worker just before it ends. Queuing it moves the call to the
    // window's thread, where widgets may be touched, and wait() covers the worker's last moments.
    connect(m_thread.get(), &QThread::finished, this, [this] {
        m_thread->wait();
        endJob();
    }, Qt::QueuedConnection);
    m_thread->start();
}

}  // namespace album
