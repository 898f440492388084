#include "app/photos/PhotoImportWindow.h"

#include "core/project/Project.h"

#include <QFileInfo>

namespace album {

namespace {

QString fileName(const QString &path) { return QFileInfo(path).fileName(); }

}  // namespace

PhotoImportWindow::PhotoImportWindow(Project &project, Notifier &notifier, const QStringList &files,
                                     QWidget *parent, Timings timings)
    : JobProgressWindow(QStringLiteral("添加相片"), notifier, parent, timings),
      m_project(project),
      m_files(files),
      m_job(project, notices())
{
    setObjectName(QStringLiteral("TMainForm"));
    m_job.setProgress([this](int done, int total) { step(done, total); });
    showProgress(0, int(files.size()), stepText(0, int(files.size())));
}

void PhotoImportWindow::runJob()
{
    m_firstNewRow = m_project.PhotoTable.rowCount();
    m_added = m_job.run(m_files);
}

void PhotoImportWindow::step(int done, int total)
{
    // Measuring reports after every photo; building the batch starts over
    // from nothing done.
    if (done == 0)
        m_building = true;
    report(done, total, stepText(done, total));
}

QString PhotoImportWindow::stepText(int done, int total) const
{
    if (!m_building) {
        if (done < m_files.size())
            return QStringLiteral("正在读取相片（%1/%2）：%3").arg(done + 1).arg(m_files.size()).arg(fileName(m_files[done]));
        return QStringLiteral("正在为相片选配模板");
    }
    // Building: one matching step per photo, the template movies (heard from
    // without a step), a thumbnail and a slot picture per photo, then one
    // step per photo for the photo list.
    const int photos = total / 4;
    if (done < photos)
        return QStringLiteral("正在为相片选配模板");
    if (done == photos)
        return QStringLiteral("正在准备模板动画");
    if (done < 3 * photos) {
        const int k = (done - photos) / 2;
        const int row = m_firstNewRow + k;
        if (row < m_project.PhotoTable.rowCount())
            return QStringLiteral("正在制作相片（%1/%2）：%3")
                .arg(k + 1)
                .arg(photos)
                .arg(fileName(m_project.PhotoTable.cell(row, PhotoCol::Location)));
        return QStringLiteral("正在制作相片");
    }
    return QStringLiteral("正在整理相片列表");
}

}  // namespace album
